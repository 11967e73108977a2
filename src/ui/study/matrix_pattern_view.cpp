/*
 * Draws the pattern of the session's system stiffness matrix at zoom_ pixels per equation. refresh
 * fixes the widget to the matrix size so that an enclosing scroll area scrolls it, and every zoom
 * change goes through setZoom, which clamps, resizes and emits zoomChanged. paintEvent walks only
 * the stored profile of the assembled matrix that falls within the exposed rectangle, mirroring
 * the lower half into the upper half in lighter tones. The selected member's cells are then
 * painted over through cellColour, and a dashed square marks the free block.
 */
#include "ui/study/matrix_pattern_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/study_session.h"
#include "ui/study/study_tables.h"

namespace vamora::ui {

namespace {

// Zoom is measured in pixels per equation; each step multiplies or divides it by 1.25.
constexpr double kMinZoom = 0.05, kMaxZoom = 64, kZoomStep = 1.25;
const QColor kFreeValue(30, 60, 200), kFixedValue(70, 70, 70);
const QColor kProfileZero(255, 244, 200), kEmpty(Qt::white), kPlacementValue(0, 140, 90);

}  // namespace

MatrixPatternView::MatrixPatternView(const StudySession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("pbMatrixPattern"));
    setAccessibleName(tr("Pattern of the system stiffness matrix"));
    setToolTip(tr("Pattern of the system stiffness matrix; Ctrl + wheel zooms"));
    refresh();
}

// Clamped to 0.05..64, so fitting a very small or very large matrix still gives a usable size.
void MatrixPatternView::setZoom(double pixelsPerEquation) {
    zoom_ = std::clamp(pixelsPerEquation, kMinZoom, kMaxZoom);
    refresh();
    emit zoomChanged(zoom_);
}

void MatrixPatternView::zoomIn() {
    setZoom(zoom_ * kZoomStep);
}

void MatrixPatternView::zoomOut() {
    setZoom(zoom_ / kZoomStep);
}

// Example: 200 equations in a side of 400 give 2 pixels per equation. Sides under 40 are raised to
// 40, and an empty matrix counts as one equation.
void MatrixPatternView::fitTo(int side) {
    const int n = std::max(1, static_cast<int>(session_.equationCount()));
    setZoom(static_cast<double>(std::max(side, 40)) / n);
}

void MatrixPatternView::refresh() {
    // Example: zoom 2 with 200 equations gives 401 x 401, one pixel more than at(n) so that the
    // outer border drawn at 400 stays inside.
    const int side = static_cast<int>(std::ceil(zoom_ * session_.equationCount())) + 1;
    setFixedSize(side, side);
    update();
}

// Colour of one cell read from lower-triangle storage, where (r, c) is looked up as (hi, lo). A
// non-zero value gets kFreeValue when hi is a free equation and kFixedValue otherwise. A zero
// inside the profile gets kProfileZero, and a cell outside the profile stays kEmpty.
QColor MatrixPatternView::cellColour(int r, int c) const {
    const int n = session_.equationCount();
    // Cells outside the matrix give an invalid QColor.
    if (r < 0 || c < 0 || r >= n || c >= n) return {};
    const auto code = session_.memberCode(session_.selected());
    const auto in = [&code](int e) { return std::find(code.begin(), code.end(), e) != code.end(); };
    const int lo = std::min(r, c), hi = std::max(r, c);
    const bool free = hi < session_.freeCount();
    QColor colour = kEmpty;
    if (session_.systemMatrix(hi, lo) != 0)
        colour = free ? kFreeValue : kFixedValue;
    else if (lo >= session_.profileFirst(hi))
        colour = kProfileZero;
    // The member's placement: its coefficients dark green, the rest of its cells pale green.
    if (in(r) && in(c))
        return colour == kEmpty || colour == kProfileZero ? kPlacementColour : kPlacementValue;
    if (r < c && colour != kEmpty) colour = colour.lighter(135);  // the mirrored upper half
    return colour;
}

void MatrixPatternView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect clip = event->rect();
    p.fillRect(clip, kEmpty);
    const int n = session_.equationCount();
    if (n == 0) return;
    const auto at = [this](int e) { return static_cast<int>(std::floor(e * zoom_)); };
    // The visible rows and columns from the exposed rectangle, padded by one and clamped to
    // 0..n-1. Example: zoom 4 and a clip from y 10 to 49 give rows 2 to 13.
    const int r0 = std::clamp(static_cast<int>(clip.top() / zoom_), 0, n - 1);
    const int r1 = std::clamp(static_cast<int>(clip.bottom() / zoom_) + 1, 0, n - 1);
    const int c0 = std::clamp(static_cast<int>(clip.left() / zoom_), 0, n - 1);
    const int c1 = std::clamp(static_cast<int>(clip.right() / zoom_) + 1, 0, n - 1);
    // Only the profile is walked, so a large matrix at a small zoom paints quickly: row r holds
    // columns first..r, and its mirror is column r from row first to row r.
    const auto cell = [&at](int r, int c) {
        // Equation e starts at floor(e * zoom), and a cell ends one pixel before the next one but
        // is at least one pixel wide. Below zoom 1, several equations therefore share a pixel.
        return QRect(QPoint(at(c), at(r)),
                     QPoint(std::max(at(c + 1) - 1, at(c)), std::max(at(r + 1) - 1, at(r))));
    };
    const AssembledMatrix& K = session_.work().K;
    const int nFree = session_.freeCount();
    // The loop also ends at K.Rows(), so rows missing from K are never read.
    for (int r = 0; r < n && r < K.Rows(); ++r) {
        // A row is walked when it lies among the visible rows (its lower-half cells) or among the
        // visible columns (its mirrored upper-half cells).
        const bool row = r >= r0 && r <= r1, column = r >= c0 && r <= c1;
        if (!row && !column) continue;
        const int first = session_.profileFirst(r);
        if (first < r) {
            // The profile span from first to r - 1 is filled as one rectangle, and the stored
            // values are painted over it next.
            if (row) p.fillRect(cell(r, first).united(cell(r, r - 1)), kProfileZero);
            if (column)
                p.fillRect(cell(first, r).united(cell(r - 1, r)), kProfileZero.lighter(135));
        }
        const QColor value = r < nFree ? kFreeValue : kFixedValue;
        for (std::size_t k = K.RowBegin(r); k < K.RowEnd(r); ++k) {
            // Zeros stored explicitly inside the profile keep the profile colour.
            if (K.Value(k) == 0.0L) continue;
            const int c = K.Column(k);
            if (row) p.fillRect(cell(r, c), value);
            // The diagonal is drawn once, not mirrored.
            if (column && c != r) p.fillRect(cell(c, r), value.lighter(135));
        }
    }
    // Painted last so the selected member's placement sits on top; negative entries in its code
    // are skipped.
    const auto code = session_.memberCode(session_.selected());
    for (std::int32_t r : code)
        for (std::int32_t c : code)
            if (r >= 0 && c >= 0) p.fillRect(cell(r, c), cellColour(r, c));
    // Borders are drawn over the visible range only from 6 pixels per equation upward.
    if (zoom_ >= 6) {
        // Cell borders once a cell is big enough to see one.
        p.setPen(QColor(220, 220, 220));
        for (int e = std::min(r0, c0); e <= std::max(r1, c1) + 1; ++e) {
            p.drawLine(at(e), at(r0), at(e), at(r1 + 1));
            p.drawLine(at(c0), at(e), at(c1 + 1), at(e));
        }
    }
    // The free block, which the factorisation works on.
    const int f = at(session_.freeCount());
    // The dashed square's side is at(freeCount()), so it covers exactly the free equations.
    p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
    p.drawRect(0, 0, f, f);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, at(n), at(n));
}

void MatrixPatternView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();  // the scroll area scrolls
        return;
    }
    // One zoom step per event whatever the delta; a purely horizontal wheel changes nothing but is
    // still accepted.
    if (event->angleDelta().y() > 0)
        zoomIn();
    else if (event->angleDelta().y() < 0)
        zoomOut();
    event->accept();
}

}  // namespace vamora::ui
