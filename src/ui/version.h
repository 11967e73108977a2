#pragma once
// The program's version as the about box and the clipboard picture show it.

namespace vamora::ui {
inline constexpr const char* kVersion = "2.8";
/// The licence line of the about box (one place to change when the project settles it).
inline constexpr const char* kLicence =
    "Licence: distributed under the terms of the licence file that accompanies this copy.";
}  // namespace vamora::ui
