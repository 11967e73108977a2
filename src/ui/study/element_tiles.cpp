/*
 * Scrollable column of member tiles for the study window. first_ is the first member shown and
 * numOfMembToDraw is how many tiles fit between the strips; every paint, hit test and key handler
 * reads these against session_.memberCount(). All scrolling except scrollToTop goes through
 * scrollBy, which clamps. Each tile draws a one-member copy of the model made by MemberAlone,
 * coloured by the session's selection and processing state. Press, move and release together tell
 * a drag from a click, and clicks and Page keys only emit memberClicked, so the selection itself
 * is left to the listener.
 */
#include "ui/study/element_tiles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "analysis/study_session.h"
#include "draw/draw_structure.h"
#include "report/study_text.h"
#include "ui/study/study_tables.h"

namespace vamora::ui {

namespace {

// Fill of members already processed.
const QColor kProcessed(119, 119, 119);

/// Member i alone with its two joints (as joints 0 and 1), for the tile's drawing.
TModel MemberAlone(const TModel& m, int i) {
    // The copied joints lose their attached loads and masses; the rest of each joint is carried
    // over.
    TModel one;
    one.Konstrukcija = TKonstrukcija{};
    one.TipStapa = m.TipStapa;
    // The end joints are copied in the order JI, JJ and become joints 0 and 1, so the new member
    // runs from 0 to 1 with the original type and connection index.
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(i)];
    for (int j : {s.JI, s.JJ}) {
        TCvor c = m.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        c.PridruzenoOpterecenje.clear();
        c.PridruzeneMase.clear();
        one.Konstrukcija.Cvor.push_back(std::move(c));
    }
    one.Konstrukcija.Stap.emplace_back(0, 1, s.BrTipaStapa, s.IndexVeza);
    SyncCounters(one);
    return one;
}

}  // namespace

ElementTiles::ElementTiles(const StudySession& session, const TCrtez& view, QWidget* parent)
    : QWidget(parent), session_(session), view_(view) {
    setObjectName(QStringLiteral("pbElements"));
    setAccessibleName(tr("Elements"));
    setFocusPolicy(Qt::StrongFocus);
    // The minimum height fits one tile and both strips: 150 + 2 * 40 = 230.
    setMinimumSize(240, kTile + 2 * kStrip);
    view_.Mreza = false;
    view_.IndexCrteza = icKonstr;
    view_.crtPrikaz = kShowJoints | kShowDofNumbers;
}

// Example: a height of 560 gives (560 - 80) / 150 = 3 tiles, and any height below 230 still gives
// 1.
int ElementTiles::numOfMembToDraw() const {
    return std::max(1, (height() - 2 * kStrip) / kTile);
}

// The largest first_ that still fills the view: 7 for 10 members and 3 tiles, and 0 when there are
// fewer members than tiles.
int ElementTiles::lastFirst() const {
    return std::max(0, session_.memberCount() - numOfMembToDraw());
}

void ElementTiles::scrollBy(int members) {
    // No repaint happens when the clamp leaves first_ unchanged, for example when scrolling up at
    // the top.
    const int next = std::clamp(first_ + members, 0, lastFirst());
    if (next == first_) return;
    first_ = next;
    update();
}

// Sets first_ directly, because 0 is always within range.
void ElementTiles::scrollToTop() {
    first_ = 0;
    update();
}

// Scrolls only as far as needed: a member above the view becomes the first tile and one below
// becomes the last. Example: with first_ 0 and 3 tiles, member 5 scrolls by 5 - 0 - 3 + 1 = 3,
// showing members 3 to 5.
void ElementTiles::ensureVisible(int member) {
    if (member < first_)
        scrollBy(member - first_);
    else if (member >= first_ + numOfMembToDraw())
        scrollBy(member - first_ - numOfMembToDraw() + 1);
}

QRect ElementTiles::tileRect(int member) const {
    const int k = member - first_;
    // An empty rectangle for members outside the model or outside the visible window.
    if (member < 0 || member >= session_.memberCount() || k < 0 || k >= numOfMembToDraw())
        return {};
    return QRect(0, kStrip + k * kTile, width(), kTile);
}

// The arrow is a triangle 28 pixels wide and 15 high, pointing by the sign of d; a disabled strip
// draws it pale. Antialiasing is switched off again afterwards so later fills stay crisp.
void ElementTiles::paintStrip(QPainter& p, const QRect& r, bool up, bool enabled) {
    p.fillRect(r, palette().button());
    const QPoint c = r.center();
    QPainterPath arrow;
    const int d = up ? -1 : 1;
    arrow.moveTo(c.x() - 14, c.y() - 7 * d);
    arrow.lineTo(c.x() + 14, c.y() - 7 * d);
    arrow.lineTo(c.x(), c.y() + 8 * d);
    arrow.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(arrow, enabled ? QColor(40, 40, 40) : QColor(190, 190, 190));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void ElementTiles::paintTile(QPainter& p, int member, const QRect& r) {
    // Selection wins over the processed state, and which processed flag counts depends on whether
    // the session is solved.
    const bool selected = member == session_.selected();
    const bool done =
        session_.solved() ? session_.postProcessed(member) : session_.preProcessed(member);
    const QColor fill = selected ? kPlacementColour : done ? kProcessed : QColor(Qt::black);
    const QColor text = selected ? QColor(Qt::black) : QColor(Qt::white);
    const QRect tile = r.adjusted(2, 2, -2, -2);
    p.fillRect(tile, fill);

    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(text);
    const int line = p.fontMetrics().height();
    p.drawText(tile.adjusted(6, 2, -6, 0), Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(TileTitle(member)));
    font.setBold(false);
    p.setFont(font);

    // The member with its supports and equation numbers on a white inset.
    const QRect inset = tile.adjusted(6, line + 4, -6, -(2 * line + 6));
    p.fillRect(inset, Qt::white);
    const TModel& m = session_.model();
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(member)];
    // memberCode holds six equation numbers, three per end, which are split here between joints 0
    // and 1 of the copy.
    const auto code = session_.memberCode(member);
    const std::vector<std::array<int, 3>> dofs = {{code[0], code[1], code[2]},
                                                  {code[3], code[4], code[5]}};
    // An inset of 20 pixels or less skips the drawing, but the labels are still written.
    if (inset.width() > 20 && inset.height() > 20) {
        const TModel one = MemberAlone(m, member);
        p.save();
        // Clipping and translating make DrawStructure draw in inset coordinates from (0, 0); the
        // restore below undoes both.
        p.setClipRect(inset);
        p.translate(inset.topLeft());
        DrawParams params;
        params.W = inset.width();
        params.H = inset.height();
        params.symbolUnit = 0.6;
        params.marginFactor = 0.4;
        params.dofNumbers = &dofs;
        // memberEnds holds the drawn ends of each member, and index 0 is the only member here.
        const DrawFrame frame = DrawStructure(p, one, view_, params);
        // The member itself stands out with a 3-pixel line, the symbols stay on top of it.
        if (!frame.memberEnds.empty() && !frame.memberEnds[0].isNull()) {
            p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
            const QLine l = frame.memberEnds[0];
            const QPointF d = QPointF(l.p2() - l.p1());
            const double len = std::hypot(d.x(), d.y());
            // Short of the ends by the joint circle, so hinges and supports stay readable.
            const double cut = len > 30 ? 8.0 / len : 0.0;
            p.drawLine(QPointF(l.p1()) + cut * d, QPointF(l.p2()) - cut * d);
        }
        p.restore();
    }
    p.setPen(text);
    // The label area is the last two lines of the tile, with JI aligned to its top and JJ to its
    // bottom.
    const QRect labels = tile.adjusted(6, tile.height() - 2 * line - 4, -6, -2);
    p.drawText(labels, Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(TileJointLabel("JI", s.JI, session_.equationNumbers())));
    p.drawText(labels, Qt::AlignLeft | Qt::AlignBottom,
               QString::fromStdString(TileJointLabel("JJ", s.JJ, session_.equationNumbers())));
}

void ElementTiles::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // Each strip is drawn disabled when no further scroll is possible in its direction.
    paintStrip(p, QRect(0, 0, width(), kStrip), true, first_ > 0);
    paintStrip(p, QRect(0, height() - kStrip, width(), kStrip), false, first_ < lastFirst());
    // The clip keeps a partly visible last tile from drawing over the bottom strip.
    p.setClipRect(QRect(0, kStrip, width(), height() - 2 * kStrip));
    for (int k = 0; k < numOfMembToDraw(); ++k) {
        const int member = first_ + k;
        if (member >= session_.memberCount()) break;
        paintTile(p, member, tileRect(member));
    }
}

void ElementTiles::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a drag or a click; taking focus lets the arrow and Page keys
    // work afterwards.
    if (event->button() != Qt::LeftButton) return;
    setFocus();
    moving_ = true;
    moved_ = false;
    startMovingPos_ = event->position().toPoint().y();
}

void ElementTiles::mouseMoveEvent(QMouseEvent* event) {
    if (!moving_) return;
    const int y = event->position().toPoint().y();
    // A drag of more than kDragStep pixels scrolls by one member per move.
    if (std::abs(y - startMovingPos_) > kDragStep) {
        scrollBy(y < startMovingPos_ ? 1 : -1);
        startMovingPos_ = y;
        moved_ = true;
    }
}

void ElementTiles::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !moving_) return;
    moving_ = false;
    // A press that already scrolled by dragging is not also handled as a click.
    if (moved_) return;
    const int y = event->position().toPoint().y();
    if (y < kStrip) {
        scrollBy(-1);
    } else if (y >= height() - kStrip) {
        scrollBy(1);
    } else {
        // Example: y = 200 with first_ 4 is tile (200 - 40) / 150 = 1, which is member 5. The
        // checks ignore the space below the last member and the partial tile at the bottom.
        const int member = first_ + (y - kStrip) / kTile;
        if (member < session_.memberCount() && member < first_ + numOfMembToDraw())
            emit memberClicked(member);
    }
}

void ElementTiles::wheelEvent(QWheelEvent* event) {
    // Each wheel event scrolls one member whatever its size, with the wheel turned away from the
    // user scrolling up.
    const int dy = event->angleDelta().y();
    if (dy != 0) scrollBy(dy > 0 ? -1 : 1);
    // Always accepted, so the wheel event does not propagate to the parent.
    event->accept();
}

void ElementTiles::keyPressEvent(QKeyEvent* event) {
    const int selected = session_.selected();
    switch (event->key()) {
        case Qt::Key_Up:
            scrollBy(-1);
            break;
        case Qt::Key_Down:
            scrollBy(1);
            break;
        // Without a mouse: Page Up and Page Down select the previous and the next member.
        case Qt::Key_PageUp:
            // Page Up stops at member 0 and Page Down stops at the last member.
            if (selected > 0) emit memberClicked(selected - 1);
            break;
        case Qt::Key_PageDown:
            if (selected + 1 < session_.memberCount()) emit memberClicked(selected + 1);
            break;
        default:
            // Other keys go to QWidget, which passes them on to the parent.
            QWidget::keyPressEvent(event);
    }
}

}  // namespace vamora::ui
