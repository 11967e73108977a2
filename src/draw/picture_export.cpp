/*
 * Renders a view of the model off screen. RenderImage paints into a white QImage. EncodePicture
 * picks PNG, SVG or PDF from the path's extension and encodes into a memory buffer, copying the
 * result into the caller's byte vector only on success. All three formats call DrawStructure with
 * the same print-mode parameters, so pictures of one view match. The path is only read for its
 * suffix; no file is opened.
 */
#include "draw/picture_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace vamora {

namespace {

// With margin factor 1 and symbol unit 1, DrawStructure leaves a 100-pixel margin in each picture.
DrawParams PictureParams(int W, int H, const TTacke* dynamicPoints) {
    DrawParams p;
    p.W = W;
    p.H = H;
    p.print = true;
    p.symbolUnit = 1;
    p.marginFactor = 1;
    p.dynamicPoints = dynamicPoints;
    return p;
}

}  // namespace

QImage RenderImage(const TModel& model, const TCrtez& crtez, int W, int H, double dpr,
                   const TTacke* dynamicPoints) {
    // !(dpr > 0) is also true for NaN, which therefore falls back to 1 as well.
    if (!(dpr > 0)) dpr = 1.0;
    // For W = 800 and dpr 2 the image is 1600 pixels wide, but its device-pixel ratio makes
    // DrawStructure still see 800 logical pixels.
    QImage image(qRound(W * dpr), qRound(H * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawStructure(painter, model, crtez, PictureParams(W, H, dynamicPoints));
    painter.end();
    return image;
}

bool EncodePicture(const std::string& path, const TModel& model, const TCrtez& crtez, int W, int H,
                   std::vector<std::uint8_t>& bytes, std::string& error,
                   const TTacke* dynamicPoints) {
    // Lowercasing lets ".PNG" and ".png" select the same format.
    const QString ext = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    QByteArray data;
    QBuffer file(&data);
    file.open(QIODevice::WriteOnly);
    // The encoded picture is handed over only when it is complete.
    auto done = [&] {
        file.close();
        bytes.assign(data.begin(), data.end());
        return true;
    };
    // This check comes before any drawing; on failure `bytes` is left as it was.
    if (W <= 0 || H <= 0) {
        error = "picture size must be positive";
        return false;
    }
    if (ext == QLatin1String("png")) {
        if (!RenderImage(model, crtez, W, H, 1.0, dynamicPoints).save(&file, "PNG")) {
            error = "cannot encode " + path;
            return false;
        }
        return done();
    }
    if (ext == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(W, H));
        svg.setViewBox(QRect(0, 0, W, H));
        svg.setResolution(96);  // CSS pixels: the picture shows at W x H
        svg.setTitle(QStringLiteral("Vamora"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            error = "cannot encode " + path;
            return false;
        }
        // The white rectangle goes in first, under the drawing, giving the picture the same white
        // ground as the PNG.
        painter.fillRect(QRect(0, 0, W, H), Qt::white);
        DrawStructure(painter, model, crtez, PictureParams(W, H, dynamicPoints));
        painter.end();
        return done();
    }
    if (ext == QLatin1String("pdf")) {
        // With 72 dpi and a page size in points, one painter unit is one point, so the W x H
        // drawing fills the page exactly.
        QPdfWriter pdf(&file);
        pdf.setResolution(72);  // one device pixel per point: the page is W x H points
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(W, H), QPageSize::Point),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setCreator(QStringLiteral("Vamora"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = "cannot encode " + path;
            return false;
        }
        DrawStructure(painter, model, crtez, PictureParams(W, H, dynamicPoints));
        painter.end();
        return done();
    }
    // Any other suffix, including none, ends here, and the error names it.
    error = "unknown picture format '" + ext.toStdString() + "' (use .png, .svg or .pdf)";
    return false;
}

}  // namespace vamora
