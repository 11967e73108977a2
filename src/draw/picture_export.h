#pragma once
// Pictures of the drawing outside the window: a raster image, and files in PNG, SVG or PDF.
// They are drawn like the clipboard picture: print mode, symbol unit 1, white background.

#include <QImage>
#include <string>

#include "draw/draw_structure.h"

namespace vamora {

/// The picture as an ARGB image of W x H logical pixels at the given device-pixel ratio.
QImage RenderImage(TModel& model, TCrtez& crtez, int W, int H, double devicePixelRatio = 1.0);

/// Writes the picture to `path`; the format follows the extension (.png, .svg, .pdf).
/// Returns false with a one-line reason in `error`.
bool WritePicture(const std::string& path, TModel& model, TCrtez& crtez, int W, int H,
                  std::string& error);

}  // namespace vamora
