/*
 * Draws a parsed text table in a scroll area by hand. setTable measures header lines and
 * per-column widths once. updateScrollBars turns those widths and the viewport size into scroll
 * ranges. paintEvent draws only the rows from the vertical scroll position down to the viewport's
 * bottom. The vertical bar counts lines and the horizontal bar counts pixels. The view holds a
 * non-owning pointer, so the table must outlive it or be swapped out with setTable.
 */
#include "ui/dialogs/text_preview_view.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace vamora::ui {

// Dark green for fields that IsNumberField accepts.
const QColor TextPreviewView::kNumber(0, 128, 0);
const QColor TextPreviewView::kNotNumber(Qt::red);

namespace {
constexpr int kColumnGap = 20;  // pixels added to the widest field of a column
constexpr int kMargin = 4;
}  // namespace

TextPreviewView::TextPreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Prefers Courier and falls back to the family of the system fixed font.
    f.setFamilies({QStringLiteral("Courier"), f.family()});
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
}

void TextPreviewView::setTable(const TextTable* table) {
    table_ = table;
    widths_.clear();
    headerWidth_ = 0;
    const QFontMetrics fm(font());
    if (table_) {
        for (std::size_t i = 0; i < table_->dText.size(); ++i) {
            const auto& fields = table_->dText[i];
            // Lines before StartFromLine are headers: only their first field is measured, and it
            // counts toward headerWidth_ rather than the columns.
            if (static_cast<int>(i) < table_->StartFromLine) {
                if (!fields.empty())
                    headerWidth_ = std::max(
                        headerWidth_, fm.horizontalAdvance(QString::fromStdString(fields[0])));
                continue;
            }
            // Columns grow to the longest data line, and a shorter line leaves later columns as
            // they are; for example, fields with advances 7 and 21 in column 0 give a width of 41.
            if (widths_.size() < fields.size()) widths_.resize(fields.size(), 0);
            for (std::size_t c = 0; c < fields.size(); ++c)
                widths_[c] =
                    std::max(widths_[c],
                             fm.horizontalAdvance(QString::fromStdString(fields[c])) + kColumnGap);
        }
    }
    updateScrollBars();
    viewport()->update();
}

void TextPreviewView::updateScrollBars() {
    const QFontMetrics fm(font());
    const int lines = table_ ? static_cast<int>(table_->dText.size()) : 0;
    int width = headerWidth_;
    int columns = 0;
    for (int w : widths_)
        columns += w;
    // Content width is the wider of the header and the summed columns, plus a margin on each side.
    width = std::max(width, columns) + 2 * kMargin;
    // At least one line per page, so a viewport shorter than one line does not give a zero page;
    // 100 lines at 20 per page give a range of 0 to 80, and the last page ends on the last line.
    const int perPage = std::max(1, viewport()->height() / fm.lineSpacing());
    verticalScrollBar()->setRange(0, std::max(0, lines - perPage));
    verticalScrollBar()->setPageStep(perPage);
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void TextPreviewView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Page sizes depend on the viewport's height and width, so the ranges are recomputed on every
    // resize.
    updateScrollBars();
}

void TextPreviewView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    if (!table_) return;
    const QFontMetrics fm(font());
    const int h = fm.lineSpacing();
    // The vertical value is a line index and is used directly as the first row to draw.
    const int first = verticalScrollBar()->value();
    const int x0 = kMargin - horizontalScrollBar()->value();
    const int count = static_cast<int>(table_->dText.size());
    // Stops at the end of the table or at the viewport's bottom, so the cost follows the visible
    // rows only.
    for (int i = first, y = 0; i < count && y < viewport()->height(); ++i, y += h) {
        const auto& fields = table_->dText[static_cast<std::size_t>(i)];
        if (i < table_->StartFromLine) {
            p.setPen(Qt::black);
            if (!fields.empty())
                p.drawText(QRect(x0, y, headerWidth_ + 1, h), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::fromStdString(fields[0]));
            continue;
        }
        int x = x0;
        for (std::size_t c = 0; c < fields.size(); ++c) {
            // widths_ was sized from these same data lines in setTable, so every field index has a
            // width as long as the table has not changed since.
            const int w = widths_[c];
            p.setPen(IsNumberField(fields[c], table_->DecChar) ? kNumber : kNotNumber);
            // Right alignment within the column puts the 20-pixel gap on the left of each field.
            p.drawText(QRect(x, y, w, h), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(fields[c]));
            x += w;
        }
    }
}

}  // namespace vamora::ui
