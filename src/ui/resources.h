#pragma once
// The program's compiled-in resources (icons, help pages) live in a static library; a program
// or test that links it calls this once before using them.

namespace vamora::ui {
void InitResources();
}  // namespace vamora::ui
