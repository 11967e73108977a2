#pragma once
// The printed report: the text in a fixed-pitch font page by page, then one drawing per page,
// every page in the same frame (two blue rules, the two header lines, the page title, the
// product line and "Page i of n"). The printer, the PDF of the window and the PDF of
// vamora-cli all go through PrintReport, and the page count comes from PaginateReport, so the
// dialog's count, the footers and the pages printed agree.

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw/view.h"
#include "model/model.h"
#include "model/report_layout.h"

namespace vamora {

/// Everything a report prints besides the model.
struct ReportPrintJob {
    std::string text;                         // the report text (CR LF line ends)
    std::vector<ReportDrawingPage> drawings;  // the drawing pages, in order
    std::string header0, header1;             // the header lines as stored in the project
    int headerAlign = 1;                      // 1 left, 2 centre, 3 right
    std::string productText;                  // first text of the footer
};

/// Where the pages go: a printer or PDF, or images (tests, previews without a printer).
class ReportPageSink {
public:
    virtual ~ReportPageSink() = default;
    /// The painter of the current page (valid after begin()).
    virtual QPainter& painter() = 0;
    /// Page size in device pixels and the device's resolution (dots per inch).
    virtual QSize pageSize() const = 0;
    virtual int dpi() const = 0;
    /// Starts the document on its first page; false when the device cannot be painted.
    virtual bool begin() = 0;
    /// Moves to a new page; false when the device refused it.
    virtual bool newPage() = 0;
    virtual void end() = 0;
};

/// A printer or a PDF writer (a QPrinter is a QPagedPaintDevice too).
class PagedDeviceSink : public ReportPageSink {
public:
    explicit PagedDeviceSink(QPagedPaintDevice& device) : device_(device) {}
    QPainter& painter() override { return painter_; }
    QSize pageSize() const override;
    int dpi() const override;
    bool begin() override { return painter_.begin(&device_); }
    bool newPage() override { return device_.newPage(); }
    void end() override { painter_.end(); }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
};

/// Pages as white images of a fixed size and resolution.
class ImagePageSink : public ReportPageSink {
public:
    ImagePageSink(QSize size, int dpi) : size_(size), dpi_(dpi) {}
    QPainter& painter() override { return painter_; }
    QSize pageSize() const override { return size_; }
    int dpi() const override { return dpi_; }
    bool begin() override { return newPage(); }
    bool newPage() override;
    void end() override;
    const std::vector<QImage>& pages() const { return pages_; }

private:
    QSize size_;
    int dpi_;
    QPainter painter_;
    std::vector<QImage> pages_;
};

/// Resolution and page of the report's PDF, the same in the window and in vamora-cli so that
/// both give the same pages: A4 portrait without margins (the frame keeps its own) at 300 dpi.
inline constexpr int kReportPdfDpi = 300;
QPageLayout ReportPdfPageLayout();
/// The report as PDF bytes, with the page size, resolution and document properties every PDF of
/// the report shares (the window's and vamora-cli's are the same pages); `print` draws the pages
/// on the writer and returns their count (negative: failed), which goes to `pages`.
std::vector<std::uint8_t> ReportPdfBytes(const std::function<int(QPagedPaintDevice&)>& print,
                                         int& pages);

/// The print job of a report text and drawing choices: the drawing pages of `choices`, the
/// project's header lines and the product line.
ReportPrintJob MakeReportJob(const TModel& m, std::string text, const ReportDrawingChoices& choices,
                             char decimalSeparator, const std::string& productText);

/// The fixed-pitch font of the report text ("Courier New", 8 pt).
QFont ReportTextFont();

/// The layout of `job` on pages of the sink's size: the one page count of the report.
ReportPageLayout ReportLayout(const ReportPageSink& sink, const ReportPrintJob& job);
/// The same for a page of `size` pixels at `dpi` (what the dialog shows before printing).
ReportPageLayout ReportLayout(QSize size, int dpi, const ReportPrintJob& job);
/// The same from the number of text lines and drawing pages.
ReportPageLayout ReportLayout(QSize size, int dpi, int textLines, int drawingPages);

/// The view a drawing page is drawn with: the picture, its load case, result set, mode or time
/// point, loads shown on the structure pages and masses only on the masses page, no grid.
TCrtez ReportPageView(const TCrtez& base, const ReportDrawingPage& page);

/// Prints the report. `dynamicPoints` are the diagram points of the job's time point
/// ([member][0]) for the dynamic pages. Returns the number of pages printed, or -1 with a
/// reason in `error` when the device could not be painted.
int PrintReport(ReportPageSink& sink, const TModel& model, const TCrtez& base,
                const ReportPrintJob& job, const TTacke* dynamicPoints, std::string& error);

/// One drawing page as PrintReport draws it before its frame, into a painter on a page of
/// `size` device pixels at `dpi` (also for comparing a printed page with the drawing).
void DrawReportPicture(QPainter& painter, QSize size, int dpi, const TModel& model,
                       const TCrtez& view, const TTacke* dynamicPoints);

/// Logical page size (96 pixels per inch) that a drawing page is laid out in.
QSize LogicalPageSize(QSize size, int dpi);

}  // namespace vamora
