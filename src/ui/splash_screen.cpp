/*
 * Builds the start-up splash: a pixmap of 420 x 240 logical pixels, scaled by the primary screen's
 * pixel ratio and filled with one colour. The emblem icon, the name and a version line are painted
 * on it, and it is wrapped in a QSplashScreen that the caller owns.
 */
#include "ui/splash_screen.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>

#include "ui/version.h"

namespace vamora::ui {

std::unique_ptr<QSplashScreen> MakeSplash() {
    // Without a primary screen the ratio falls back to 1.
    const double dpr = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->devicePixelRatio()
                           : 1.0;
    // The pixmap is sized in device pixels and then tagged with the ratio, so the drawing below
    // still uses 420 x 240 logical coordinates. On a 2x screen the pixmap is 840 x 480.
    QPixmap picture(QSize(420, 240) * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(QColor(29, 53, 87));
    {
        // Scoped so the painter ends before the pixmap is copied into the splash.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QIcon(QStringLiteral(":/icons/vamora.svg")).paint(&p, QRect(30, 60, 120, 120));
        p.setPen(QColor(241, 250, 238));
        QFont title = p.font();
        title.setPixelSize(44);
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRect(170, 70, 240, 60), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Vamora"));
        QFont small = p.font();
        small.setPixelSize(14);
        small.setBold(false);
        p.setFont(small);
        p.drawText(QRect(172, 130, 240, 50), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Plane frame analysis\nversion %1").arg(QLatin1String(kVersion)));
    }
    return std::make_unique<QSplashScreen>(picture);
}

}  // namespace vamora::ui
