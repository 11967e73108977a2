#pragma once
// The start-up picture shown while the window is being built.

#include <QSplashScreen>
#include <memory>

namespace vamora::ui {

/// A borderless splash with the program's emblem, name and version.
std::unique_ptr<QSplashScreen> MakeSplash();

}  // namespace vamora::ui
