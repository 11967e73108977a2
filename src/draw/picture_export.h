#pragma once
// Pictures of the drawing outside the window: a raster image, and the bytes of PNG, SVG or PDF
// files.
// They are drawn like the clipboard picture: print mode, symbol unit 1, white background, each
// with its own frame (the screen's stays as it was).

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/draw_structure.h"

namespace vamora {

/// The picture as an ARGB image of W x H logical pixels at the given device-pixel ratio.
/// `dynamicPoints` as in DrawParams.
QImage RenderImage(const TModel& model, const TCrtez& crtez, int W, int H,
                   double devicePixelRatio = 1.0, const TTacke* dynamicPoints = nullptr);

/// The bytes of the picture file for `path`; the format follows the extension (.png, .svg,
/// .pdf). Returns false with a one-line reason in `error`.
bool EncodePicture(const std::string& path, const TModel& model, const TCrtez& crtez, int W, int H,
                   std::vector<std::uint8_t>& bytes, std::string& error,
                   const TTacke* dynamicPoints = nullptr);

}  // namespace vamora
