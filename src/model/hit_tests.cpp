/*
 * Tests canvas pixels against joints and members: a box around each joint centre, a distance test
 * for member lines, and window selection built from the boxes. JointHit and MemberHit scan from
 * the last index down, so the highest-numbered item wins where items overlap. SelectInWindow marks
 * the joints lying wholly inside the window, then takes the members whose two joints are both
 * marked.
 */
#include "model/hit_tests.h"

#include <algorithm>
#include <cmath>

namespace vamora {

PixelBox JointBox(Pixel c) {
    // The box is 20 by 20 pixels because right and bottom are exclusive: a centre at (50, 50)
    // covers columns 40 to 59.
    return {c.x - 10, c.y - 10, c.x + 10, c.y + 10};
}

bool PointOnMember(Pixel a, Pixel b, Pixel p) {
    // In doubles: the pixels of a deeply zoomed drawing may lie far outside the screen, where
    // integer products overflow; below 2^26 pixels every product here is still exact.
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0) return false;
    const double along =
        (static_cast<double>(p.x) - a.x) * dx + (static_cast<double>(p.y) - a.y) * dy;
    // along / len2 is the projection parameter t; a point projecting onto an end, or beyond it, is
    // not a hit.
    if (along <= 0 || along >= len2) return false;  // 0 < t < 1
    const double cross =
        (static_cast<double>(a.y) - p.y) * dx - dy * (static_cast<double>(a.x) - p.x);
    // cross is the parallelogram area, so dividing it by the length gives the perpendicular
    // distance. Example: a = (0, 0), b = (100, 0), p = (50, 5) gives along 5000 of 10000 and cross
    // -500, a distance of 5 < 8, so it is a hit.
    return std::abs(cross / std::sqrt(len2)) < 8.0;
}

int JointHit(const std::vector<PixelBox>& boxes, Pixel p) {
    for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i)
        if (boxes[static_cast<std::size_t>(i)].contains(p)) return i;
    return -1;
}

int MemberHit(const std::vector<MemberPixels>& ends, Pixel p) {
    for (int i = static_cast<int>(ends.size()) - 1; i >= 0; --i) {
        const MemberPixels& e = ends[static_cast<std::size_t>(i)];
        if (e.drawn && PointOnMember(e.a, e.b, p)) return i;
    }
    return -1;
}

WindowSelection SelectInWindow(const std::vector<PixelBox>& jointBoxes,
                               const std::vector<MemberJoints>& members, Pixel from, Pixel to) {
    const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    WindowSelection out;
    std::vector<char> inside(jointBoxes.size(), 0);
    for (std::size_t j = 0; j < jointBoxes.size(); ++j) {
        const PixelBox& b = jointBoxes[j];
        // The box's last pixel column and row are right - 1 and bottom - 1.
        if (b.left >= left && b.top >= top && b.right - 1 <= right && b.bottom - 1 <= bottom) {
            inside[j] = 1;
            out.joints.push_back(static_cast<int>(j));
        }
    }
    auto selected = [&](int j) {
        // A member end outside the joint list counts as unselected, so such a member is never
        // selected.
        return j >= 0 && j < static_cast<int>(inside.size()) && inside[static_cast<std::size_t>(j)];
    };
    for (std::size_t i = 0; i < members.size(); ++i)
        if (selected(members[i].JI) && selected(members[i].JJ))
            out.members.push_back(static_cast<int>(i));
    return out;
}

}  // namespace vamora
