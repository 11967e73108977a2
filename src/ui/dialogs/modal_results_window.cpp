/*
 * Builds the tabulated modal results from the document's model. The periods grid and the run
 * summary are filled once, in the constructor, while the mode-shape grid is refilled from the
 * model each time the mode combo changes. The combo is enabled only while the "Eigenvector" page
 * is current, and the window opens on the other page. Copy, print, the copy keys and a right click
 * all go through openCopyDialog. It keeps at most one copy dialog alive through a QPointer, which
 * becomes null when that dialog closes and deletes itself.
 */
#include "ui/dialogs/modal_results_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "report/modal_dynamic_text.h"
#include "report/number_text.h"
#include "report/result_grids.h"
#include "ui/dialogs/copy_results_dialog.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/results_window.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

ModalResultsWindow::ModalResultsWindow(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TfrmModalRezultati"));
    setWindowTitle(tr("Tabulated Results"));
    const TModel& m = document_.model();
    // The same separator character is handed to every grid and text builder, so all pages write
    // numbers alike.
    const char sep = LocaleDecimalChar();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    column->addLayout(bar);
    cboPeriod = new QComboBox(this);
    cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    cboPeriod->setAccessibleName(tr("Mode"));
    // fillModeShape passes the combo index as the mode index to ModeShapeGrid, so these items must
    // come in the same mode order.
    for (const std::string& item : ModalWindowModeItems(m, sep))
        cboPeriod->addItem(QString::fromStdString(item));
    btnPrint = new QPushButton(QIcon(QStringLiteral(":/icons/print.svg")), QString(), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setToolTip(tr("Print"));
    btnPrint->setAccessibleName(tr("Print"));
    btnCopy = new QPushButton(tr("Copy"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    bar->addWidget(cboPeriod);
    bar->addWidget(btnPrint);
    bar->addWidget(btnCopy);
    bar->addStretch(1);

    pgcModal = new QTabWidget(this);
    pgcModal->setObjectName(QStringLiteral("pgcModal"));
    column->addWidget(pgcModal, 1);
    auto* vectors = new QWidget;
    auto* values = new QWidget;
    stgModPomjeranja = MakeResultGrid(vectors, "stgModPomjeranja", this);
    stgModPomjeranja->setAccessibleName(tr("Mode shape"));
    (new QVBoxLayout(vectors))->addWidget(stgModPomjeranja);
    auto* valuesColumn = new QVBoxLayout(values);
    stgResults = MakeResultGrid(values, "stgResults", this);
    stgResults->setAccessibleName(tr("Eigenvalues and periods"));
    memo = new QPlainTextEdit(values);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setAccessibleName(tr("Summary of the modal analysis"));
    memo->setMaximumHeight(90);
    valuesColumn->addWidget(stgResults, 1);
    valuesColumn->addWidget(memo);
    pgcModal->addTab(vectors, tr("Eigenvector"));
    pgcModal->addTab(values, tr("Eigenvalues and Misc."));

    TextGrid periods = ModalPeriodGrid(m, sep);
    ShowGrid(stgResults, periods);
    // Column 0 keeps the width ShowGrid gave it. Column 1 gets at least 100 px and later columns
    // at least 110 px, widened to the content hint when that is larger. The cast reaches
    // QAbstractItemView's public sizeHintForColumn, which QTableView redeclares as protected.
    for (int c = 1; c < stgResults->columnCount(); ++c)
        stgResults->setColumnWidth(
            c, std::max(c == 1 ? 100 : 110,
                        static_cast<QAbstractItemView*>(stgResults)->sizeHintForColumn(c)));
    std::string summary = ModalSummaryText(m, false, sep);
    // Trailing line breaks are dropped so the read-only memo ends on text, and a line appended by
    // the E key follows the last line directly.
    while (!summary.empty() && (summary.back() == '\n' || summary.back() == '\r'))
        summary.pop_back();
    memo->setPlainText(QString::fromStdString(summary));

    // The combo's signal is connected only below, so the first mode is drawn by the explicit call
    // instead.
    if (cboPeriod->count() > 0) cboPeriod->setCurrentIndex(0);
    fillModeShape();
    connect(cboPeriod, &QComboBox::currentIndexChanged, this, [this] { fillModeShape(); });
    // The combo only drives the "Eigenvector" page (index 0), so it is disabled on any other page.
    connect(pgcModal, &QTabWidget::currentChanged, this,
            [this](int page) { cboPeriod->setEnabled(page == 0); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { openCopyDialog(false); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { openCopyDialog(true); });
    // Opening on page 1 fires currentChanged, and the handler above disables the combo for that
    // switch.
    pgcModal->setCurrentIndex(1);
    cboPeriod->setEnabled(false);
    resize(560, 355);
}

void ModalResultsWindow::fillModeShape() {
    // An empty combo reports -1; clamping to 0 asks ModeShapeGrid for the first mode.
    const int mode = std::max(cboPeriod->currentIndex(), 0);
    ShowGrid(stgModPomjeranja, ModeShapeGrid(document_.model(), mode, LocaleDecimalChar()));
}

CopyResultsDialog* ModalResultsWindow::openCopyDialog(bool printMode) {
    // A second request while a copy dialog is open returns that dialog unchanged, even when
    // printMode differs. After it closes and deletes itself, copy_ is null and the next request
    // makes a new one.
    if (copy_) return copy_;
    copy_ = new CopyResultsDialog(CopyResultsDialog::Kind::Modal, document_, 0, printMode, this);
    copy_->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once, so the caller gets the pointer
    // while it is still showing.
    copy_->open();
    return copy_;
}

bool ModalResultsWindow::copyKey(QEvent* event) {
    // Only Ctrl alone (no Shift or Alt) with C or X counts. X opens the copy dialog just as C
    // does.
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    return k->modifiers() == Qt::ControlModifier &&
           (k->key() == Qt::Key_C || k->key() == Qt::Key_X);
}

bool ModalResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Either copy key from any watched object, or a right-button release over either grid's
    // viewport, opens the copy dialog. The event is consumed so the watched widget does not handle
    // it as well.
    if (copyKey(event) ||
        (event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
         (watched == stgResults->viewport() || watched == stgModPomjeranja->viewport()))) {
        openCopyDialog(false);
        return true;
    }
    // A plain E over a watched widget is forwarded to this window's keyPressEvent and consumed, so
    // the watched widget never sees it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_E &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ModalResultsWindow::keyPressEvent(QKeyEvent* event) {
    if (copyKey(event)) {
        openCopyDialog(false);
        return;
    }
    if (event->key() == Qt::Key_E && event->modifiers() == Qt::NoModifier) {
        // Each E adds the largest error of the last iteration.
        const TModel& m = document_.model();
        // When the model holds no modal results, E does nothing.
        if (m.ModalResults) {
            std::string label = "Maximal error:";
            // The label is padded to 33 characters, then a tab, then the error with ExponentText.
            // Each press appends the same line again.
            label.resize(33, ' ');
            memo->appendPlainText(QString::fromStdString(
                label + "\t" + ExponentText(m.ModalResults->MaxError, 4, 2, LocaleDecimalChar())));
        }
        return;
    }
    // Other keys keep the QDialog behaviour, such as Escape closing the window.
    QDialog::keyPressEvent(event);
}

}  // namespace vamora::ui
