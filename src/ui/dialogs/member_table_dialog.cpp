/*
 * Shows the model's members in an editable table and turns committed edits into document edits.
 * refill writes one row per member plus a trailing empty row, with only the two joint columns
 * editable. It is connected to the document's modelChanged, so the table is rebuilt on every model
 * change. cellChanged sends a row's joint texts to ApplyMemberRow, and deleteSelected sends the
 * picked member rows to DeleteMemberRows, each through one apply call. The filling_ flag keeps
 * refill's own writes from being taken as user edits.
 */
#include "ui/dialogs/member_table_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "model/tables.h"
#include "ui/dialogs/table_paste.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

MemberTableDialog::MemberTableDialog(WindowParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("TfrmPolozajStapova"));
    setWindowTitle(tr("Members"));
    auto* column = new QVBoxLayout(this);
    // The column count comes from the Column enum, so a column added there widens the table.
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("stgStapovi"));
    table_->setAccessibleName(tr("Members"));
    table_->setHorizontalHeaderLabels({tr("Member"), tr("Joint I"), tr("Joint J"), tr("Type")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Any key press starts editing, so a joint number can be typed straight over a selected cell.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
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
    AddPasteButton(parts_, this, buttons_, TextPreviewDialog::Mode::Members);
    connect(delete_, &QPushButton::clicked, this, &MemberTableDialog::deleteSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(table_, &QTableWidget::cellChanged, this, &MemberTableDialog::cellChanged);
    connect(parts_.document, &ProjectDocument::modelChanged, this, &MemberTableDialog::refill);
    resize(420, 420);
    refill();
}

void MemberTableDialog::refill() {
    const TModel& m = parts_.document->model();
    const auto& stap = m.Konstrukcija.Stap;
    const int n = static_cast<int>(stap.size());
    // filling_ stays set for the whole rebuild, because setText and setFlags below emit
    // cellChanged, which would otherwise send each written cell back to the model.
    filling_ = true;
    // There are n + 1 rows, the last being the empty row for a new member; with no members the
    // table holds only that row.
    table_->setRowCount(n + 1);
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    const Qt::ItemFlags fixed = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    for (int r = 0; r <= n; ++r) {
        QStringList texts{QString(), QString(), QString(), QString()};
        if (r < n) {
            const TStap& s = stap[static_cast<std::size_t>(r)];
            // A type index outside TipStapa leaves the Type cell blank instead of reading past the
            // list.
            const int t = s.BrTipaStapa;
            texts = {QString::number(r), QString::number(s.JI), QString::number(s.JJ),
                     t >= 0 && t < static_cast<int>(m.TipStapa.size())
                         ? QString::fromStdString(m.TipStapa[static_cast<std::size_t>(t)].NazivTipa)
                         : QString()};
        }
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            // Items are created only where a cell has none yet, e.g. after the row count grew;
            // existing items are rewritten in place.
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            item->setText(texts[c]);
            // Only the two joint columns accept edits; member number and type are shown for
            // reference.
            item->setFlags(c == JointI || c == JointJ ? editable : fixed);
        }
    }
    filling_ = false;
}

void MemberTableDialog::cellChanged(int row, int column) {
    // Edits outside the joint columns are ignored.
    if (filling_ || (column != JointI && column != JointJ)) return;
    const std::string ji = table_->item(row, JointI)->text().toStdString();
    const std::string jj = table_->item(row, JointJ)->text().toStdString();
    // The empty row's index equals the member count, so a commit there adds a member and any
    // smaller row edits one; e.g. with 5 members, row 5 adds and rows 0 to 4 edit.
    const bool added = row == static_cast<int>(parts_.document->model().Konstrukcija.Stap.size());
    parts_.document->apply(
        added ? tr("Add Member") : tr("Edit Member"), EditKind::Structure,
        [row, ji, jj](TModel& m, Messages&) { return ApplyMemberRow(m, row, ji, jj); });
}

void MemberTableDialog::deleteSelected() {
    const int n = static_cast<int>(parts_.document->model().Konstrukcija.Stap.size());
    std::set<int> picked;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        if (index.row() < n) picked.insert(index.row());
    if (picked.empty()) return;
    const std::vector<int> rows(picked.begin(), picked.end());
    parts_.document->apply(tr("Delete Members"), EditKind::Structure,
                           [&rows](TModel& m, Messages&) {
                               // The lambda always returns true, so the edit is applied whenever
                               // at least one member row was picked.
                               DeleteMemberRows(m, rows);
                               return true;
                           });
    table_->clearSelection();
}

}  // namespace vamora::ui
