/*
 * Prints a report as text pages followed by drawing pages to a page sink: a paged device, a list
 * of images, or a PDF built in memory. MakeReportJob gathers the text, drawing pages and header
 * settings. ReportLayout paginates with the text font's line height at the sink's DPI, and
 * PrintReport then walks the pages, with DrawPageFrame adding header, rules and footer to each.
 * Each drawing page is laid out at 96 logical DPI and scaled onto the page. Its view comes from
 * ReportPageView, and its diagram scales are set in a working copy of the model. The sink is begun
 * once; newPage is requested only between pages.
 */
#include "draw/report_print.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "draw/diagram_scales.h"
#include "draw/draw_structure.h"
#include "model/drawing_scales.h"
#include "report/text_common.h"

namespace vamora {
namespace {

/// Logical pixels per inch of a drawing page: the drawing is laid out as on a screen and scaled
/// to the page, so its pens, symbols and labels keep their proportions on any printer.
constexpr int kLogicalDpi = 96;
/// Tab stops of the report text, in characters (the fixed-pitch font makes them columns).
constexpr int kTabColumns = 8;

QFont FrameFont() {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

// Example: "ab\tc" puts the tab at column 2 and the next stop at 8, so six spaces are inserted and
// c lands at column 8. A two-byte "é" counts as one column.
std::string ExpandTabs(std::string_view line) {
    std::string out;
    int column = 0;
    for (char c : line) {
        if (c == '\t') {
            const int next = (column / kTabColumns + 1) * kTabColumns;
            out.append(static_cast<std::size_t>(next - column), ' ');
            column = next;
        } else {
            out += c;
            // Continuation bytes of UTF-8 take no column of their own.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
        }
    }
    return out;
}

/// The font in device pixels of the sink (a point size would follow the painter's device).
QFont DeviceFont(const QFont& font, int dpi) {
    QFont f = font;
    // An 8-point font is lround(8 * 600 / 72) = 67 px at 600 dpi and 11 px at 96 dpi; it never
    // drops below 1 px.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0))));
    return f;
}

void DrawPageFrame(QPainter& p, const ReportPageLayout& L, int dpi, const ReportPrintJob& job,
                   const std::string& title, int page) {
    p.save();
    // With the transform cleared and window equal to viewport, the frame is drawn in the sink's
    // device pixels, the units of the layout L.
    p.resetTransform();
    p.setWindow(0, 0, L.W, L.H);
    p.setViewport(0, 0, L.W, L.H);
    const QFont font = DeviceFont(FrameFont(), dpi);
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    const int h = fm.height();
    const auto text = [&](int x, int y, const QString& s) { p.drawText(x, y + fm.ascent(), s); };
    const auto width = [&](const QString& s) { return fm.horizontalAdvance(s); };

    // Footer below the lower rule.
    text(L.left, L.bottom, QString::fromStdString(job.productText));
    const QString number = QStringLiteral("Page %1 of %2").arg(page).arg(L.total);
    // The number is normally right-aligned; a text wider than "Page XX of XX" starts at that
    // template's start column instead.
    const int numberStart = L.right - width(QStringLiteral("Page XX of XX"));
    text(std::max(numberStart, L.right - width(number)), L.bottom, number);

    QPen rule(Qt::blue);
    // The rule is 1 px wide below 300 dpi, 2 px at 300 dpi and 4 px at 600 dpi.
    rule.setWidth(std::max(1, dpi / 150));
    p.setPen(rule);
    p.drawLine(L.left, L.bottom, L.right, L.bottom);
    p.drawLine(L.left, L.top, L.right, L.top);
    p.setPen(Qt::black);

    // Header lines above the upper rule: line r at 2m - (2 - r) h.
    QString lines[2];
    // A single header line takes the lower row, next to the rule; with two lines, header0 goes
    // above header1.
    if (job.header1.empty()) {
        lines[1] = QString::fromStdString(job.header0);
    } else {
        lines[0] = QString::fromStdString(job.header0);
        lines[1] = QString::fromStdString(job.header1);
    }
    const QString pageTitle = QString::fromStdString(title);
    for (int r = 0; r < 2; ++r) {
        // Row 0 is two line heights above the top rule and row 1 is one; the page title shares row
        // 1.
        const int y = L.top - (2 - r) * h;
        const QString& s = lines[r];
        // Alignment 2 centres the header, 3 sets it right, and every other value sets it left.
        switch (job.headerAlign) {
            case 2:
                text(L.left + (L.right - L.left - width(s)) / 2, y, s);
                break;
            case 3:
                text(L.right - width(s), y, s);
                break;
            default:
                text(L.left, y, s);
                break;
        }
    }
    const int titleY = L.top - h;
    if (job.headerAlign == 2 || job.headerAlign == 3)
        text(L.left, titleY, pageTitle);
    else
        text(L.right - width(pageTitle), titleY, pageTitle);
    p.restore();
}

// Structure and Masses both give the structure picture; they differ only in the display flags that
// ReportPageView sets.
TIndexCrteza PictureIndex(ReportPicture p) {
    switch (p) {
        case ReportPicture::Moment:
            return icMomenat;
        case ReportPicture::Shear:
            return icTransSila;
        case ReportPicture::Axial:
            return icNormSila;
        case ReportPicture::Reactions:
            return icReakcije;
        case ReportPicture::Deflection:
            return icDefLinija;
        case ReportPicture::Mode:
            return icMod;
        case ReportPicture::Structure:
        case ReportPicture::Masses:
            break;
    }
    return icKonstr;
}

/// Diagram scales of a page's picture, stored in the working copy of the model.
void ScalePage(TModel& work, const TCrtez& view, const TTacke* dynamicPoints) {
    // The structure picture needs no scales. A mode page replaces only the mode scale and keeps
    // the others. Other pictures take their scales from the dynamic table when the page is dynamic
    // and one was given, otherwise from the model's points at the page's combination. When no
    // scales come back, `work` keeps the ones already stored in it.
    if (view.IndexCrteza == icKonstr) return;
    if (view.IndexCrteza == icMod) {
        DiagramScales scales = DiagramScalesOf(work.Sistem);
        scales.mode = ModeShapeScale(work, view.Mode);
        SetDiagramScales(work, scales);
        return;
    }
    // A dynamic page with no table given reads work.Tacke, with combination 0.
    const TTacke& table = view.DinamickeTacke && dynamicPoints ? *dynamicPoints : work.Tacke;
    const auto scales =
        ResultDiagramScales(work, table, view.DinamickeTacke ? 0 : view.Kombinacija);
    if (scales) SetDiagramScales(work, *scales);
}

}  // namespace

QSize PagedDeviceSink::pageSize() const {
    return QSize(device_.width(), device_.height());
}

// The vertical logical DPI stands for both axes in every layout computed from it.
int PagedDeviceSink::dpi() const {
    return device_.logicalDpiY();
}

bool ImagePageSink::newPage() {
    // The painter is ended on the previous page before it begins on the new one.
    if (painter_.isActive()) painter_.end();
    QImage page(size_, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    // At 300 dpi this is lround(11811.02) = 11811 dots per metre, so each image reports the sink's
    // resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi_ / 0.0254));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    pages_.push_back(page);
    return painter_.begin(&pages_.back());
}

void ImagePageSink::end() {
    if (painter_.isActive()) painter_.end();
}

// A4 portrait with no device margins; every margin of the report comes from the page layout
// instead.
QPageLayout ReportPdfPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

std::vector<std::uint8_t> ReportPdfBytes(const std::function<int(QPagedPaintDevice&)>& print,
                                         int& pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kReportPdfDpi);
        pdf.setPageLayout(ReportPdfPageLayout());
        pdf.setTitle(QStringLiteral("Vamora Printing"));
        pdf.setCreator(QString::fromLatin1(kProductText));
        pages = print(pdf);
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

ReportPrintJob MakeReportJob(const TModel& m, std::string text, const ReportDrawingChoices& choices,
                             char decimalSeparator, const std::string& productText) {
    ReportPrintJob job;
    job.text = std::move(text);
    job.drawings = ReportDrawingPages(m, choices, decimalSeparator);
    job.header0 = m.Sistem.sHeader[0];
    job.header1 = m.Sistem.sHeader[1];
    job.headerAlign = m.Sistem.sHeaderAlign;
    job.productText = productText;
    return job;
}

QFont ReportTextFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(8);
    return f;
}

// Uses the same device font as the printed text, so the pagination and the printed lines agree on
// line height.
ReportPageLayout ReportLayout(QSize size, int dpi, int textLines, int drawingPages) {
    const QFont f = DeviceFont(ReportTextFont(), dpi);
    const int h = QFontMetrics(f).height();
    return PaginateReport(size.width(), size.height(), h, textLines, drawingPages);
}

ReportPageLayout ReportLayout(QSize size, int dpi, const ReportPrintJob& job) {
    return ReportLayout(size, dpi, CountTextLines(job.text), static_cast<int>(job.drawings.size()));
}

ReportPageLayout ReportLayout(const ReportPageSink& sink, const ReportPrintJob& job) {
    return ReportLayout(sink.pageSize(), sink.dpi(), job);
}

QSize LogicalPageSize(QSize size, int dpi) {
    // A4 at 600 dpi (4961 x 7016 px) gives f = 0.16 and 794 x 1123 logical pixels. A DPI of 0 or
    // below is treated as 1.
    const double f = static_cast<double>(kLogicalDpi) / std::max(dpi, 1);
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * f))),
                 std::max(1, static_cast<int>(std::lround(size.height() * f))));
}

// Grid, rubber band and in-progress operation are switched off, so no interactive marks reach the
// page. A structure page shows loads without masses for the page's load case, and a masses page
// does the reverse. A dynamic page uses combination 0 and its time point.
TCrtez ReportPageView(const TCrtez& base, const ReportDrawingPage& page) {
    TCrtez v = base;
    v.Mreza = false;
    v.OperacijaUToku = false;
    v.RubberBandJoint = -1;
    v.IndexCrteza = PictureIndex(page.picture);
    v.DinamickeTacke = page.dynamic;
    if (page.picture == ReportPicture::Structure) {
        v.crtPrikaz = (v.crtPrikaz | kShowLoads) & ~kShowMasses;
        v.SlucajOpt = page.loadCase;
    } else if (page.picture == ReportPicture::Masses) {
        v.crtPrikaz = (v.crtPrikaz | kShowMasses) & ~kShowLoads;
    }
    if (page.dynamic) {
        v.Kombinacija = 0;
        v.TimeStep = page.timePoint;
    } else {
        v.Kombinacija = page.resultSet;
    }
    v.Mode = page.mode;
    return v;
}

void DrawReportPicture(QPainter& painter, QSize size, int dpi, const TModel& model,
                       const TCrtez& view, const TTacke* dynamicPoints) {
    const QSize logical = LogicalPageSize(size, dpi);
    painter.save();
    painter.resetTransform();
    // The viewport is the real page and the window the 96 DPI logical size, so DrawStructure lays
    // out in logical pixels and the painter scales them up.
    painter.setViewport(0, 0, size.width(), size.height());
    painter.setWindow(0, 0, logical.width(), logical.height());
    DrawParams params;
    params.W = logical.width();
    params.H = logical.height();
    params.print = true;
    params.symbolUnit = 1;
    params.dynamicPoints = dynamicPoints;
    DrawStructure(painter, model, view, params);
    painter.restore();
}

int PrintReport(ReportPageSink& sink, const TModel& model, const TCrtez& base,
                const ReportPrintJob& job, const TTacke* dynamicPoints, std::string& error) {
    // Nothing to print returns 0 without starting the sink.
    if (job.text.empty() && job.drawings.empty()) return 0;
    // The layout is computed before begin, from the sink's page size and DPI.
    const ReportPageLayout L = ReportLayout(sink, job);
    if (!sink.begin()) {
        error = "The printer could not be started.";
        return -1;
    }
    QPainter& p = sink.painter();
    int page = 0;
    const auto nextPage = [&]() {
        // The first page exists once the sink has begun, so newPage is requested only from the
        // second page on.
        if (page == 0) return true;
        if (!sink.newPage()) {
            error = "The printer refused a new page.";
            return false;
        }
        return true;
    };

    // Text pages.
    const auto lines = SplitTextLines(job.text);
    const QFont textFont = DeviceFont(ReportTextFont(), sink.dpi());
    const QFontMetrics fm(textFont);
    // With 60 lines per page, 130 lines fill pages of 60, 60 and 10 lines.
    for (std::size_t first = 0; first < lines.size();
         first += static_cast<std::size_t>(L.linesPerPage)) {
        if (!nextPage()) return -1;
        ++page;
        p.save();
        p.setFont(textFont);
        p.setPen(Qt::black);
        const std::size_t last =
            std::min(lines.size(), first + static_cast<std::size_t>(L.linesPerPage));
        for (std::size_t i = first; i < last; ++i) {
            // j starts at 1, so the first line sits one line height below the top rule.
            const int j = static_cast<int>(i - first) + 1;
            p.drawText(L.left, L.top + j * L.lineHeight + fm.ascent(),
                       QString::fromStdString(ExpandTabs(lines[i])));
        }
        p.restore();
        DrawPageFrame(p, L, sink.dpi(), job, std::string(), page);
    }

    // Drawing pages, each with the scales of its own picture.
    if (!job.drawings.empty()) {
        // ScalePage writes its scales into this copy, so the caller's model keeps its own, and
        // each page's scales carry over to the next.
        TModel work = model;
        for (const ReportDrawingPage& d : job.drawings) {
            if (!nextPage()) return -1;
            ++page;
            const TCrtez view = ReportPageView(base, d);
            ScalePage(work, view, dynamicPoints);
            DrawReportPicture(p, sink.pageSize(), sink.dpi(), work, view, dynamicPoints);
            DrawPageFrame(p, L, sink.dpi(), job, d.title, page);
        }
    }
    sink.end();
    // Returns the number of pages printed; each failure above returns -1 with `error` set.
    return page;
}

}  // namespace vamora
