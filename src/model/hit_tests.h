#pragma once
// Which joint or member lies under a pixel of the drawing, and what a selection window holds.
// Everything is in whole canvas pixels, as the last drawing placed the joints and members, so
// the window can test a click without drawing anything.

#include <vector>

namespace vamora {

struct Pixel {
    int x = 0, y = 0;
};

/// A joint's box on the canvas: left and top inside, right and bottom outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(Pixel p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

/// The box a joint drawn at `centre` answers to: 10 pixels each way.
PixelBox JointBox(Pixel centre);

/// Whether `p` hits the member drawn from `a` to `b`: closer than 8 pixels to its line and
/// strictly between its ends (measured along the line). A member drawn as a point is never hit.
bool PointOnMember(Pixel a, Pixel b, Pixel p);

/// The highest-numbered joint whose box holds `p`, or -1.
int JointHit(const std::vector<PixelBox>& boxes, Pixel p);

/// The highest-numbered member hit at `p`, or -1. `ends[i]` are member i's end pixels.
struct MemberPixels {
    Pixel a, b;
    bool drawn = true;  // false: its joints were not drawn (never hit)
};
int MemberHit(const std::vector<MemberPixels>& ends, Pixel p);

/// What a selection window from `from` to `to` (any two opposite corners, edges included)
/// selects: the joints whose boxes lie wholly inside it, and the members whose two joints are
/// both among them.
struct WindowSelection {
    std::vector<int> joints, members;
};
struct MemberJoints {
    int JI = -1, JJ = -1;
};
WindowSelection SelectInWindow(const std::vector<PixelBox>& jointBoxes,
                               const std::vector<MemberJoints>& members, Pixel from, Pixel to);

}  // namespace vamora
