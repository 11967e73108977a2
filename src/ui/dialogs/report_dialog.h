#pragma once
// "Print Selection" (TfrmPregledGrafike): which input data, drawings and results go into the
// report, the two header lines of its pages, and what to do with it: print it (with the
// platform's print dialog, or into a PDF file when the machine has no printer), preview it,
// save it as PDF, copy its text to the clipboard or save the text as rich text. The page count
// is that of the pages printed. The header goes back into the project when the dialog closes.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "draw/report_print.h"
#include "draw/view.h"
#include "report/report_text.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QToolButton;

namespace vamora::ui {

class ProjectDocument;

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(ProjectDocument& document, const TCrtez& view, QWidget* parent = nullptr);
    ~ReportDialog() override;

    /// The selection the widgets describe now.
    ReportSelection selection() const;
    /// BuildReportText with the warning asked for: "" (after "Select something!") when nothing
    /// is selected.
    std::string buildReportText(bool warn) const;
    /// The print job of the current selection (text and drawing pages).
    ReportPrintJob job(const std::string& text) const;
    /// The pages of the job as they go to the printer (page count, footers).
    ReportPageLayout layout() const;
    /// Writes the report into a PDF file; false with a message shown when it failed.
    bool writePdf(const QString& path);
    /// Prints on `device` (the printer, the preview's printer, a PDF writer); the pages printed.
    int printOn(QPagedPaintDevice& device);

    // "Print", "Preview", "PDF...", "Copy txt to ClipBrd", "Save Text ", " Setup...".
    void print();
    void preview();
    /// Asks for a file and writes the PDF; true when it was written.
    bool savePdf();
    void copyText();
    void saveText();
    void setup();

    QCheckBox *chkTabInputData, *chkStructure, *chkAllCases, *chkMassesDiagram;
    QListWidget* lstCases;
    QListWidget* lstComb;
    QCheckBox *chkAllComb, *chkStaticTabResults, *chkMomentDiagram, *chkShearDiagram,
        *chkAxialDiagram, *chkReactionsdiagram, *chkDefDiagram, *chkJointDispl, *chkReactions,
        *chkuFOnMemEnds, *chkuFAlongMemb;
    QCheckBox *chkModeTabResults, *chkModeDiagram, *chkAllModes, *chkDynamic, *chkDinTabRes,
        *chkDinDiagrams;
    QListWidget* lstModes;
    QComboBox* cboTime;
    QPlainTextEdit* mHeader;
    QToolButton *spbLeft, *spbMid, *spbRight;
    QLabel *lblPrinter, *lblPaper, *lblOrientation, *lblPages;
    QPushButton *btnOK, *btnPreview, *btnPdf, *btnCopy, *Button2, *btnSetup, *btnCancel;

    /// Whether a system printer exists (otherwise the report prints into PDF files).
    bool hasSystemPrinter() const { return systemPrinter_; }

protected:
    void done(int result) override;

private:
    void refreshPageCount();
    void storeHeader();
    /// The diagram points of the chosen time point (computed when the time point changes).
    const TTacke* dynamicPoints() const;
    void computeDynamicPoints() const;

    ProjectDocument& document_;
    TCrtez view_;
    std::unique_ptr<QPrinter> printer_;
    bool systemPrinter_ = false;
    /// The last text built and what it was built from: the page count follows every click,
    /// and only the boxes of the text make it build the text anew.
    mutable std::string textKey_, text_;
    mutable int textLines_ = 0;
    mutable TTacke dynamicPoints_;
    mutable int dynamicPointsStep_ = -1;
};

}  // namespace vamora::ui
