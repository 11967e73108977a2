#pragma once
// The program's version as the about box and the clipboard picture show it.

namespace vamora::ui {
inline constexpr const char* kVersion = "2.8";
/// The licence lines of the about box; the full terms are in the file LICENSE at the top of
/// the sources.
inline constexpr const char* kLicence =
    "Copyright (c) 2026 the Vamora developers. All rights reserved.\n"
    "Use of this copy is governed by the file LICENSE that comes with it. Qt is used under the "
    "GNU LGPL version 3, Eigen under the MPL 2.0.";
}  // namespace vamora::ui
