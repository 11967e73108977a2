#pragma once
// The program's version as the about box and the clipboard picture show it.

namespace vamora::ui {
inline constexpr const char* kVersion = "2.8";
}  // namespace vamora::ui
