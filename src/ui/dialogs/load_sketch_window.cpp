/*
 * Draws a small frameless tool window showing a schematic of the load quantities for the dialog's
 * active page. setPicture stores a name and repaints; paintEvent chooses the drawing by the name's
 * prefix: KONC_ for a point load in local or global axes, KOORD_ with a direction 0 to 5 for a
 * distributed load, TEMPERATURA for temperature, and only the background and frame for any other
 * name. The left button drags the window by its body, and Escape or the x button closes it. The
 * window deletes itself on close and keeps its position in the settings store between openings.
 */
#include "ui/dialogs/load_sketch_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <cmath>

namespace vamora::ui {

namespace {

constexpr int kStrip = 18;  // height of the strip with the close button
const QColor kCream(255, 251, 222);
const QColor kFrame(200, 0, 0);
const QColor kLoad(0, 0, 200);

// Adds a filled head at `to`, 7 px long and 6 px wide, in the pen colour. A line shorter than 1 px
// gets no head, which also avoids dividing by a zero length.
void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 7 * u + 3 * n);
    head.lineTo(to - 7 * u - 3 * n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void text(QPainter& p, QPointF at, const QString& s) {
    p.drawText(at, s);
}

/// The member from joint i to joint j, drawn level (`slope` 0) or rising to the right, and its
/// end points.
std::pair<QPointF, QPointF> member(QPainter& p, double slope) {
    // Joint i sits at (30, 85), and j is 160 px to the right and `slope` px higher because screen
    // y grows downward; e.g. slope 30 puts j at (190, 55).
    const QPointF i(30, 85), j(190, 85 - slope);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(i, j);
    // The white brush fills the joint circles over the line ends.
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(i, 3, 3);
    p.drawEllipse(j, 3, 3);
    text(p, i + QPointF(-12, 16), QStringLiteral("i"));
    text(p, j + QPointF(6, 16), QStringLiteral("j"));
    return {i, j};
}

// Only the x of `from` and `to` is used: a horizontal line at height y with end ticks and the
// label centred above it.
void dimension(QPainter& p, QPointF from, QPointF to, double y, const QString& label) {
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(QPointF(from.x(), y), QPointF(to.x(), y));
    p.drawLine(QPointF(from.x(), y - 3), QPointF(from.x(), y + 3));
    p.drawLine(QPointF(to.x(), y - 3), QPointF(to.x(), y + 3));
    text(p, QPointF((from.x() + to.x()) / 2 - 3, y - 3), label);
}

void pointSketch(QPainter& p, bool global) {
    const auto [i, j] = member(p, 30);
    // The load point sits at 55% along the member; e.g. with i (30, 85) and j (190, 55) it is
    // (118, 68.5).
    const QPointF at = i + 0.55 * (j - i);
    p.setPen(QPen(kLoad, 1.5));
    // Screen y points down: the axis +90 degrees from x is (x.y, -x.x) on the screen.
    QPointF ux(1, 0);
    if (!global) {
        const QPointF d = j - i;
        // Local axes follow the member: for d = (160, -30) the length is about 162.8, so ux is
        // about (0.983, -0.184).
        ux = d / std::hypot(d.x(), d.y());
    }
    // For global axes ux is (1, 0), so uy is (0, -1), straight up on the screen.
    const QPointF uy(ux.y(), -ux.x());
    // Each arrow ends at the load point and starts 34 px back along its axis.
    arrow(p, at - 34 * ux, at);
    arrow(p, at - 34 * uy, at);
    text(p, at - 40 * ux + QPointF(-8, 4), QStringLiteral("X"));
    text(p, at - 40 * uy + QPointF(-3, -2), QStringLiteral("Y"));
    // Qt arc angles are in 1/16 degree, so this draws 200 degrees starting at 30 degrees.
    p.drawArc(QRectF(at.x() - 12, at.y() - 12, 24, 24), 30 * 16, 200 * 16);
    text(p, at + QPointF(12, -10), QStringLiteral("M"));
    dimension(p, i, at, 108, QStringLiteral("a"));
    text(p, QPointF(6, 14), global ? QStringLiteral("Global axes") : QStringLiteral("Local axes"));
}

void distributedSketch(QPainter& p, int direction) {
    // The index order matches the dialog's distributed combo.
    const bool projected = direction >= 4;
    const auto [i, j] = member(p, 30);
    // The load spans 20% to 85% of the member.
    const QPointF a = i + 0.2 * (j - i), b = i + 0.85 * (j - i);
    const QPointF d = j - i;
    const double len = std::hypot(d.x(), d.y());
    const QPointF ux = d / len, uy(ux.y(), -ux.x());  // screen y points down
    // Direction of the load on the screen (y up is screen -y).
    QPointF dir;
    // dir is where the arrows point. Local Y uses -uy and global Y points down the screen, so
    // those arrows stand above the member and press onto it; 3 and 5 share the default.
    switch (direction) {
        case 0:
            dir = ux;
            break;
        case 1:
            dir = -uy;
            break;
        case 2:
        case 4:
            dir = QPointF(1, 0);
            break;
        default:
            dir = QPointF(0, 1);
            break;
    }
    p.setPen(QPen(kLoad, 1.2));
    // Six arrows grow linearly from h1 = 18 at a to h2 = 34 at b; e.g. k = 2 gives t = 0.4 and a
    // length of 24.4.
    const double h1 = 18, h2 = 34;
    for (int k = 0; k <= 5; ++k) {
        const double t = k / 5.0;
        const QPointF at = a + t * (b - a);
        const double h = h1 + t * (h2 - h1);
        arrow(p, at - h * dir, at);
    }
    p.drawLine(a - h1 * dir, b - h2 * dir);
    text(p, a - h1 * dir + QPointF(-16, 0), QStringLiteral("p1"));
    text(p, b - h2 * dir + QPointF(4, 0), QStringLiteral("p2"));
    // Projected loads dimension only the loaded length b-a, vertically at x 205 for direction 4
    // and horizontally for 5; the other directions dimension a and b from joint i.
    if (projected) {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        if (direction == 4) {
            p.drawLine(QPointF(205, a.y()), QPointF(205, b.y()));
            text(p, QPointF(196, (a.y() + b.y()) / 2), QStringLiteral("b-a"));
        } else {
            dimension(p, a, b, 108, QStringLiteral("b-a"));
        }
    } else {
        dimension(p, i, a, 108, QStringLiteral("a"));
        dimension(p, i, b, 100, QStringLiteral("b"));
    }
    static const char* const names[6] = {"Local X",
                                         "Local Y",
                                         "Global X",
                                         "Global Y",
                                         "Global X (projection)",
                                         "Global Y (projection)"};
    p.setPen(Qt::black);
    // direction lies within 0..5 here because paintEvent checks it before calling.
    text(p, QPointF(6, 14), QString::fromLatin1(names[direction]));
}

void temperatureSketch(QPainter& p) {
    member(p, 0);
    p.setPen(QPen(kLoad, 1));
    text(p, QPointF(70, 60), QStringLiteral("to, dt/h"));
    p.drawLine(QPointF(40, 70), QPointF(165, 70));
    p.drawLine(QPointF(40, 100), QPointF(165, 100));
    text(p, QPointF(170, 74), QStringLiteral("t1"));
    text(p, QPointF(170, 104), QStringLiteral("t2"));
    text(p, QPointF(6, 14), QStringLiteral("to = (t1+t2)/2,  dt = t2-t1"));
}

}  // namespace

LoadSketchWindow::LoadSketchWindow(SettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      settings_(settings) {
    setObjectName(QStringLiteral("TfrmPrikazOpt"));
    setWindowTitle(tr("Load sketch"));
    setAccessibleName(windowTitle());
    // Leaves a 2 px border around the picture area and a strip of kStrip height on top for the
    // close button.
    setFixedSize(kPictureWidth + 4, kPictureHeight + kStrip + 4);
    setCursor(Qt::OpenHandCursor);
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btnZatvori"));
    button->setText(QStringLiteral("x"));
    button->setAccessibleName(tr("Close"));
    button->setToolTip(tr("Close"));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Places the button in the top-right corner of the strip.
    button->setGeometry(width() - kStrip - 2, 2, kStrip, kStrip);
    connect(button, &QToolButton::clicked, this, &QWidget::close);
    close_ = button;
    // Closing deletes the window and runs the destructor, which saves the position; the dialog's
    // QPointer then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    // The saved position is used only when both keys are present.
    const auto left = settings_.readInt("LoadSketchLeft");
    const auto top = settings_.readInt("LoadSketchTop");
    if (left && top) move(*left, *top);
}

LoadSketchWindow::~LoadSketchWindow() {
    settings_.writeInt("LoadSketchLeft", x());
    settings_.writeInt("LoadSketchTop", y());
}

void LoadSketchWindow::setPicture(const QString& name) {
    picture_ = name;
    update();
}

void LoadSketchWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Paints the background and red frame first, then moves the origin below the strip and clips
    // to the picture area, so the sketches draw in picture coordinates.
    p.fillRect(rect(), kCream);
    p.setPen(QPen(kFrame, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(2, kStrip + 2);
    p.setClipRect(QRect(0, 0, kPictureWidth, kPictureHeight));
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    if (picture_.startsWith(QLatin1String("KONC_"))) {
        // The point picture uses global axes when the name ends in 1, as in KONC_1.
        pointSketch(p, picture_.endsWith(QLatin1Char('1')));
    } else if (picture_.startsWith(QLatin1String("KOORD_"))) {
        // mid(6) skips "KOORD_". toInt returns 0 for text that is not a number, and the range
        // check keeps the index within the names table.
        const int d = picture_.mid(6).toInt();
        if (d >= 0 && d <= 5) distributedSketch(p, d);
    } else if (picture_ == QLatin1String("TEMPERATURA")) {
        temperatureSketch(p);
    }
}

void LoadSketchWindow::mousePressEvent(QMouseEvent* event) {
    // grip_ is the press point in window coordinates.
    if (event->button() == Qt::LeftButton) grip_ = event->position().toPoint();
}

void LoadSketchWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moving to the global cursor position minus grip_ keeps the pressed point under the cursor.
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grip_);
}

void LoadSketchWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, which also deletes it.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vamora::ui
