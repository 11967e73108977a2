/*
 * Shows the model's joints in an editable table and turns each edit into one document change.
 * refill() rebuilds every row from the model, plus a blank row for a new joint, and runs again on
 * each model change the document reports. cellChanged() collects a row's texts and applies them
 * through ApplyJointRow. A click or the space bar on a restraint column toggles that restraint.
 * deleteSelected() removes the picked joints through DeleteJointRows. The filling_ flag keeps
 * refill's own cell writes from being taken as edits.
 */
#include "ui/dialogs/joint_table_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "model/structure_edits.h"
#include "model/tables.h"
#include "model/units.h"
#include "ui/dialogs/table_cells.h"
#include "ui/dialogs/table_paste.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// True for the three restraint columns, which are toggled rather than typed into.
bool IsRestraintColumn(int column) {
    return column == JointTableDialog::RX || column == JointTableDialog::RY ||
           column == JointTableDialog::RM;
}

// Any column other than RX or RY maps to rotation, so this is called only with restraint columns.
Restraint RestraintOf(int column) {
    return column == JointTableDialog::RX   ? Restraint::X
           : column == JointTableDialog::RY ? Restraint::Y
                                            : Restraint::Rotation;
}

}  // namespace

JointTableDialog::JointTableDialog(WindowParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("TfrmKoordinateCvorova"));
    setWindowTitle(tr("Coordinates of Joints/Suports"));
    auto* column = new QVBoxLayout(this);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("stgKoordinate"));
    table_->setAccessibleName(tr("Joints"));
    table_->setHorizontalHeaderLabels({tr("Node"), tr("X"), tr("Y"), tr("RX"), tr("Spring X"),
                                       tr("RY"), tr("Spring Y"), tr("RM"), tr("Spring M"),
                                       tr("Rotation(d)")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed lets typing start an edit; the event filter below takes the space bar first on
    // restraint cells.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->installEventFilter(this);
    column->addWidget(table_, 1);
    buttons_ = new QHBoxLayout;
    delete_ = new QPushButton(tr("&Delete"), this);
    delete_->setObjectName(QStringLiteral("btnDelete"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    buttons_->addWidget(delete_);
    buttons_->addStretch(1);
    buttons_->addWidget(close);
    column->addLayout(buttons_);
    AddPasteButton(parts_, this, buttons_, TextPreviewDialog::Mode::Joints);
    connect(delete_, &QPushButton::clicked, this, &JointTableDialog::deleteSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(table_, &QTableWidget::cellChanged, this, &JointTableDialog::cellChanged);
    connect(table_, &QTableWidget::cellClicked, this, &JointTableDialog::cellClicked);
    // Every model change rebuilds the table, including changes this dialog applies itself.
    connect(parts_.document, &ProjectDocument::modelChanged, this, &JointTableDialog::refill);
    resize(760, 420);
    refill();
}

void JointTableDialog::refill() {
    const TModel& m = parts_.document->model();
    const int jedinice = m.Sistem.Jedinice;
    const auto& cvor = m.Konstrukcija.Cvor;
    const int n = static_cast<int>(cvor.size());
    // Writing the cells fires cellChanged; the flag makes those calls return at once.
    filling_ = true;
    // There is one row more than there are joints. With 3 joints, rows 0 to 3 exist and row 3 is
    // the blank row for adding a joint.
    table_->setRowCount(n + 1);
    // Reuses a row's existing item and creates one only where a cell has none.
    auto cell = [this](int row, int col) {
        QTableWidgetItem* item = table_->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            table_->setItem(row, col, item);
        }
        return item;
    };
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    const Qt::ItemFlags fixed = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    for (int r = 0; r <= n; ++r) {
        const bool joint = r < n;
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem* item = cell(r, c);
            // Every cell starts editable, and on the blank row empty. The node and restraint
            // columns are then made read-only.
            item->setFlags(editable);
            if (!joint) item->setText(QString());
        }
        cell(r, Node)->setFlags(fixed);
        cell(r, Node)->setText(QString::number(r));
        for (int c : {RX, RY, RM}) {
            cell(r, c)->setFlags(fixed);
            cell(r, c)->setTextAlignment(Qt::AlignCenter);
        }
        // The blank row shows no node number. Its restraint cells stay read-only and are ignored
        // by toggleRestraint, so restraints can be set only on an existing joint.
        if (!joint) {
            cell(r, Node)->setText(QString());
            continue;
        }
        const TCvor& j = cvor[static_cast<std::size_t>(r)];
        cell(r, X)->setText(CellNumber(ToDisplay(j.X, Quantity::Length, jedinice)));
        cell(r, Y)->setText(CellNumber(ToDisplay(j.Y, Quantity::Length, jedinice)));
        const struct {
            int restraint, spring;
            std::uint8_t held;
            double value;
            Quantity q;
        } dirs[] = {{RX, SpringX, j.Rx, j.springX, Quantity::TransSpring},
                    {RY, SpringY, j.Ry, j.springY, Quantity::TransSpring},
                    {RM, SpringM, j.Rt, j.springRot, Quantity::RotSpring}};
        // Each direction shows "1" or "0" for its restraint. For example, a joint held in X shows
        // "1" under RX and an empty, read-only Spring X.
        for (const auto& d : dirs) {
            cell(r, d.restraint)->setText(d.held ? QStringLiteral("1") : QStringLiteral("0"));
            QTableWidgetItem* spring = cell(r, d.spring);
            // A spring acts only on a free direction.
            spring->setText(d.held ? QString() : CellNumber(ToDisplay(d.value, d.q, jedinice)));
            spring->setFlags(d.held ? fixed : editable);
        }
        cell(r, Rotation)
            ->setText(CellNumber(ToDisplay(j.csRotation, Quantity::SupportAngle, jedinice)));
    }
    filling_ = false;
}

void JointTableDialog::cellChanged(int row, int column) {
    // Returns at once during refill, and for the node and restraint columns, which are not typed
    // into.
    if (filling_ || column == Node || IsRestraintColumn(column)) return;
    auto text = [this, row](int c) {
        const QTableWidgetItem* item = table_->item(row, c);
        return item ? item->text().toStdString() : std::string();
    };
    JointRowCells cells;
    cells.X = text(X);
    cells.Y = text(Y);
    cells.SpringX = text(SpringX);
    cells.SpringY = text(SpringY);
    cells.SpringM = text(SpringM);
    cells.Rotation = text(Rotation);
    // The blank row's index equals the joint count, so an edit there is named as adding a joint.
    // ApplyJointRow receives the row index in both cases.
    const bool added = row == static_cast<int>(parts_.document->model().Konstrukcija.Cvor.size());
    // The lambda captures the row and the collected texts by value; the document applies it as one
    // named structure step.
    parts_.document->apply(
        added ? tr("Add Joint") : tr("Edit Joint"), EditKind::Structure,
        [row, cells](TModel& m, Messages&) { return ApplyJointRow(m, row, cells); });
}

void JointTableDialog::cellClicked(int row, int column) {
    if (IsRestraintColumn(column)) toggleRestraint(row, column);
}

// Negative rows (no current cell) and rows past the last joint, such as the blank row, are
// ignored.
void JointTableDialog::toggleRestraint(int row, int column) {
    if (row < 0 || row >= static_cast<int>(parts_.document->model().Konstrukcija.Cvor.size()))
        return;
    const Restraint which = RestraintOf(column);
    parts_.document->apply(
        tr("Change Support"), EditKind::Structure,
        [row, which](TModel& m, Messages&) { return ToggleRestraint(m, row, which); });
}

bool JointTableDialog::eventFilter(QObject* watched, QEvent* event) {
    // Space on a restraint column toggles the current cell and is consumed, so the table never
    // receives it. Every other event passes through as usual.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        IsRestraintColumn(table_->currentColumn())) {
        toggleRestraint(table_->currentRow(), table_->currentColumn());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void JointTableDialog::deleteSelected() {
    const int n = static_cast<int>(parts_.document->model().Konstrukcija.Cvor.size());
    std::set<int> picked;
    // The selected rows go into a set, so each appears once and in order; the blank row is
    // skipped.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        if (index.row() < n) picked.insert(index.row());
    if (picked.empty()) return;
    const std::vector<int> rows(picked.begin(), picked.end());
    std::vector<int> remaining;
    // The lambda reports a change only if the joint count dropped. Deleting nothing, because every
    // picked joint still has members, therefore records no step.
    parts_.document->apply(tr("Delete Joints"), EditKind::Structure,
                           [&rows, &remaining, n](TModel& m, Messages& msg) {
                               remaining = DeleteJointRows(m, rows, msg);
                               return static_cast<int>(m.Konstrukcija.Cvor.size()) != n;
                           });
    // Joints that keep their members stay selected.
    table_->clearSelection();
    // Each row index DeleteJointRows returned is selected again as a whole row.
    for (int r : remaining)
        table_->selectionModel()->select(table_->model()->index(r, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace vamora::ui
