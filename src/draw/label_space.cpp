/*
 * Records the label rectangles already placed on one canvas and tells whether a new one would
 * overlap any of them. Claim runs Free and then File, while Take files a box without checking.
 * Boxes are bucketed by their whole-pixel bounds into a hash of 32-pixel cells. A check therefore
 * visits only the cells its own bounds touch, and it runs the exact separating-axis test only
 * where the bounding rectangles intersect. A box that spans several cells is filed in each of
 * them.
 */
#include "draw/label_space.h"

#include <algorithm>
#include <cmath>

namespace vamora {

namespace {

/// Cell index of pixel coordinate v (rounded towards minus infinity).
int CellOf(int v, int cell) {
    // Plain division would truncate -1 / 32 to 0. Here v = -1 and v = -32 both give cell -1, and v
    // = -33 gives -2.
    return v >= 0 ? v / cell : -((-v + cell - 1) / cell);
}

QRect Bounds(const LabelBox& box) {
    double x0 = box[0].x(), x1 = x0, y0 = box[0].y(), y1 = y0;
    for (const QPointF& p : box) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    // Floor and ceil make the rectangle contain every corner, even when the box is rotated.
    return QRect(QPoint(static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0))),
                 QPoint(static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))));
}

/// Whether the projections of a and b on the direction (dx, dy) overlap in more than a point.
bool OverlapAlong(const LabelBox& a, const LabelBox& b, double dx, double dy) {
    const auto span = [&](const LabelBox& box) {
        // Projects each corner onto (dx, dy); the minimum and maximum form the box's interval on
        // that axis.
        double lo = box[0].x() * dx + box[0].y() * dy, hi = lo;
        for (const QPointF& p : box) {
            const double v = p.x() * dx + p.y() * dy;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    const auto [alo, ahi] = span(a);
    const auto [blo, bhi] = span(b);
    // Rounding of the corners must not make edge-to-edge boxes overlap.
    const double tol = 1e-6 * (std::fabs(dx) + std::fabs(dy));
    return std::min(ahi, bhi) - std::max(alo, blo) > tol;
}

}  // namespace

// A rectangle's third and fourth edges are parallel to its first two, so the first two edges of
// each box give all four candidate axes. Any axis on which the projections do not overlap
// separates the boxes.
bool BoxesOverlap(const LabelBox& a, const LabelBox& b) {
    for (const LabelBox* box : {&a, &b})
        for (int e = 0; e < 2; ++e) {
            const QPointF d = (*box)[e + 1] - (*box)[e];
            // The normal of edge e; a box with no extent along it is a segment or a point.
            if (d.x() == 0 && d.y() == 0) continue;
            // (-dy, dx) is perpendicular to the edge vector d.
            if (!OverlapAlong(a, b, -d.y(), d.x())) return false;
        }
    return true;
}

std::uint64_t LabelSpace::Key(int cx, int cy) {
    // Casting to uint32 first keeps a negative cx from sign-extending into the lower half: cx =
    // -1, cy = 2 gives 0xFFFFFFFF00000002.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

bool LabelSpace::Free(const LabelBox& box, const QRect& bounds) const {
    const int cx0 = CellOf(bounds.left(), kCell), cx1 = CellOf(bounds.right(), kCell);
    const int cy0 = CellOf(bounds.top(), kCell), cy1 = CellOf(bounds.bottom(), kCell);
    for (int cx = cx0; cx <= cx1; ++cx)
        for (int cy = cy0; cy <= cy1; ++cy) {
            const auto it = cells_.find(Key(cx, cy));
            if (it == cells_.end()) continue;
            for (const Taken& other : it->second)
                if (other.bounds.intersects(bounds) && BoxesOverlap(other.corners, box))
                    return false;
        }
    return true;
}

void LabelSpace::File(const LabelBox& box, const QRect& bounds) {
    const int cx0 = CellOf(bounds.left(), kCell), cx1 = CellOf(bounds.right(), kCell);
    const int cy0 = CellOf(bounds.top(), kCell), cy1 = CellOf(bounds.bottom(), kCell);
    for (int cx = cx0; cx <= cx1; ++cx)
        for (int cy = cy0; cy <= cy1; ++cy)
            cells_[Key(cx, cy)].push_back({box, bounds});
}

bool LabelSpace::Claim(const LabelBox& box) {
    const QRect bounds = Bounds(box);
    if (!Free(box, bounds)) return false;
    File(box, bounds);
    return true;
}

// A box taken this way still blocks every later Claim that would overlap it.
void LabelSpace::Take(const LabelBox& box) {
    File(box, Bounds(box));
}

}  // namespace vamora
