/*
 * Lets the user pick which parts of a project go into the report, then sends it to a printer, a
 * print preview, a PDF file, the clipboard or an RTF file. The constructor builds four groups from
 * the model. It disables the static, modal and dynamic controls whose analysis has no results, and
 * wires every box, list and the time combo to refreshPageCount. selection() turns the widgets into
 * a ReportSelection. buildReportText caches the text under a key made from the choices that affect
 * it, and layout() turns text lines and drawing pages into a page count. printOn draws onto any
 * paged device and is shared by print, preview and PDF. The header fields are written back to the
 * model when printing and again whenever the dialog closes.
 */
#include "ui/dialogs/report_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/dynamic_step_points.h"
#include "files/file_io.h"
#include "model/recording_messages.h"
#include "model/report_header.h"
#include "report/modal_dynamic_text.h"
#include "report/rtf_writer.h"
#include "report/text_common.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// Every option starts checked, so an untouched dialog selects everything its enabled groups offer.
QCheckBox* Box(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(true);
    return b;
}

// Multi-selection with every row selected at the start, matching the checked "All" box made beside
// it.
QListWidget* List(QWidget* parent, const char* name, const QStringList& items) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addItems(items);
    l->selectAll();
    l->setMinimumHeight(60);
    return l;
}

// A disabled list yields no rows, so a group switched off for a missing analysis selects nothing.
std::vector<int> Selected(const QListWidget* l) {
    std::vector<int> rows;
    if (!l->isEnabled()) return rows;
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->isSelected()) rows.push_back(r);
    return rows;
}

// A disabled box counts as off even though Box() left it checked.
bool On(const QCheckBox* b) {
    return b->isEnabled() && b->isChecked();
}

/// A list and its "all" box: the box selects the whole list, a click in the list checks the
/// box exactly when everything is selected.
void Couple(QListWidget* list, QCheckBox* all) {
    // Only checking selects the whole list; unchecking "All" leaves the selection as it is.
    // selectAll then fires itemSelectionChanged, which re-checks the box.
    QObject::connect(all, &QCheckBox::clicked, list, [list](bool on) {
        if (on) list->selectAll();
    });
    QObject::connect(list, &QListWidget::itemSelectionChanged, all, [list, all] {
        // The blocker keeps the box's toggled connections, including refreshPageCount, from firing
        // a second time; the list change already triggers them.
        const QSignalBlocker block(all);
        // With 3 of 4 rows selected the box clears. An empty list counts as fully selected (0 ==
        // 0), so its box stays checked.
        all->setChecked(list->selectedItems().size() == list->count());
    });
}

}  // namespace

ReportDialog::ReportDialog(ProjectDocument& document, const TCrtez& view, QWidget* parent)
    : QDialog(parent), document_(document), view_(view) {
    setObjectName(QStringLiteral("TfrmPregledGrafike"));
    setWindowTitle(tr("Print Selection"));
    const TModel& m = document_.model();
    // The decimal character used in the mode and time-point captions below.
    const char sep = LocaleDecimalChar();
    const bool staticOn = m.Sistem.ProracunatSistem;
    const bool modalOn = m.ModalResults.has_value();
    const bool dynamicOn = m.Sistem.ProracunatDinSistem;

    // Any printer installed on the system decides between real printing and writing a PDF file.
    systemPrinter_ = !QPrinterInfo::availablePrinters().isEmpty();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!systemPrinter_) {
        // No printer on this machine: the report goes into a PDF file, laid out as vamora-cli
        // lays it out.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kReportPdfDpi);
        printer_->setPageLayout(ReportPdfPageLayout());
    }
    // Full-page mode puts the painter's origin at the paper corner rather than at the printable
    // area.
    printer_->setFullPage(true);
    printer_->setDocName(QStringLiteral("Vamora Printing"));

    auto* grid = new QGridLayout(this);

    // Input data.
    auto* input = new QGroupBox(tr("Input Data"), this);
    auto* inputColumn = new QVBoxLayout(input);
    chkTabInputData = Box(input, "chkTabInputData", tr("Tabulated Input Data"));
    chkStructure = Box(input, "chkStructure", tr("Structure Diagram"));
    QStringList cases;
    for (const auto& c : m.SlucajOpterecenja)
        cases << QString::fromStdString(c.Naziv);
    lstCases = List(input, "lstCases", cases);
    lstCases->setAccessibleName(tr("Load cases drawn"));
    chkAllCases = Box(input, "chkAllCases", tr("All"));
    chkMassesDiagram = Box(input, "chkMassesDiagram", tr("Masses"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkTabInputData, chkStructure, lstCases,
                                                      chkAllCases, chkMassesDiagram})
        inputColumn->addWidget(w);
    Couple(lstCases, chkAllCases);
    grid->addWidget(input, 0, 0);

    // Static results.
    auto* statics = new QGroupBox(tr("Static Analysis Results"), this);
    auto* staticGrid = new QGridLayout(statics);
    // Result-set rows list the load cases first and the combinations after them. With 3 cases and
    // 2 combinations, rows 3 and 4 are the combinations.
    QStringList sets = cases;
    for (const auto& c : m.KombOpterecenja)
        sets << QString::fromStdString(c.Naziv);
    lstComb = List(statics, "lstComb", sets);
    lstComb->setAccessibleName(tr("Load cases and combinations"));
    chkAllComb = Box(statics, "chkAllComb", tr("All"));
    chkStaticTabResults = Box(statics, "chkStaticTabResults", tr("Tabulated Results"));
    chkMomentDiagram = Box(statics, "chkMomentDiagram", tr("Moment Diagram"));
    chkShearDiagram = Box(statics, "chkShearDiagram", tr("Shear Force Diagram"));
    chkAxialDiagram = Box(statics, "chkAxialDiagram", tr("Axial Force Diagram"));
    chkReactionsdiagram = Box(statics, "chkReactionsdiagram", tr("Reactions"));
    chkDefDiagram = Box(statics, "chkDefDiagram", tr("Deflection Line"));
    chkJointDispl = Box(statics, "chkJointDispl", tr("Joint Displacements"));
    chkReactions = Box(statics, "chkReactions", tr("Reactions"));
    chkuFOnMemEnds = Box(statics, "chkuFOnMemEnds", tr("{u} {F} on Memb. Ends"));
    chkuFAlongMemb = Box(statics, "chkuFAlongMemb", tr("{u} {F} along Members"));
    staticGrid->addWidget(lstComb, 0, 0, 6, 1);
    staticGrid->addWidget(chkAllComb, 6, 0);
    int r = 0;
    for (QCheckBox* b :
         {chkMomentDiagram, chkShearDiagram, chkAxialDiagram, chkReactionsdiagram, chkDefDiagram})
        staticGrid->addWidget(b, r++, 1);
    staticGrid->addWidget(chkStaticTabResults, 0, 2);
    r = 1;
    for (QCheckBox* b : {chkJointDispl, chkReactions, chkuFOnMemEnds, chkuFAlongMemb})
        staticGrid->addWidget(b, r++, 2);
    Couple(lstComb, chkAllComb);
    // findChildren is recursive, so the list, the "All" box and every static option are disabled
    // together when no static results exist.
    for (QWidget* w : statics->findChildren<QWidget*>())
        w->setEnabled(staticOn);
    grid->addWidget(statics, 0, 1);

    // Modal and dynamic results.
    auto* modal = new QGroupBox(tr("Modal and Dynamic Analysis Results"), this);
    auto* modalGrid = new QGridLayout(modal);
    chkModeTabResults = Box(modal, "chkModeTabResults", tr("Modal Analysis Results"));
    chkModeDiagram = Box(modal, "chkModeDiagram", tr("Mode Diagram"));
    QStringList modes;
    if (modalOn) {
        // Bounded by both the found-mode count and the stored eigenvalues, whichever is smaller.
        const int found = std::min<int>(m.ModalResults->MFoundModes,
                                        static_cast<int>(m.ModalResults->VALUES.size()));
        for (int i = 0; i < found; ++i)
            modes << QString::fromStdString(ModeListItem(m, i, sep));
    }
    lstModes = List(modal, "lstModes", modes);
    lstModes->setAccessibleName(tr("Modes"));
    chkAllModes = Box(modal, "chkAllModes", tr("All"));
    chkDynamic = Box(modal, "chkDynamic", tr("Dynamic Results"));
    chkDinTabRes = Box(modal, "chkDinTabRes", tr("Tabulated Results"));
    chkDinDiagrams = Box(modal, "chkDinDiagrams", tr("Diagrams"));
    cboTime = new QComboBox(modal);
    cboTime->setObjectName(QStringLiteral("cboTime"));
    cboTime->setAccessibleName(tr("Time"));
    // A dynamic analysis offers BrTimeStep+1 points, indices 0 to BrTimeStep; without one, only
    // point 0 is listed, and the combo is disabled below.
    if (dynamicOn)
        for (int k = 0; k <= m.Sistem.BrTimeStep; ++k)
            cboTime->addItem(QString::fromStdString(TimePointText(m, k, sep)));
    else
        cboTime->addItem(QString::fromStdString(TimePointText(m, 0, sep)));
    // The combo always has at least one entry, so the clamp bounds are valid: a stored step of 50
    // with 21 entries selects index 20.
    cboTime->setCurrentIndex(std::clamp(view_.TimeStep, 0, cboTime->count() - 1));
    modalGrid->addWidget(chkModeTabResults, 0, 0);
    modalGrid->addWidget(chkModeDiagram, 1, 0);
    modalGrid->addWidget(lstModes, 2, 0);
    modalGrid->addWidget(chkAllModes, 3, 0);
    modalGrid->addWidget(chkDynamic, 0, 1);
    modalGrid->addWidget(chkDinTabRes, 1, 1);
    modalGrid->addWidget(chkDinDiagrams, 2, 1, Qt::AlignTop);
    modalGrid->addWidget(cboTime, 3, 1);
    Couple(lstModes, chkAllModes);
    for (QWidget* w : modal->findChildren<QWidget*>())
        w->setEnabled(modalOn);
    // The dynamic controls need modal and dynamic results both, on top of the group-wide modal
    // switch above.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboTime, chkDynamic, chkDinTabRes, chkDinDiagrams})
        w->setEnabled(modalOn && dynamicOn);
    grid->addWidget(modal, 1, 0, 1, 2);

    // Header and printer.
    auto* header = new QGroupBox(tr("Header"), this);
    auto* headerColumn = new QVBoxLayout(header);
    mHeader = new QPlainTextEdit(header);
    mHeader->setObjectName(QStringLiteral("mHeader"));
    mHeader->setAccessibleName(tr("Header lines"));
    // The two stored header lines fill the editor as two lines of text.
    mHeader->setPlainText(QString::fromStdString(m.Sistem.sHeader[0]) + QLatin1Char('\n') +
                          QString::fromStdString(m.Sistem.sHeader[1]));
    mHeader->setMaximumHeight(56);
    headerColumn->addWidget(mHeader);
    auto* align = new QHBoxLayout;
    headerColumn->addLayout(align);
    auto* alignGroup = new QButtonGroup(this);
    const std::pair<const char*, QString> alignments[] = {
        {"spbLeft", tr("Left")}, {"spbMid", tr("Centre")}, {"spbRight", tr("Right")}};
    QToolButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QToolButton(header);
        buttons[i]->setObjectName(QString::fromLatin1(alignments[i].first));
        buttons[i]->setText(alignments[i].second);
        buttons[i]->setCheckable(true);
        // Button ids 1 to 3 match the stored alignment values: 1 left, 2 centre, 3 right.
        alignGroup->addButton(buttons[i], i + 1);
        align->addWidget(buttons[i]);
    }
    spbLeft = buttons[0];
    spbMid = buttons[1];
    spbRight = buttons[2];
    // An out-of-range stored alignment is clamped, so 0 selects Left and 5 selects Right.
    buttons[std::clamp(m.Sistem.sHeaderAlign, 1, 3) - 1]->setChecked(true);
    align->addStretch(1);
    grid->addWidget(header, 2, 0);

    auto* setupBox = new QGroupBox(tr("Printer"), this);
    auto* setupColumn = new QVBoxLayout(setupBox);
    lblPrinter = new QLabel(setupBox);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    lblPaper = new QLabel(setupBox);
    lblPaper->setObjectName(QStringLiteral("lblPaper"));
    lblOrientation = new QLabel(setupBox);
    lblOrientation->setObjectName(QStringLiteral("lblOrientation"));
    lblPages = new QLabel(setupBox);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    btnSetup = new QPushButton(tr(" Setup..."), setupBox);
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblPrinter, lblPaper, lblOrientation, lblPages, btnSetup})
        setupColumn->addWidget(w);
    grid->addWidget(setupBox, 2, 1);

    auto* actions = new QHBoxLayout;
    btnOK = new QPushButton(tr("Print"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnPreview = new QPushButton(tr("Preview..."), this);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPdf = new QPushButton(tr("PDF..."), this);
    btnPdf->setObjectName(QStringLiteral("btnPdf"));
    btnCopy = new QPushButton(tr("Copy txt to ClipBrd"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    Button2 = new QPushButton(tr("Save Text "), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    btnCancel = new QPushButton(tr("Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {btnOK, btnPreview, btnPdf, btnCopy, Button2})
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(btnCancel);
    grid->addLayout(actions, 3, 0, 1, 2);

    connect(btnOK, &QPushButton::clicked, this, &ReportDialog::print);
    connect(btnPreview, &QPushButton::clicked, this, &ReportDialog::preview);
    connect(btnPdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(btnCopy, &QPushButton::clicked, this, &ReportDialog::copyText);
    connect(Button2, &QPushButton::clicked, this, &ReportDialog::saveText);
    connect(btnSetup, &QPushButton::clicked, this, &ReportDialog::setup);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The page count follows every change of the selection.
    for (QCheckBox* b : findChildren<QCheckBox*>())
        connect(b, &QCheckBox::toggled, this, &ReportDialog::refreshPageCount);
    for (QListWidget* l : {lstCases, lstComb, lstModes})
        connect(l, &QListWidget::itemSelectionChanged, this, &ReportDialog::refreshPageCount);
    connect(cboTime, &QComboBox::currentIndexChanged, this, &ReportDialog::refreshPageCount);
    // Fills the printer labels and the page count once before the dialog is shown.
    refreshPageCount();
}

ReportDialog::~ReportDialog() = default;

// Lists are read through Selected and several boxes through On, so disabled controls drop out. The
// drawing choices reuse the same result sets, modes and time point as the text.
ReportSelection ReportDialog::selection() const {
    ReportSelection s;
    s.tabInputData = chkTabInputData->isChecked();
    s.structureDiagram = chkStructure->isChecked();
    s.resultSets = Selected(lstComb);
    s.staticTabulated = On(chkStaticTabResults);
    s.jointDisplacements = chkJointDispl->isChecked();
    s.reactions = chkReactions->isChecked();
    s.memberEnds = chkuFOnMemEnds->isChecked();
    s.alongMembers = chkuFAlongMemb->isChecked();
    s.modalResults = On(chkModeTabResults);
    s.modes = Selected(lstModes);
    s.dynamicResults = On(chkDynamic);
    s.dynamicTabulated = On(chkDinTabRes);
    // currentIndex is -1 for an empty combo; that case is read as time point 0.
    s.timePoint = std::max(cboTime->currentIndex(), 0);
    // Null unless computeDynamicPoints has filled the table.
    s.dynamicPoints = dynamicPoints();
    ReportDrawingChoices& d = s.drawings;
    d.structure = s.structureDiagram;
    d.loadCases = Selected(lstCases);
    d.masses = chkMassesDiagram->isChecked();
    d.resultSets = s.resultSets;
    d.moment = On(chkMomentDiagram);
    d.shear = On(chkShearDiagram);
    d.axial = On(chkAxialDiagram);
    d.reactions = On(chkReactionsdiagram);
    d.deflection = On(chkDefDiagram);
    d.modeDiagram = On(chkModeDiagram);
    d.modes = s.modes;
    d.dynamicResults = s.dynamicResults;
    d.dynamicDiagrams = On(chkDinDiagrams);
    d.timePoint = s.timePoint;
    return s;
}

// A negative cached step means no table has been computed yet.
const TTacke* ReportDialog::dynamicPoints() const {
    return dynamicPointsStep_ >= 0 ? &dynamicPoints_ : nullptr;
}

// A const method that updates the cached table and its step.
void ReportDialog::computeDynamicPoints() const {
    const TModel& m = document_.model();
    const int step = std::max(cboTime->currentIndex(), 0);
    // Nothing is recomputed without dynamic results, or when the selected time point is the one
    // already cached.
    if (!m.Sistem.ProracunatDinSistem || step == dynamicPointsStep_) return;
    dynamicPoints_ = DynamicPointsAt(m, step, document_.messages()).table;
    dynamicPointsStep_ = step;
}

std::string ReportDialog::buildReportText(bool warn) const {
    // Run before selection(), because the selection carries the dynamic-points pointer.
    computeDynamicPoints();
    const ReportSelection s = selection();
    // Everything the text depends on (the drawing boxes do not change it).
    std::string key;
    // With all ten flags on, time point 0, result sets 0 and 1, mode 0 and a "." separator, the
    // key is "1,1,1,1,1,1,1,1,1,1,0,|0,1,|0,.".
    const auto add = [&key](long long v) { key += std::to_string(v) + ','; };
    for (bool b :
         {s.tabInputData, s.structureDiagram, s.staticTabulated, s.jointDisplacements, s.reactions,
          s.memberEnds, s.alongMembers, s.modalResults, s.dynamicResults, s.dynamicTabulated})
        add(b);
    add(s.timePoint);
    for (const auto* list : {&s.resultSets, &s.modes}) {
        key += '|';
        for (int i : *list)
            add(i);
    }
    // The separator is in the key because the text prints numbers with it.
    key += LocaleDecimalChar();
    if (key != textKey_) {
        // Messages raised while building are recorded here and then dropped, so the repeated
        // page-count refreshes never show them.
        RecordingMessages quiet;
        text_ = BuildReportText(document_.model(), s, LocaleDecimalChar(), &quiet);
        // The line count is cached together with the text, because layout() reads it without
        // rebuilding.
        textLines_ = CountTextLines(text_);
        textKey_ = key;
    }
    // Only user actions pass warn; the page-count refresh stays silent on an empty selection.
    if (warn && text_.empty()) document_.messages().warning("Select something!");
    return text_;
}

// Combines the drawing choices with the header as currently typed. The stored header is left
// alone; storeHeader writes it separately.
ReportPrintJob ReportDialog::job(const std::string& text) const {
    ReportPrintJob j = MakeReportJob(document_.model(), text, selection().drawings,
                                     LocaleDecimalChar(), kProductText);
    // The header as it stands in the dialog, not yet stored.
    const QStringList lines = mHeader->toPlainText().split(QLatin1Char('\n'));
    // Blank lines and surrounding spaces are trimmed for printing only.
    std::string h0 = lines.value(0).trimmed().toStdString();
    std::string h1 = lines.value(1).trimmed().toStdString();
    // A blank first line lets the second move up: "" and "Title" print as "Title" and "".
    if (h0.empty()) std::swap(h0, h1);
    j.header0 = h0;
    j.header1 = h1;
    // Neither Centre nor Right checked falls back to 1, left.
    j.headerAlign = spbMid->isChecked() ? 2 : spbRight->isChecked() ? 3 : 1;
    return j;
}

ReportPageLayout ReportDialog::layout() const {
    // An empty selection is measured as a one-pixel page with no text lines and no drawings.
    if (buildReportText(false).empty()) return ReportLayout(QSize(1, 1), 96, 0, 0);
    const int drawings = static_cast<int>(
        ReportDrawingPages(document_.model(), selection().drawings, LocaleDecimalChar()).size());
    // A real printer is measured through a sink on the printer itself, so its current paper and
    // resolution decide the layout.
    if (systemPrinter_) {
        const PagedDeviceSink sink(*printer_);
        return ReportLayout(sink.pageSize(), sink.dpi(), textLines_, drawings);
    }
    // The PDF page: A4 at the report's resolution.
    const QSize size = ReportPdfPageLayout().fullRectPixels(kReportPdfDpi).size();
    return ReportLayout(size, kReportPdfDpi, textLines_, drawings);
}

// Reads the printer's current page layout, so it also reflects changes made in the setup dialog.
void ReportDialog::refreshPageCount() {
    const QPageLayout page = printer_->pageLayout();
    lblPrinter->setText(systemPrinter_ ? printer_->printerName() : tr("PDF file"));
    lblPaper->setText(page.pageSize().name());
    lblOrientation->setText(page.orientation() == QPageLayout::Portrait ? tr("Portrait")
                                                                        : tr("Landscape"));
    // layout() may rebuild the text; the cache key skips the rebuild when only drawing boxes
    // changed.
    lblPages->setText(tr("Number of Pages ") + QString::number(layout().total));
}

// Returns the number of pages drawn: 0 for an empty selection, and negative when PrintReport
// fails, with its error reported.
int ReportDialog::printOn(QPagedPaintDevice& device) {
    const std::string text = buildReportText(false);
    if (text.empty()) return 0;
    PagedDeviceSink sink(device);
    std::string error;
    const int pages =
        PrintReport(sink, document_.model(), view_, job(text), dynamicPoints(), error);
    if (pages < 0) document_.messages().error(error);
    return pages;
}

bool ReportDialog::writePdf(const QString& path) {
    int pages = 0;
    // ReportPdfBytes calls back into printOn to draw the pages and reports the page count through
    // `pages`.
    const std::vector<std::uint8_t> bytes =
        ReportPdfBytes([this](QPagedPaintDevice& device) { return printOn(device); }, pages);
    // No file is written for an empty or failed report.
    if (pages <= 0) return false;
    // WriteFileAtomically returns an error text on failure, and that text is shown.
    if (const auto error = WriteFileAtomically(path.toStdString(), bytes)) {
        document_.messages().error(*error);
        return false;
    }
    return true;
}

// Used by the Print button, which prints to the system printer or, without one, saves a PDF.
void ReportDialog::print() {
    if (buildReportText(true).empty()) return;
    // Stored before the print dialog opens, so a header change is kept even if printing is
    // cancelled.
    storeHeader();
    if (!systemPrinter_) {
        // Printed into a PDF file: done once the file is written.
        if (savePdf()) accept();
        return;
    }
    // Opened without blocking and deleted when it closes; the dialog closes only after at least
    // one page was printed.
    auto* dialog = new QPrintDialog(printer_.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        if (printOn(*printer_) > 0) accept();
    });
    dialog->open();
}

// Shows the report without storing the header or closing the dialog.
void ReportDialog::preview() {
    if (buildReportText(true).empty()) return;
    auto* dialog = new QPrintPreviewDialog(printer_.get(), this);
    dialog->setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The preview may request painting more than once, and each request redraws the whole report
    // through printOn.
    connect(dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printOn(*printer); });
    dialog->open();
}

// Returns true only when a PDF with at least one page was written. print() relies on this to close
// the dialog.
bool ReportDialog::savePdf() {
    if (buildReportText(true).empty()) return false;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.filter = "PDF files (*.pdf)|*.pdf|All files (*.*)|*.*";
    request.defaultExtension = ".pdf";
    request.confirmOverwrite = true;
    // The chooser returns no path when the file dialog is cancelled.
    const auto path = document_.chooser()(request);
    if (!path) return false;
    return writePdf(QString::fromStdString(*path));
}

void ReportDialog::copyText() {
    const std::string text = buildReportText(true);
    if (text.empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Asks for the path first and builds the text afterwards; nothing is written when the selection is
// empty.
void ReportDialog::saveText() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.filter = "Rich Text files (*.rtf)|*.rtf|All files (*.*)|*.*";
    request.defaultExtension = ".rtf";
    request.confirmOverwrite = true;
    const auto path = document_.chooser()(request);
    if (!path) return;
    const std::string text = buildReportText(true);
    if (text.empty()) return;
    // The text is written as RTF in Courier New at size 8.
    const std::string rtf = RtfDocument(text, "Courier New", 8);
    if (const auto error =
            WriteFileAtomically(*path, std::vector<std::uint8_t>(rtf.begin(), rtf.end())))
        document_.messages().error(*error);
}

// Opened without blocking; on any close, accepted or not, the printer labels and page count are
// refreshed.
void ReportDialog::setup() {
    auto* dialog = new QPageSetupDialog(printer_.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, &ReportDialog::refreshPageCount);
    dialog->open();
}

// Unlike job(), the lines are stored as typed, with no trimming and no moving up.
void ReportDialog::storeHeader() {
    const QStringList lines = mHeader->toPlainText().split(QLatin1Char('\n'));
    const std::string h0 = lines.value(0).toStdString();
    const std::string h1 = lines.value(1).toStdString();
    const HeaderAlign align = spbMid->isChecked()     ? HeaderAlign::Centre
                              : spbRight->isChecked() ? HeaderAlign::Right
                                                      : HeaderAlign::Left;
    const TSistem& s = document_.model().Sistem;
    // Only a real change becomes an undo step.
    TModel probe;
    probe.Sistem.sHeader = s.sHeader;
    probe.Sistem.sHeaderAlign = s.sHeaderAlign;
    // The probe carries only the current header and alignment, so this call only reports whether
    // the typed values differ, without touching the document's model.
    if (!SetReportHeader(probe, h0, h1, align)) return;
    document_.apply(tr("Report Header"), std::nullopt, [h0, h1, align](TModel& m, Messages&) {
        return SetReportHeader(m, h0, h1, align);
    });
}

// accept() and reject() both end here, so closing by Print, Close or Escape stores the header.
// After a successful print it runs a second time, and the probe then finds no change.
void ReportDialog::done(int result) {
    storeHeader();
    QDialog::done(result);
}

}  // namespace vamora::ui
