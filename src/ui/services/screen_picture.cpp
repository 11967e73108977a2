/*
 * Renders the current drawing at a fixed 800 x 600 for the clipboard. PictureCaption picks the
 * text for the diagram being shown. PaintScreenPicture draws the picture through PaintPicture and
 * then adds two text lines at the bottom. ScreenPictureMimeData paints that same picture twice,
 * once into an image encoded as PNG and once into an SVG generator, and packs both into one
 * QMimeData.
 */
#include "ui/services/screen_picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "model/units.h"
#include "ui/version.h"
#include "ui/view/draw_adapter.h"

namespace vamora::ui {

// Force, deformation and reaction pictures name the result combination and, when dynamic, the
// time. The mode picture shows only the mode text, and any other index falls back to the structure
// with its load case. A unit index outside 0..3 leaves an empty name after "Units: ".
QString PictureCaption(const TCrtez& view, int jedinice, const QString& loadCase,
                       const QString& result, bool dynamic, const QString& time,
                       const QString& mode) {
    const QString units =
        QStringLiteral(", Units: ") +
        (jedinice >= 0 && jedinice < 4 ? QString::fromLatin1(kUnitNames[jedinice]) : QString());
    // Example: a static moment diagram for result "2" gives "Moment Diagram, Comb: 2, Units: "
    // followed by the unit name.
    const QString t = dynamic ? QStringLiteral(", Time: ") + time + units : units;
    switch (view.IndexCrteza) {
        case icMomenat:
            return QStringLiteral("Moment Diagram, Comb: ") + result + t;
        case icTransSila:
            return QStringLiteral("Shear Force Diagram, Comb: ") + result + t;
        case icNormSila:
            return QStringLiteral("Axial Force Diagram, Comb: ") + result + t;
        case icDefLinija:
            return QStringLiteral("Deformed shape, Comb: ") + result + t;
        case icMod:
            return mode;
        case icReakcije:
            return QStringLiteral("Reactions, Comb: ") + result + t;
        default:
            return QStringLiteral("Structure, Load Case: ") + loadCase + units;
    }
}

QString PictureFooter() {
    return QStringLiteral("Vamora %1 - linear-elastic analysis of plane frames")
        .arg(QString::fromLatin1(kVersion));
}

void PaintScreenPicture(QPainter& painter, const TModel& model, const TCrtez& view,
                        const QString& caption) {
    // The picture is drawn first so that the caption and footer lie on top of it.
    PaintPicture(painter, model, view, kScreenPictureWidth, kScreenPictureHeight);
    painter.save();
    QFont font(QString::fromStdString(view.FontFamily));
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The height is measured for the painter's own device, so the image and the 96-dpi SVG each
    // use their own metrics.
    const int h = QFontMetrics(font, painter.device()).height();
    const int base = kScreenPictureHeight - 10;
    // Top-left corners of the two lines at (10, 590 - 2h) and (10, 590 - h).
    painter.drawText(QRect(10, base - 2 * h, kScreenPictureWidth - 20, h), Qt::AlignLeft, caption);
    painter.drawText(QRect(10, base - h, kScreenPictureWidth - 20, h), Qt::AlignLeft,
                     PictureFooter());
    // save and restore keep the font, pen and background changes from leaking into the caller's
    // painter.
    painter.restore();
}

QMimeData* ScreenPictureMimeData(const TModel& model, const TCrtez& view, const QString& caption) {
    // Returned as a raw pointer; the caller owns it, for example by handing it to
    // QClipboard::setMimeData.
    auto* data = new QMimeData;
    QImage image(kScreenPictureWidth, kScreenPictureHeight, QImage::Format_ARGB32_Premultiplied);
    {
        // Scoped so the painter ends before the image is encoded.
        QPainter painter(&image);
        PaintScreenPicture(painter, model, view, caption);
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // Both a raw "image/png" entry and setImageData are filled, so a receiver asking in either way
    // finds a bitmap.
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image);

    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kScreenPictureWidth, kScreenPictureHeight));
        generator.setViewBox(QRect(0, 0, kScreenPictureWidth, kScreenPictureHeight));
        generator.setResolution(96);
        generator.setTitle(caption);
        // The painter ends at the closing brace, before svg is read, so the generator has finished
        // its output by then.
        QPainter painter(&generator);
        PaintScreenPicture(painter, model, view, caption);
    }
    data->setData(QStringLiteral("image/svg+xml"), svg);
    return data;
}

}  // namespace vamora::ui
