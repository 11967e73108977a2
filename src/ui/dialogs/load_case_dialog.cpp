/*
 * Edits the load cases in a working copy of the model and hands them to the document on OK.
 * addCase, renameCase and deleteCase each change working_ and, on success, rebuild the list
 * through fill with the row that should stay current. accept() applies the copy's cases and
 * combinations to the document as one step, and only when they differ. The name field follows the
 * current row; after an add it shows a proposed name for the next case.
 */
#include "ui/dialogs/load_case_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "model/collections.h"
#include "model/load_case_names.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

LoadCaseDialog::LoadCaseDialog(WindowParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts), working_(parts.document->model()) {
    setObjectName(QStringLiteral("TfrmSlucajeviOpt"));
    setWindowTitle(tr("Load Case"));
    cases = new QListWidget(this);
    cases->setObjectName(QStringLiteral("lstSlucajevi"));
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("edtNaziv"));
    add = MakeButton(this, "btnDodaj", tr("&Add"));
    rename = MakeButton(this, "btnPromijeni", tr("&Rename"));
    remove = MakeButton(this, "btnIzbrisi", tr("&Delete"));
    ok = MakeButton(this, "btnOK", tr("&OK"));
    cancel = MakeButton(this, "btnCancel", tr("&Cancel"));

    auto* casesLabel = new QLabel(tr("Load Cases :"), this);
    casesLabel->setBuddy(cases);
    auto* nameLabel = new QLabel(tr("Name :"), this);
    nameLabel->setBuddy(name);
    auto* grid = new QGridLayout(this);
    grid->addWidget(casesLabel, 0, 0);
    grid->addWidget(cases, 1, 0, 5, 1);
    grid->addWidget(nameLabel, 0, 1);
    grid->addWidget(name, 1, 1);
    grid->addWidget(add, 2, 1);
    grid->addWidget(rename, 3, 1);
    grid->addWidget(remove, 4, 1);
    grid->setRowStretch(5, 1);
    grid->addWidget(ok, 6, 0, Qt::AlignRight);
    grid->addWidget(cancel, 6, 1);

    connect(add, &QPushButton::clicked, this, &LoadCaseDialog::addCase);
    connect(rename, &QPushButton::clicked, this, &LoadCaseDialog::renameCase);
    connect(remove, &QPushButton::clicked, this, &LoadCaseDialog::deleteCase);
    connect(ok, &QPushButton::clicked, this, &LoadCaseDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LoadCaseDialog::reject);
    // Choosing a case copies its name into the field, ready for a rename. Row -1 (an empty list)
    // leaves the field unchanged.
    connect(cases, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) name->setText(cases->item(row)->text());
    });
    // fill blocks the list's signals, so the proposed name written next is not replaced by the
    // first case's name.
    fill(0);
    name->setText(QString::fromStdString(ProposedCaseName(working_)));
}

void LoadCaseDialog::fill(int current) {
    // Blocking signals keeps the rebuild from firing currentRowChanged and overwriting the name
    // field.
    const QSignalBlocker block(cases);
    cases->clear();
    for (const TSlucajOpterecenja& c : working_.SlucajOpterecenja)
        cases->addItem(QString::fromStdString(c.Naziv));
    // The wanted row is clamped. With cases 0 to 3, deleting row 3 leaves three cases and fill(3)
    // makes row 2 current. An empty list gets no current row.
    if (cases->count() > 0) cases->setCurrentRow(std::clamp(current, 0, cases->count() - 1));
}

bool LoadCaseDialog::addCase() {
    // A negative index means AddLoadCase refused the name; the list stays unchanged. Otherwise the
    // new case becomes current.
    const int i = AddLoadCase(working_, name->text().toStdString(), parts_.document->messages());
    if (i < 0) return false;
    fill(i);
    name->setText(QString::fromStdString(ProposedCaseName(working_)));
    return true;
}

bool LoadCaseDialog::renameCase() {
    const int row = cases->currentRow();
    // The current row, which may be -1, goes to RenameLoadCase unchecked along with the field's
    // text. On false the list stays unchanged.
    if (!RenameLoadCase(working_, row, name->text().toStdString())) return false;
    fill(row);
    return true;
}

bool LoadCaseDialog::deleteCase() {
    const int row = cases->currentRow();
    // After a deletion the same row index shows the next case, or, once clamped by fill, the new
    // last case.
    if (!DeleteSlucajOpterecenja(working_, row, parts_.document->messages())) return false;
    fill(row);
    return true;
}

void LoadCaseDialog::accept() {
    ProjectDocument& doc = *parts_.document;
    // An unchanged copy closes without adding a document step. A changed copy closes only if the
    // apply succeeds.
    if (!SameCasesAndCombinations(doc.model(), working_) &&
        !doc.apply(tr("Load Cases"), EditKind::Loads,
                   [this](TModel& m, Messages&) { return TakeCasesAndCombinations(m, working_); }))
        return;  // an analysis holds the model: the dialog stays open
    QDialog::accept();
}

}  // namespace vamora::ui
