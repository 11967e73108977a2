// The joint and member tables: rows applied as they are committed, restraint cells toggled by
// a click, deletion rules, and refilling after changes made elsewhere.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "model/joints_members.h"
#include "test_registry.h"
#include "ui/actions/structure_actions.h"
#include "ui/dialogs/joint_table_dialog.h"
#include "ui/dialogs/member_table_dialog.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

using JT = ui::JointTableDialog;
using MT = ui::MemberTableDialog;

// Types `text` into a cell through its editor and commits it.
void TypeInto(QTableWidget* table, int row, int column, const QString& text) {
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QLineEdit* editor = nullptr;  // the open editor (closed ones wait for their deletion)
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // Committed as Enter does in a focused window (offscreen, the editor has no focus).
    emit table->itemDelegate()->commitData(editor);
    emit table->itemDelegate()->closeEditor(editor);
}

void ClickCell(QTableWidget* table, int row, int column) {
    const QRect r = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
}

void Joints(WindowFixture& f, std::initializer_list<std::pair<double, double>> at) {
    for (auto [x, y] : at)
        f.doc().apply(QStringLiteral("j"), EditKind::Structure,
                      [x, y](TModel& m, Messages&) { return AddCvor(m, x, y) >= 0; });
}

}  // namespace

class StructureTablesTest : public QObject {
    Q_OBJECT

private slots:
    void typedRowsBecomeJointsInDisplayUnits() {
        WindowFixture f;
        f.doc().setUnits(1);  // kN-cm: lengths typed in cm
        JT* d = f.window->structureActions().openJointTable();
        QTableWidget* t = d->table();
        QCOMPARE(t->rowCount(), 1);  // the empty row
        TypeInto(t, 0, JT::X, QStringLiteral("300"));
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 0u);  // Y still missing
        TypeInto(t, 0, JT::Y, QStringLiteral("250,5"));
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 1u);
        QCOMPARE(f.model().Konstrukcija.Cvor[0].X, 3.0);
        QCOMPARE(f.model().Konstrukcija.Cvor[0].Y, 2.505);
        QCOMPARE(t->rowCount(), 2);
        // A second row at the place of the first adds nothing.
        TypeInto(t, 1, JT::X, QStringLiteral("300"));
        TypeInto(t, 1, JT::Y, QStringLiteral("250.5"));
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 1u);
        // Moving the joint by its row; a spring of 20 kN/cm is 2000 kN/m.
        TypeInto(t, 0, JT::X, QStringLiteral("400"));
        TypeInto(t, 0, JT::SpringX, QStringLiteral("20"));
        QCOMPARE(f.model().Konstrukcija.Cvor[0].X, 4.0);
        QCOMPARE(f.model().Konstrukcija.Cvor[0].springX, 2000.0);
        QVERIFY(f.doc().modified());
        d->close();
    }

    void restraintCellsToggleAndLockTheirSpring() {
        WindowFixture f;
        Joints(f, {{0, 0}});
        JT* d = f.window->structureActions().openJointTable();
        QTableWidget* t = d->table();
        const auto before = f.bytes();
        ClickCell(t, 0, JT::RX);
        QCOMPARE(int(f.model().Konstrukcija.Cvor[0].Rx), 1);
        QCOMPARE(t->item(0, JT::RX)->text(), QStringLiteral("1"));
        QVERIFY(!(t->item(0, JT::SpringX)->flags() & Qt::ItemIsEditable));
        QVERIFY(t->item(0, JT::SpringY)->flags() & Qt::ItemIsEditable);
        t->setCurrentCell(0, JT::RM);
        QTest::keyClick(t, Qt::Key_Space);
        QCOMPARE(int(f.model().Konstrukcija.Cvor[0].Rt), 1);
        // The empty row has no joint to restrain.
        ClickCell(t, 1, JT::RY);
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 1u);
        f.doc().undoStack().undo();
        f.doc().undoStack().undo();
        QVERIFY(f.bytes() == before);
        QCOMPARE(t->item(0, JT::RX)->text(), QStringLiteral("0"));  // followed the undo
        d->close();
    }

    void deleteKeepsJointsWithMembers() {
        WindowFixture f;
        Joints(f, {{0, 0}, {1, 0}, {2, 0}});
        f.doc().apply(QStringLiteral("m"), EditKind::Structure,
                      [](TModel& m, Messages&) { return AddStap(m, 0, 1, 0, 0) >= 0; });
        JT* d = f.window->structureActions().openJointTable();
        QTableWidget* t = d->table();
        t->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, JT::ColumnCount - 1), true);
        d->deleteButton()->click();
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);
        QCOMPARE(f.messages.count(MessageKind::Warning), 1);
        QCOMPARE(f.messages.last(), std::string("Joints with assigned members cannot be deleted!"));
        QCOMPARE(t->rowCount(), 3);
        const auto rows = t->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().row(), 1);  // the kept joint stays selected
        d->close();
    }

    void memberRowsFollowTheJoiningRules() {
        WindowFixture f;
        Joints(f, {{0, 0}, {0, 3}, {4, 3}});
        MT* d = f.window->structureActions().openMemberTable();
        QTableWidget* t = d->table();
        TypeInto(t, 0, MT::JointI, QStringLiteral("0"));
        TypeInto(t, 0, MT::JointJ, QStringLiteral("1"));
        QCOMPARE(f.model().Konstrukcija.Stap.size(), 1u);
        QCOMPARE(t->item(0, MT::Type)->text(), QStringLiteral("TYPE1"));
        // Ignored rows: the same joint twice, a pair already joined (either way), a missing
        // joint, text.
        const char* refused[][2] = {{"2", "2"}, {"1", "0"}, {"0", "7"}, {"a", "1"}};
        for (auto& r : refused) {
            TypeInto(t, 1, MT::JointI, QStringLiteral("x"));  // the row's last case is gone
            TypeInto(t, 1, MT::JointJ, QString::fromLatin1(r[1]));
            TypeInto(t, 1, MT::JointI, QString::fromLatin1(r[0]));
            QCOMPARE(f.model().Konstrukcija.Stap.size(), 1u);
        }
        TypeInto(t, 1, MT::JointI, QStringLiteral("1"));
        TypeInto(t, 1, MT::JointJ, QStringLiteral("2"));
        QCOMPARE(f.model().Konstrukcija.Stap.size(), 2u);
        // An existing row changes its member's joints.
        TypeInto(t, 0, MT::JointI, QStringLiteral("2"));
        TypeInto(t, 0, MT::JointJ, QStringLiteral("0"));
        QCOMPARE(f.model().Konstrukcija.Stap[0].JI, 2);
        QCOMPARE(f.model().Konstrukcija.Stap[0].JJ, 0);
        t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, MT::ColumnCount - 1), true);
        d->deleteButton()->click();
        QCOMPARE(f.model().Konstrukcija.Stap.size(), 1u);
        QCOMPARE(f.model().Konstrukcija.Stap[0].JI, 1);
        QCOMPARE(t->rowCount(), 2);
        d->close();
    }

    void tablesRefillAfterChangesMadeElsewhere() {
        WindowFixture f;
        JT* joints = f.window->structureActions().openJointTable();
        Joints(f, {{0, 0}, {5, 0}});  // as a paste would add them
        joints->refill();
        QCOMPARE(joints->table()->rowCount(), 3);
        QCOMPARE(joints->table()->item(1, JT::X)->text(), QStringLiteral("5"));
        joints->close();
        MT* members = f.window->structureActions().openMemberTable();
        f.doc().apply(QStringLiteral("m"), EditKind::Structure,
                      [](TModel& m, Messages&) { return AddStap(m, 1, 0, 0, 0) >= 0; });
        QCOMPARE(members->table()->rowCount(), 2);
        QCOMPARE(members->table()->item(0, MT::JointI)->text(), QStringLiteral("1"));
        members->close();
    }
};

VAMORA_REGISTER_UI_TEST(StructureTablesTest)

}  // namespace vamora::uitest

#include "structure_tables_test.moc"
