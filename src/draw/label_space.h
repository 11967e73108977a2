#pragma once
// The canvas space taken by the labels of one drawing, so that a label that would land on
// another can be left out. Labels are claimed in drawing order; the first one drawn keeps its
// place.

#include <QPointF>
#include <QRect>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vamora {

/// A label's box on the canvas: the corners of its text rectangle, in order round it (the
/// rectangle may be turned by any angle).
using LabelBox = std::array<QPointF, 4>;

class LabelSpace {
public:
    /// Records `box` as taken when it overlaps no box taken before and returns true; otherwise
    /// returns false and records nothing. Boxes that only touch along an edge do not overlap.
    bool Claim(const LabelBox& box);
    /// Records `box` as taken whether or not it overlaps another.
    void Take(const LabelBox& box);

private:
    struct Taken {
        LabelBox corners;
        QRect bounds;  // whole pixels around the corners, for the cells
    };
    // Boxes are filed under every square cell of kCell pixels their bounds cover, so a claim
    // compares only with the few boxes nearby.
    static constexpr int kCell = 32;
    static std::uint64_t Key(int cx, int cy);
    bool Free(const LabelBox& box, const QRect& bounds) const;
    void File(const LabelBox& box, const QRect& bounds);

    std::unordered_map<std::uint64_t, std::vector<Taken>> cells_;
};

/// Whether two rectangles, each given by its corners in order, overlap in an area (separating
/// axis test on the four edge directions).
bool BoxesOverlap(const LabelBox& a, const LabelBox& b);

}  // namespace vamora
