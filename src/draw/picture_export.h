#pragma once
// Pictures of the drawing outside the window: a raster image, and the bytes of PNG, SVG or PDF
// files.
// They are drawn like the clipboard picture: print mode, symbol unit 1, white background.

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/draw_structure.h"

namespace vamora {

/// The picture as an ARGB image of W x H logical pixels at the given device-pixel ratio.
QImage RenderImage(TModel& model, TCrtez& crtez, int W, int H, double devicePixelRatio = 1.0);

/// The bytes of the picture file for `path`; the format follows the extension (.png, .svg,
/// .pdf). Returns false with a one-line reason in `error`.
bool EncodePicture(const std::string& path, TModel& model, TCrtez& crtez, int W, int H,
                   std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace vamora
