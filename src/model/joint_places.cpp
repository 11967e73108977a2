/*
 * Indexes joints in a hash map from tolerance-wide grid cells to the joint indices inside them.
 * find looks at the 3 by 3 cells around a place and applies FindCvor's exact test, so the index
 * only needs each joint's cell. Callers must report every append and move through add and move.
 */
#include "model/joint_places.h"

#include <algorithm>
#include <cmath>

#include "model/joints_members.h"

namespace vamora {

namespace {

constexpr double kFarCell = 4e18;  // cells beyond this are one cell (checked exactly anyway)

}  // namespace

JointPlaces::JointPlaces(const TModel& m) {
    const auto& cvor = m.Konstrukcija.Cvor;
    cells_.reserve(cvor.size());
    for (std::size_t i = 0; i < cvor.size(); ++i)
        add(static_cast<int>(i), cvor[i].X, cvor[i].Y);
}

std::int64_t JointPlaces::cell(double v) {
    // A cell as wide as the tolerance: a joint within it of a place lies in the place's cell or
    // in a neighbour.
    const double c = std::floor(v / kSamePlace);
    // NaN fails both comparisons and lands in the lowest cell; clamping keeps the cast to int64
    // defined.
    if (!(c > -kFarCell)) return static_cast<std::int64_t>(-kFarCell);
    if (!(c < kFarCell)) return static_cast<std::int64_t>(kFarCell);
    return static_cast<std::int64_t>(c);
}

JointPlaces::Key JointPlaces::key(std::int64_t cx, std::int64_t cy) {
    // Distinct cells may share a key; find still tests each candidate's coordinates, so a shared
    // key cannot produce a wrong match.
    return static_cast<Key>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<Key>(cy);
}

int JointPlaces::find(const std::vector<TCvor>& cvor, double X, double Y) const {
    const std::int64_t cx = cell(X), cy = cell(Y);
    int best = -1;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto it = cells_.find(key(cx + dx, cy + dy));
            if (it == cells_.end()) continue;
            for (const int i : it->second) {
                const TCvor& c = cvor[static_cast<std::size_t>(i)];
                // The lowest index across all nine cells wins, matching FindCvor's first match.
                if (std::fabs(c.X - X) < kSamePlace && std::fabs(c.Y - Y) < kSamePlace &&
                    (best < 0 || i < best))
                    best = i;
            }
        }
    return best;
}

void JointPlaces::add(int i, double X, double Y) {
    cells_[key(cell(X), cell(Y))].push_back(i);
}

void JointPlaces::move(int i, double oldX, double oldY, double X, double Y) {
    const auto it = cells_.find(key(cell(oldX), cell(oldY)));
    if (it != cells_.end()) {
        auto& v = it->second;
        // Removes i from its old cell before it is added at the new place, so no joint is listed
        // twice.
        v.erase(std::remove(v.begin(), v.end(), i), v.end());
    }
    add(i, X, Y);
}

}  // namespace vamora
