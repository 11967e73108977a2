#pragma once
// "Copy Screen To ClipBoard": the shown picture at 800 x 600 in print mode with a caption and a
// footer, as PNG and SVG on the clipboard.

#include <QMimeData>
#include <QString>

#include "draw/view.h"
#include "model/model.h"

namespace vamora::ui {

inline constexpr int kScreenPictureWidth = 800;
inline constexpr int kScreenPictureHeight = 600;

/// The caption of the picture: which picture, for which load case, result set or mode, and
/// the unit system.
QString PictureCaption(const TCrtez& view, int jedinice, const QString& loadCase,
                       const QString& result, bool dynamic, const QString& time,
                       const QString& mode);
/// The footer under the caption.
QString PictureFooter();

/// Draws the picture with caption and footer on a painter of 800 x 600.
void PaintScreenPicture(QPainter& painter, const TModel& model, const TCrtez& view,
                        const QString& caption);

/// Clipboard data holding the picture as "image/png" (and an image) and "image/svg+xml".
QMimeData* ScreenPictureMimeData(const TModel& model, const TCrtez& view, const QString& caption);

}  // namespace vamora::ui
