// The result windows, their copy dialogs, the response plot and the report from the window:
// grid contents against the core's numbers, the copy texts on the clipboard, the report's
// text, rich text and PDF pages against the pagination and the drawing.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "draw/report_print.h"
#include "model/report_layout.h"
#include "report/modal_dynamic_text.h"
#include "report/number_text.h"
#include "report/report_text.h"
#include "report/rtf_writer.h"
#include "report/static_text.h"
#include "report/text_common.h"
#include "report/time_history_text.h"
#include "test_registry.h"
#include "ui/actions/result_actions.h"
#include "ui/dialogs/copy_results_dialog.h"
#include "ui/dialogs/modal_results_window.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/response_plot_window.h"
#include "ui/dialogs/results_window.h"
#include "ui/view/result_lists.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

// Returns the locale's decimal point as one character so that expected texts built by the core
// formatters match the numbers the windows show, for example ',' under a German locale. If the
// locale's decimal point is longer than one character it falls back to '.'.
char Sep() {
    const QString p = QLocale().decimalPoint();
    return p.size() == 1 ? static_cast<char>(p.at(0).unicode()) : '.';
}

/// Opens an example and runs the analyses named (by their actions), waiting for each.
void OpenAndRun(WindowFixture& f, const char* example, std::initializer_list<const char*> runs) {
    // A QVERIFY here returns from this helper only, not from the calling test slot.
    QVERIFY(f.window->openStartupFile(QString::fromStdString(Example(example))));
    for (const char* action : runs) {
        // Each run is waited for before the next action is triggered, so the runs never overlap
        // and later runs see the results of earlier ones.
        f.action(action)->trigger();
        f.waitForRun();
    }
}

// Finds a descendant by object name and type, searching recursively. It yields null when nothing
// matches.
template <typename T>
T* Child(QObject* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Counts page objects by matching "/Type /Page" in the raw file. The negative lookahead skips
// "/Type /Pages", which is the page tree node and not a page. Latin-1 decoding keeps one character
// per byte, so binary streams cannot upset the match positions.
int CountPages(const QByteArray& pdf) {
    const QString text = QString::fromLatin1(pdf);
    int n = 0;
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

/// A paint device that keeps the texts drawn on it (what a reader of the page sees).
class TextEngine : public QPaintEngine {
public:
    // Claims every feature so QPainter passes drawing calls straight to this engine instead of
    // emulating them.
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Returning true lets QPainter::begin succeed on a TextPage; nothing needs setting up.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    // Only text survives: each call appends one string, and the tests look for whole strings such
    // as a footer among them.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
};

// An in-memory page of a given pixel size and dpi whose only output is the texts its engine
// collects. The engine is mutable because paintEngine() is const.
class TextPage : public QPaintDevice {
public:
    TextPage(QSize size, int dpi) : size_(size), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextEngine engine;

protected:
    // Physical sizes are derived from pixels and dpi as px*25.4/dpi in integer arithmetic. For
    // example, 794 px at 96 dpi gives 794*254/960 = 210 mm, truncated.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / (10 * dpi_);
            case PdmHeightMM:
                return size_.height() * 254 / (10 * dpi_);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi_;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // Passes on QPaintDevice's fixed scale for fractional ratios, which matches the
                // ratio of 1 above.
                return static_cast<int>(devicePixelRatioFScale());
            case PdmNumColors:
                // Reports a 32-bit true-colour device; any metric not listed yields 0.
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            default:
                return 0;
        }
    }

private:
    QSize size_;
    int dpi_;
};

/// Pages whose texts are kept.
class TextPageSink : public ReportPageSink {
public:
    // A ReportPageSink that shares one painter across all its pages and keeps every page for
    // inspection afterwards.
    TextPageSink(QSize size, int dpi) : size_(size), dpi_(dpi) {}
    QPainter& painter() override { return painter_; }
    QSize pageSize() const override { return size_; }
    int dpi() const override { return dpi_; }
    // Beginning the job is the same as opening the first page.
    bool begin() override { return newPage(); }
    // Ends the painter on the previous page before starting a new one. The pages are held by
    // unique_ptr so each device keeps its address while the vector grows. Returns false if the
    // painter cannot begin on the new page.
    bool newPage() override {
        if (painter_.isActive()) painter_.end();
        pages.push_back(std::make_unique<TextPage>(size_, dpi_));
        return painter_.begin(pages.back().get());
    }
    // The isActive check makes end() harmless when no page was ever begun.
    void end() override {
        if (painter_.isActive()) painter_.end();
    }
    // Pages in print order: front() is page 1.
    std::vector<std::unique_ptr<TextPage>> pages;

private:
    QSize size_;
    int dpi_;
    // Declared after the pages, so it is destroyed before them and never outlives the device it
    // paints on.
    QPainter painter_;
};

}  // namespace

class ResultsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void staticWindowShowsTheResultTables() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // The tables action stays disabled until a run has produced results.
        QVERIFY(!f.action("actAnalysisTab")->isEnabled());  // no results yet
        f.action("actAnalysisRun")->trigger();
        f.waitForRun();
        QVERIFY(f.action("actAnalysisTab")->isEnabled());
        // Units set 1 (kN-cm): the grid shows displacements in cm, which is why the expected
        // values below are the model's u multiplied by 100.
        f.doc().setUnits(1);  // kN-cm
        const TModel& m = f.model();

        // The T key alone must open the window; the window is then looked up among the main
        // window's children.
        f.key(Qt::Key_T);  // the key opens the tables as the menu item does
        auto* w = f.window->findChild<ui::ResultsWindow*>();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tabulated Results"));
        // It opens on the page along a member, with its hint.
        QCOMPARE(w->pgcRezultati->currentIndex(), 3);
        QCOMPARE(w->lblHint->text(),
                 QStringLiteral("Displacements and forces in local coord. system"));
        QVERIFY(w->cboUticaji->isEnabled());
        QCOMPARE(w->cboUticaji->currentText(), QStringLiteral("Forces"));

        // Page 0: a row per joint and the titles; cell (1, 1) is u of joint 0 in cm.
        const int joints = static_cast<int>(m.Konstrukcija.Cvor.size());
        // One title row plus one row per joint, so a model with 4 joints gives 5 rows.
        QCOMPARE(w->stgPomjeranja->rowCount(), joints + 1);
        QCOMPARE(w->stgPomjeranja->item(0, 1)->text(), QStringLiteral("   x"));
        // Each cell is a leading space followed by FixedText at width 15 with 6 decimals. For
        // example, u = 0.0012 gives 0.12 cm, shown as "0.120000" right-aligned in 15 characters.
        for (int j = 0; j < joints; ++j)
            QCOMPARE(
                w->stgPomjeranja->item(j + 1, 1)->text(),
                QLatin1Char(' ') + QString::fromStdString(FixedText(
                                       m.Konstrukcija.Cvor[static_cast<std::size_t>(j)].u[0] * 100,
                                       15, 6, Sep())));
        // Switching to page 0 changes the hint and disables the member combo.
        w->pgcRezultati->setCurrentIndex(0);
        QCOMPARE(w->lblHint->text(),
                 QStringLiteral("Joint displacement in global coordinate system"));
        QVERIFY(!w->cboStap->isEnabled());
        // The equilibrium line of the chosen set, and another set refills it.
        QVERIFY(w->lblEquilibrium->text().startsWith(QStringLiteral("Equilibrium")));
        // The line must match the core's EquilibriumText for set 0, since set 0 is selected when
        // the window opens.
        QCOMPARE(w->lblEquilibrium->text(), QString::fromStdString(EquilibriumText(m, 0, Sep())));
        // A second set is only checked when the project has one; set 0 is restored afterwards for
        // the copy checks.
        if (w->cboKombinacije->count() > 1) {
            w->cboKombinacije->setCurrentIndex(1);
            QCOMPARE(w->lblEquilibrium->text(),
                     QString::fromStdString(EquilibriumText(m, 1, Sep())));
            w->cboKombinacije->setCurrentIndex(0);
        }
        // "Copy Table": the page as columns a spreadsheet reads.
        QTest::mouseClick(w->btnCopyTable, Qt::LeftButton);
        // Rows are CRLF-separated and columns tab-separated: a header with 5 columns, and then 5
        // fields in each data row.
        const QStringList tsv = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(tsv.value(0), QStringLiteral("Node\tx\ty\tfi\tNode rotation"));
        QCOMPARE(tsv.value(1).split(QLatin1Char('\t')).size(), 5);

        // Ctrl+C with everything selected: the copy text of every result set.
        w->stgPomjeranja->setFocus();
        // Ctrl+C on the grid opens the copy dialog with "all" already checked, so a single click
        // on Copy copies every set.
        QTest::keyClick(w->stgPomjeranja, Qt::Key_C, Qt::ControlModifier);
        ui::CopyResultsDialog* copy = w->copyDialog();
        QVERIFY(copy && copy->isVisible());
        QCOMPARE(copy->objectName(), QStringLiteral("TfrmCopyToClip"));
        QVERIFY(copy->chkAll->isChecked());
        std::vector<int> sets;
        // The sets from 0 to BrAnSl-1, meaning all of them, with the default sections, give the
        // expected clipboard text.
        for (int k = 0; k < m.Sistem.BrAnSl; ++k)
            sets.push_back(k);
        QTest::mouseClick(copy->btnCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(StaticCopyText(m, sets, ResultSections{}, Sep())));
        // QTRY_VERIFY polls because the dialog goes away after copying, and the check must wait
        // for that to happen.
        QTRY_VERIFY(!w->copyDialog());

        // "Deselect All", then copy: the warning, and the dialog stays as it was.
        QTest::mouseClick(w->btnCopyToClip, Qt::LeftButton);
        copy = w->copyDialog();
        QVERIFY(copy);
        QTest::mouseClick(copy->chkDeselectAll, Qt::LeftButton);
        QVERIFY(!copy->chkAll->isChecked());
        QVERIFY(Child<QListWidget>(copy, "lstComb")->selectedItems().isEmpty());
        // The count is taken first so the next assertions prove that exactly one message was added
        // by this click.
        const std::size_t before = f.messages.entries.size();
        QTest::mouseClick(copy->btnCopy, Qt::LeftButton);
        QCOMPARE(f.messages.entries.size(), before + 1);
        QCOMPARE(f.messages.last(), std::string("Select at least one load combination!"));
        QVERIFY(copy->isVisible());
        QVERIFY(copy->chkDeselectAll->isChecked());
        // Selecting a set but no section and no member: "Select something!".
        Child<QListWidget>(copy, "lstComb")->item(0)->setSelected(true);
        QTest::mouseClick(copy->btnCopy, Qt::LeftButton);
        QCOMPARE(f.messages.last(), std::string("Select something!"));
        QVERIFY(copy->isVisible());
        // Every set selected by hand checks the list's box; "Select All" waits for the rest.
        QListWidget* setList = Child<QListWidget>(copy, "lstComb");
        // Selecting every set by hand ticks the set list's own box, while "all" stays unticked
        // until the other lists are full too.
        for (int i = 0; i < setList->count(); ++i)
            setList->item(i)->setSelected(true);
        QVERIFY(Child<QCheckBox>(copy, "chkSelectAllComb")->isChecked());
        QVERIFY(!copy->chkAll->isChecked());
        QVERIFY(!copy->chkDeselectAll->isChecked());
        // Clicking "all" then ticks reactions and selects every member in the along-member list.
        QTest::mouseClick(copy->chkAll, Qt::LeftButton);
        QVERIFY(Child<QCheckBox>(copy, "chkReactions")->isChecked());
        QCOMPARE(Child<QListWidget>(copy, "lstAlongMemb")->selectedItems().size(),
                 static_cast<qsizetype>(m.Konstrukcija.Stap.size()));
        copy->reject();
        w->reject();
    }

    void modalAndDynamicWindows() {
        WindowFixture f;
        OpenAndRun(f, "portal-frame-pulse.vmr", {"actRunDinAn"});
        const TModel& m = f.model();
        QVERIFY(m.Sistem.ProracunatDinSistem);

        // The action returns a base pointer; the cast relies on it being the modal results window.
        auto* modal = static_cast<ui::ModalResultsWindow*>(
            f.window->findChild<ui::ResultActions*>()->openModalResults());
        QVERIFY(modal);
        QCOMPARE(modal->pgcModal->currentIndex(), 1);
        QVERIFY(!modal->cboPeriod->isEnabled());
        // One title row plus one row per mode, with at least 2 rows: 3 modes give 4 rows, and 0
        // modes give 2.
        QCOMPARE(modal->stgResults->rowCount(), std::max(m.ModalResults->MFoundModes + 1, 2));
        // The first period entry is built from the period shown in row 1, column 4 of the grid,
        // trimmed.
        QCOMPARE(modal->cboPeriod->itemText(0),
                 QLatin1String("MODE1 T1= ") + modal->stgResults->item(1, 4)->text().trimmed());
        QVERIFY(modal->memo->toPlainText().startsWith(QStringLiteral("Number of searched modes:")));
        // The E key adds the error report to the memo.
        QTest::keyClick(modal, Qt::Key_E);
        QVERIFY(modal->memo->toPlainText().contains(QStringLiteral("Maximal error:")));
        // The modal copy dialog: everything selected copies the periods and every shape.
        ui::CopyResultsDialog* copy = modal->openCopyDialog(false);
        QCOMPARE(copy->objectName(), QStringLiteral("TfrmCopyModalToClip"));
        QTest::mouseClick(copy->btnCopy, Qt::LeftButton);
        // Every found mode is selected, matching the dialog's initial full selection.
        std::vector<int> modes;
        for (int i = 0; i < m.ModalResults->MFoundModes; ++i)
            modes.push_back(i);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(ModalCopyText(m, true, true, modes, Sep())));
        modal->reject();

        // The dynamic tables follow the time list and move the drawing's time point.
        auto* dyn = static_cast<ui::ResultsWindow*>(
            f.window->findChild<ui::ResultActions*>()->openDynamicResults());
        QVERIFY(dyn && dyn->dynamic());
        QCOMPARE(dyn->objectName(), QStringLiteral("TfrmDinRezultati"));
        // The time list holds one entry more than BrTimeStep.
        QCOMPARE(dyn->cboKombinacije->count(), m.Sistem.BrTimeStep + 1);
        QVERIFY(dyn->cboKombinacije->itemText(0).startsWith(QStringLiteral("TIME: ")));
        // Step 5 is capped so that a short history still stays in range.
        const int step = std::min(5, m.Sistem.BrTimeStep);
        dyn->cboKombinacije->setCurrentIndex(step);
        // Choosing a time in the tables moves the main drawing to the same step.
        QCOMPARE(f.window->view().TimeStep, step);
        // Reaction cell (1, 1) is the first restrained joint's dinRx at that step, written with
        // width 12 and 3 decimals; ReactionGridValue below finds that joint.
        QCOMPARE(dyn->stgReakcije->item(1, 1)->text(),
                 QLatin1Char(' ') +
                     QString::fromStdString(FixedText(ReactionGridValue(m, step), 12, 3, Sep())));
        // The dynamic window has no equilibrium label at all; the pointer is null.
        QVERIFY(!dyn->lblEquilibrium);
        ui::CopyResultsDialog* dcopy = dyn->openCopyDialog(false);
        QCOMPARE(dcopy->objectName(), QStringLiteral("TfrmCopyDinToClip"));
        QTest::mouseClick(dcopy->btnCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(DynamicCopyText(m, step, ResultSections{}, Sep())));
        dyn->reject();
        // After closing, the main window's time list still shows the step chosen in the tables.
        QCOMPARE(f.window->parts().lists->timeSteps()->currentIndex(), step);
    }

    void reportLeavesTheDrawingAsItWas() {
        WindowFixture f;
        OpenAndRun(f, "portal-frame-pulse.vmr", {"actRunDinAn"});
        QComboBox* times = f.window->parts().lists->timeSteps();
        // The example must have at least 8 time points for this index to exist.
        times->setCurrentIndex(7);
        // Copies are taken before the report opens so that anything the report changes shows up in
        // the comparisons below.
        const TCrtez view = f.window->view();
        const TTacke points = f.model().DinTacke;
        auto* report =
            static_cast<ui::ReportDialog*>(f.window->findChild<ui::ResultActions*>()->openReport());
        // The report starts at the time shown in the drawing, 7, and choosing 3 in the report must
        // affect only its own output.
        QCOMPARE(report->cboTime->currentIndex(), 7);  // opens at the shown time point
        report->cboTime->setCurrentIndex(3);
        QTest::mouseClick(report->btnCopy, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains(
            QStringLiteral("Dynamic analysis results at time: ") +
            QString::fromStdString(TimePointText(f.model(), 3, Sep()))));
        // Drawing pages exist, so the report has laid out drawings at time 3 before the drawing is
        // checked.
        QVERIFY(report->layout().drawingPages > 0);
        report->reject();
        // The picture, its time point and the diagram points of the drawing are untouched.
        QVERIFY(f.window->view() == view);
        QCOMPARE(times->currentIndex(), 7);
        const TTacke& after = f.model().DinTacke;
        QCOMPARE(after.size(), points.size());
        // Every diagram point must keep its l and M values exactly, set by set and member by
        // member.
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t k = 0; k < points[i].size(); ++k)
                for (std::size_t p = 0; p < points[i][k].size(); ++p) {
                    QCOMPARE(after[i][k][p].l, points[i][k][p].l);
                    QCOMPARE(after[i][k][p].M, points[i][k][p].M);
                }
    }

    void responsePlotAndItsValues() {
        WindowFixture f;
        OpenAndRun(f, "portal-frame-pulse.vmr", {"actRunDinAn"});
        const TModel& m = f.model();
        auto* plot = static_cast<ui::ResponsePlotWindow*>(
            f.window->findChild<ui::ResultActions*>()->openPlot());
        QVERIFY(plot);
        // A free joint has no reactions: those components are disabled.
        int free = -1;
        // The loop stops at the first joint with no restraint and no spring.
        for (std::size_t j = 0; j < m.Konstrukcija.Cvor.size() && free < 0; ++j) {
            const TCvor& c = m.Konstrukcija.Cvor[j];
            if (!c.Rx && !c.Ry && !c.Rt && c.springX == 0 && c.springY == 0)
                free = static_cast<int>(j);
        }
        QVERIFY(free >= 0);
        // The combo index is the joint index.
        plot->cboNumber->setCurrentIndex(free);
        QVERIFY(plot->rdgVector[0]->isEnabled());
        // Component 3 is reaction X, and it is disabled for a joint without supports.
        QVERIFY(!plot->rdgVector[3]->isEnabled());
        QCOMPARE(plot->rdgVector[3]->text(), QStringLiteral("Reaction X"));
        QCOMPARE(plot->component(), 0);
        // The plotted series must equal the core's series for this joint and component 0.
        QCOMPARE(plot->series(), ResponseSeries(m, ResponseElement::Joint, free, 0));
        QVERIFY(plot->lblMax->text().startsWith(QStringLiteral("Max Value: ")));

        ui::NumericalValuesWindow* values = plot->showNumericalValues();
        QVERIFY(values);
        RecordingMessages quiet;
        // Any messages produced while building the text go to a separate recorder, so the window's
        // own message log is left untouched.
        QString expected =
            QString::fromStdString(*ResponseValuesText(m, plot->series(), Sep(), quiet));
        // The memo holds LF line ends and lacks the text's final character, so the expected text
        // is converted to match before comparing.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(values->memo->toPlainText(), expected.chopped(1));

        // Members: the components that never carry a force are disabled.
        plot->rdbMember->setChecked(true);
        QCOMPARE(plot->cboNumber->itemText(0), QStringLiteral("Member 0"));
        // Each of the six components must be enabled exactly when the core says member 0 can carry
        // it.
        for (int c = 0; c < 6; ++c)
            QCOMPARE(plot->rdgVector[static_cast<std::size_t>(c)]->isEnabled(),
                     ResponseComponentEnabled(m, ResponseElement::Member, 0, c));
        plot->reject();
    }

    void reportTextClipboardAndRichText() {
        WindowFixture f;
        OpenAndRun(f, "portal-frame.vmr", {"actAnalysisRun"});
        auto* report =
            static_cast<ui::ReportDialog*>(f.window->findChild<ui::ResultActions*>()->openReport());
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Print Selection"));
        // The copied text must equal the core's report text for the dialog's current selection.
        const std::string text = BuildReportText(f.model(), report->selection(), Sep());
        QVERIFY(!text.empty());
        QTest::mouseClick(report->btnCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(text));

        QTemporaryDir dir;
        const QString rtf = dir.filePath(QStringLiteral("report.rtf"));
        // The queued answer serves the next file request, which Button2 makes to save the RTF.
        f.chooserAnswers.push_back(rtf.toStdString());
        QTest::mouseClick(report->Button2, Qt::LeftButton);
        QCOMPARE(f.chooserRequests.back().defaultExtension, std::string(".rtf"));
        QFile file(rtf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must be exactly the RTF wrapping of the same text in Courier New 8.
        QCOMPARE(file.readAll().toStdString(), RtfDocument(text, "Courier New", 8));

        // Nothing selected: the warning, nothing copied or saved.
        for (QCheckBox* b : {report->chkTabInputData, report->chkStructure})
            b->setChecked(false);
        report->lstComb->clearSelection();
        // Clearing the clipboard first means an empty clipboard afterwards proves nothing was
        // copied.
        QApplication::clipboard()->clear();
        QTest::mouseClick(report->btnCopy, Qt::LeftButton);
        QCOMPARE(f.messages.last(), std::string("Select something!"));
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        // With nothing selected, the PDF button must not ask for a file at all, and the layout
        // counts 0 pages.
        const auto requests = f.chooserRequests.size();
        QTest::mouseClick(report->btnPdf, Qt::LeftButton);
        QCOMPARE(f.chooserRequests.size(), requests);  // no file asked for
        QCOMPARE(report->layout().total, 0);

        // The header goes back into the project, trimmed, the second line moved up.
        report->mHeader->setPlainText(QStringLiteral("\n  A  "));
        // Closing the dialog is what writes the header back into the project.
        report->reject();
        QCOMPARE(f.model().Sistem.sHeader[0], std::string("A"));
        QCOMPARE(f.model().Sistem.sHeader[1], std::string());
    }

    void reportPagesInPdfAndOnPaper() {
        WindowFixture f;
        OpenAndRun(f, "portal-frame.vmr", {"actAnalysisRun"});
        const TModel& m = f.model();
        auto* report =
            static_cast<ui::ReportDialog*>(f.window->findChild<ui::ResultActions*>()->openReport());
        QVERIFY(report);
        const ReportPageLayout layout = report->layout();
        QVERIFY(layout.textPages > 1);
        QVERIFY(layout.drawingPages > 1);
        // The page label ends with the total page count.
        QVERIFY(report->lblPages->text().endsWith(QString::number(layout.total)));

        // The PDF the dialog writes has the pages the pagination counts.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        f.chooserAnswers.push_back(pdf.toStdString());
        QTest::mouseClick(report->btnPdf, Qt::LeftButton);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A PDF file starts with "%PDF"; the page count is then read from the raw bytes.
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(CountPages(bytes), layout.total);

        // The same pages as a reader sees them: footer "Page 1 of n", the product line only.
        const std::string text = report->buildReportText(false);
        const ReportPrintJob job = report->job(text);
        // The page size and dpi are the PDF's own, so the pagination here matches the file written
        // above.
        TextPageSink pages(ReportPdfPageLayout().fullRectPixels(kReportPdfDpi).size(),
                           kReportPdfDpi);
        std::string error;
        // PrintReport returns the number of pages it produced; error receives a message if it
        // fails.
        QCOMPARE(PrintReport(pages, m, f.window->view(), job, nullptr, error), layout.total);
        QCOMPARE(static_cast<int>(pages.pages.size()), layout.total);
        const QStringList first = pages.pages.front()->engine.texts;
        QVERIFY(first.contains(QStringLiteral("Page 1 of %1").arg(layout.total)));
        QVERIFY(first.contains(QStringLiteral("Vamora 2.7.5")));
        const QStringList firstDrawing =
            pages.pages[static_cast<std::size_t>(layout.textPages)]->engine.texts;
        QVERIFY(firstDrawing.contains(QString::fromStdString(job.drawings.front().title)));

        // The first drawing page is DrawStructure in print mode on the page.
        const QSize size(794, 1123);  // A4 at 96 dpi: the drawing's own pixels
        ImagePageSink images(size, 96);
        QVERIFY(PrintReport(images, m, f.window->view(), job, nullptr, error) > 0);
        // The layout is recomputed for this sink because its size and dpi differ from the PDF's.
        const QImage& printed =
            images.pages()[static_cast<std::size_t>(ReportLayout(images, job).textPages)];
        // The reference is drawn by DrawStructure in print mode at the same size, using the
        // window's view adjusted for the first drawing of the job.
        QImage reference(size, QImage::Format_ARGB32_Premultiplied);
        reference.fill(Qt::white);
        {
            QPainter p(&reference);
            DrawParams params;
            params.W = size.width();
            params.H = size.height();
            params.print = true;
            DrawStructure(p, m, ReportPageView(f.window->view(), job.drawings.front()), params);
        }
        // inked counts the non-white pixels of the reference; differing counts the pixels where
        // the printed page and the reference disagree.
        int differing = 0, inked = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = printed.pixel(x, y), b = reference.pixel(x, y);
                inked += b != qRgb(255, 255, 255);
                differing += a != b;
            }
        QVERIFY(inked > 500);  // the structure is there
        // Only the frame (rules, header, title, footer) differs.
        QVERIFY2(differing < size.width() * size.height() / 100,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));

        // vamora-cli writes the same number of pages for the same project.
        const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
        QProcess cli;
        cli.start(QStringLiteral(VAMORA_CLI),
                  {QStringLiteral("report"), QString::fromStdString(Example("portal-frame.vmr")),
                   QStringLiteral("-o"), cliPdf});
        // The process gets 120000 ms, two minutes, to finish and must exit with code 0.
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(cli.exitCode(), 0);
        QFile cliFile(cliPdf);
        QVERIFY(cliFile.open(QIODevice::ReadOnly));
        QCOMPARE(CountPages(cliFile.readAll()), layout.total);

        // Without a printer on the machine "Print" prints into a PDF file and closes.
        if (!report->hasSystemPrinter()) {
            // QPointer turns null if the dialog is deleted on closing, so the check below passes
            // whether it is hidden or deleted.
            QPointer<ui::ReportDialog> open = report;
            const QString printedPdf = dir.filePath(QStringLiteral("printed.pdf"));
            f.chooserAnswers.push_back(printedPdf.toStdString());
            QTest::mouseClick(report->btnOK, Qt::LeftButton);
            QVERIFY(QFile::exists(printedPdf));
            QTRY_VERIFY(!open || !open->isVisible());
        } else {
            report->reject();
        }
    }

private:
    // Returns the dinRx value at the step for the first joint with a rigid restraint, ignoring
    // springs, or 0 when no joint is restrained.
    static double ReactionGridValue(const TModel& m, int step) {
        for (const TCvor& c : m.Konstrukcija.Cvor)
            if (c.Rx || c.Ry || c.Rt) return ValueAt(c.dinRx, step);
        return 0;
    }
};

VAMORA_REGISTER_UI_TEST(ResultsWindowsTest)

}  // namespace vamora::uitest

#include "results_windows_test.moc"
