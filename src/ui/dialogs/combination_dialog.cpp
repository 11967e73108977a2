/*
 * Edits load combinations on working_, a copy of the document's model taken at construction. fill
 * rebuilds the whole table from working_. Cell edits, Add and Delete change working_ through model
 * functions and then refill, and after each the name field holds the next proposed name. accept
 * writes working_ back as one document edit, and only when it differs, so the document is
 * untouched until OK.
 */
#include "ui/dialogs/combination_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>

#include "model/collections.h"
#include "model/load_case_names.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

QString factorText(double f) {
    return QString::number(f, 'g', 12);  // no group separators: read back as typed
}

}  // namespace

CombinationDialog::CombinationDialog(WindowParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts), working_(parts.document->model()) {
    setObjectName(QStringLiteral("TfrmKombOpt"));
    setWindowTitle(tr("Load Combinations"));
    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("stgKombinacije"));
    grid->setAccessibleName(tr("Combinations and their safety factors"));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("edtNaziv"));
    add = MakeButton(this, "btnDodaj", tr("&Add"));
    remove = MakeButton(this, "btnIzbrisi", tr("&Delete"));
    ok = MakeButton(this, "btnOK", tr("&OK"));
    cancel = MakeButton(this, "btnCancel", tr("&Cancel"));

    auto* gridLabel = new QLabel(tr("Safety Factor :"), this);
    gridLabel->setBuddy(grid);
    auto* nameLabel = new QLabel(tr("Name :"), this);
    nameLabel->setBuddy(name);
    auto* layout = new QGridLayout(this);
    layout->addWidget(gridLabel, 0, 0, 1, 4);
    layout->addWidget(grid, 1, 0, 1, 4);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(name, 2, 1);
    layout->addWidget(add, 2, 2);
    layout->addWidget(remove, 2, 3);
    layout->addWidget(ok, 3, 2);
    layout->addWidget(cancel, 3, 3);
    layout->setColumnStretch(1, 1);
    resize(560, 360);

    connect(add, &QPushButton::clicked, this, &CombinationDialog::addCombination);
    connect(remove, &QPushButton::clicked, this, &CombinationDialog::deleteCombination);
    connect(ok, &QPushButton::clicked, this, &CombinationDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CombinationDialog::reject);
    connect(grid, &QTableWidget::itemChanged, this, &CombinationDialog::cellEdited);
    fill(0);
    name->setText(QString::fromStdString(ProposedCombinationName(working_)));
}

void CombinationDialog::fill(int currentRow) {
    // Blocks itemChanged so that creating the cells does not run cellEdited for each new item.
    const QSignalBlocker block(grid);
    const auto& cases = working_.SlucajOpterecenja;
    const auto& combos = working_.KombOpterecenja;
    grid->clear();
    grid->setColumnCount(static_cast<int>(cases.size()) + 1);
    grid->setRowCount(static_cast<int>(combos.size()));
    QStringList header{tr("Name")};
    for (const TSlucajOpterecenja& c : cases)
        header << QString::fromStdString(c.Naziv);
    grid->setHorizontalHeaderLabels(header);
    QStringList numbers;  // combinations are numbered from 0, like every list of the program
    for (int r = 0; r < static_cast<int>(combos.size()); ++r)
        numbers << QString::number(r);
    grid->setVerticalHeaderLabels(numbers);
    for (int r = 0; r < static_cast<int>(combos.size()); ++r) {
        const TKombOpterecenja& k = combos[static_cast<std::size_t>(r)];
        grid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(k.Naziv)));
        // A combination fills only as many factor cells as its KoefSig holds; any further case
        // columns of that row get no item.
        for (int c = 0; c < static_cast<int>(k.KoefSig.size()); ++c)
            grid->setItem(r, c + 1,
                          new QTableWidgetItem(factorText(k.KoefSig[static_cast<std::size_t>(c)])));
    }
    // Keeps a row current after adds and deletes. Deleting row 2 of 3 calls fill(2) on 2 rows, and
    // the clamp selects row 1.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(std::clamp(currentRow, 0, grid->rowCount() - 1), 0);
}

void CombinationDialog::cellEdited(QTableWidgetItem* item) {
    const int row = item->row(), column = item->column();
    // Column 0 holds the name; column c > 0 is load case c-1.
    if (column == 0) {
        RenameCombination(working_, row, item->text().toStdString());
        return;
    }
    // A factor that is not a number counts as 1.0, and the cell shows what counts.
    const double f = FactorFromText(item->text().toStdString());
    SetCombinationFactor(working_, row, column - 1, f);
    // The normalised text is written with signals blocked, since setText would otherwise re-enter
    // cellEdited; e.g. typing "1.50" leaves "1.5" in the cell.
    const QSignalBlocker block(grid);
    item->setText(factorText(f));
}

bool CombinationDialog::addCombination() {
    const int i = AddCombination(working_, name->text().toStdString(), parts_.document->messages());
    // A negative index means AddCombination refused, after reporting through the document's
    // messages; the table and name field stay as they were.
    if (i < 0) return false;
    fill(i);
    name->setText(QString::fromStdString(ProposedCombinationName(working_)));
    return true;
}

bool CombinationDialog::deleteCombination() {
    const int row = grid->currentRow();
    // With no current row, currentRow() is -1. Whenever DeleteKombOpterecenja returns false, the
    // table and name stay unchanged.
    if (!DeleteKombOpterecenja(working_, row)) return false;
    fill(row);
    name->setText(QString::fromStdString(ProposedCombinationName(working_)));
    return true;
}

void CombinationDialog::accept() {
    ProjectDocument& doc = *parts_.document;
    // An unchanged copy closes the dialog without an undo step. A refused apply returns early and
    // keeps the dialog open with working_ intact.
    if (!SameCasesAndCombinations(doc.model(), working_) &&
        !doc.apply(tr("Load Combinations"), EditKind::Loads,
                   [this](TModel& m, Messages&) { return TakeCasesAndCombinations(m, working_); }))
        return;
    QDialog::accept();
}

}  // namespace vamora::ui
