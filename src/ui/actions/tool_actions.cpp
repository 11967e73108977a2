/*
 * Builds the Structure toolbar actions and turns mouse events on the drawing area into selections
 * and structure edits. State is shared across events: firstJoint_ holds the joint picked by the
 * Member or Move Joint tool, selWindow_ and origin_ hold a selection window in progress, and
 * typeWindow_ is the Type window tied to the Member tool. press selects whatever is under the
 * pointer. For the left button it then completes or starts a selection window, or runs the current
 * tool's edit through the document's apply. moved redraws the overlay and hover hint, and released
 * closes a dragged window. endGestures drops all gesture state; toolChosen also resets the cursor,
 * prompt and Type window.
 */
#include "ui/actions/tool_actions.h"

#include <QGuiApplication>

#include "model/joints_members.h"
#include "model/structure_edits.h"
#include "model/units.h"
#include "ui/actions/action_factory.h"
#include "ui/dialogs/select_type_window.h"
#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"
#include "ui/view/status_panel.h"
#include "ui/view/structure_view.h"

namespace vamora::ui {

namespace {

// Pictures of internal forces and reactions show results only: a click there selects nothing.
bool ForcePicture(TIndexCrteza p) {
    // Only these four pictures count as force pictures; every other picture allows selection.
    return p == icMomenat || p == icTransSila || p == icNormSila || p == icReakcije;
}

Pixel ToPixel(QPoint p) {
    return {p.x(), p.y()};
}

// A drag of the mouse further than this opens a selection window from the press on.
constexpr int kDragDistance = 4;

}  // namespace

ToolActions::ToolActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    pointer = MakeAction(this, "actDrawStPointer", tr("Pointer"), tr("Select Pointer"), "pointer");
    joint = MakeAction(this, "actDrawStJoint", tr("Joint"), tr("Create Joint in Working Area"),
                       "joint");
    member = MakeAction(this, "actDrawStMember", tr("Member"), tr("Create Member in Working Area"),
                        "member");
    moveJoint =
        MakeAction(this, "actDrawStMoveJoint", tr("Move Joint"), tr("Move Joint"), "move_joint");
    snap = MakeAction(this, "actDrawStSnap", tr("Nearest"),
                      tr("Snap To Nearest when Creating Joint"), "nearest");
    selectAll = MakeAction(this, "actSelAll", tr("Select All"), tr("Select All"), "select_all");
    clearSelection = MakeAction(this, "actClear", tr("Clear Selection"), tr("Clear Selection"),
                                "clear_selection", QStringLiteral("Esc"));
    deleteSelection =
        MakeAction(this, "actDeleteSelection", tr("Delete"),
                   tr("Delete Selected Members and Joints"), "delete", QStringLiteral("Del"));
    // The group is exclusive, so exactly one of the four tools is checked at a time, starting with
    // the pointer.
    tools_ = new QActionGroup(this);
    for (QAction* a : {pointer, joint, member, moveJoint}) {
        a->setCheckable(true);
        tools_->addAction(a);
        connect(a, &QAction::triggered, this, &ToolActions::toolChosen);
    }
    pointer->setChecked(true);
    snap->setCheckable(true);
    // Snapping starts on.
    snap->setChecked(true);

    connect(selectAll, &QAction::triggered, this, [this] {
        const TModel& m = parts_.document->model();
        // The counts are taken from the model at the moment of the click, then handed to SelectAll
        // inside the selection change.
        const std::size_t joints = m.Konstrukcija.Cvor.size(), members = m.Konstrukcija.Stap.size();
        parts_.document->changeSelection(
            [joints, members](TSistem& s) { SelectAll(s, joints, members); });
    });
    connect(clearSelection, &QAction::triggered, this, [this] {
        // Any half-done gesture is dropped, and the Member or Move Joint tool returns to its first
        // prompt.
        endGestures();
        if (member->isChecked()) setPrompt(tr("  Select first joint"));
        if (moveJoint->isChecked()) setPrompt(tr("  Select joint"));
        parts_.document->changeSelection([](TSistem& s) {
            s.DeselectAllCvor();
            s.DeselectAllStap();
        });
    });
    connect(deleteSelection, &QAction::triggered, this, [this] {
        // Del acts only on the structure picture; on result pictures it does nothing.
        if (parts_.view->IndexCrteza != icKonstr) return;
        endGestures();
        // DeleteSelection's return value becomes the success of the edit.
        parts_.document->apply(tr("Delete"), EditKind::Structure,
                               [](TModel& m, Messages&) { return DeleteSelection(m); });
    });
    // "HandMove" ends a drawing tool: the left button then drags the drawing.
    if (parts_.window)
        if (auto* hand = parts_.window->findChild<QAction*>(QStringLiteral("actZoomHandMove")))
            connect(hand, &QAction::toggled, this, [this](bool on) {
                // Triggering the pointer runs toolChosen through its triggered signal; switching
                // the hand off only ends gestures.
                if (on && !pointer->isChecked()) pointer->trigger();
                endGestures();
            });
    if (StructureView* area = parts_.area) {
        connect(area, &StructureView::pointerMoved, this, &ToolActions::moved);
        connect(area, &StructureView::leftReleased, this, &ToolActions::released);
        connect(area, &StructureView::pointerLeft, this, [this] {
            // -2 differs from -1 ("nothing under the pointer"), so the next move always counts as
            // a change and rewrites the hint.
            hoverJoint_ = hoverMember_ = -2;
            if (parts_.status) parts_.status->setHint({});
        });
    }
    // Another project, or an undo that removed the joint a tool holds: the gesture ends.
    connect(parts_.document, &ProjectDocument::modelChanged, this, [this] {
        // For example, with 5 joints left after an undo, a held joint 5 no longer exists, so the
        // gesture restarts. An unheld -1 never meets this test.
        const int n = static_cast<int>(parts_.document->model().Konstrukcija.Cvor.size());
        if (firstJoint_ >= n) {
            endGestures();
            // Re-arms the current tool, so Move Joint takes the current joint again if it is
            // valid.
            toolChosen();
        }
    });
    connect(parts_.document, &ProjectDocument::projectReplaced, this, [this] {
        endGestures();
        toolChosen();
    });
}

void ToolActions::setPrompt(const QString& text) {
    // The status panel may be absent, in which case prompts are dropped.
    if (parts_.status) parts_.status->setMessage(text);
}

void ToolActions::endGestures() {
    firstJoint_ = -1;
    selWindow_ = false;
    // An empty overlay removes rubber bands, the window box and the Move Joint preview.
    if (parts_.area) parts_.area->setOverlay({});
}

void ToolActions::toolChosen() {
    endGestures();
    StructureView* area = parts_.area;
    // Leaving the Member tool closes the Type window. Since it deletes on close, the QPointer then
    // reads null.
    if (!member->isChecked() && typeWindow_) typeWindow_->close();
    if (joint->isChecked()) {
        // The cursor's hot spot is its top-left pixel.
        area->setCursor(QCursor(QPixmap(QStringLiteral(":/icons/cursor_joint.svg")), 0, 0));
        setPrompt({});
    } else if (member->isChecked()) {
        area->setCursor(QCursor(QPixmap(QStringLiteral(":/icons/cursor_member.svg")), 0, 0));
        setPrompt(tr("  Select first joint"));
        // One Type window is reused while it lives. If the user closes it, the next switch to
        // Member creates a new one.
        if (!typeWindow_) {
            typeWindow_ = new SelectTypeWindow(*parts_.document, parts_.window);
            typeWindow_->setAttribute(Qt::WA_DeleteOnClose);
            connect(typeWindow_, &SelectTypeWindow::typeChosen, this, &ToolActions::chooseType);
        }
        typeWindow_->show();
    } else if (moveJoint->isChecked()) {
        area->setCursor(Qt::UpArrowCursor);
        const TModel& m = parts_.document->model();
        // If a valid joint is already current, Move Joint starts holding it, so the first click
        // goes straight to the new position.
        const int current = m.Sistem.iCurrentCvor;
        if (current >= 0 && current < static_cast<int>(m.Konstrukcija.Cvor.size())) {
            firstJoint_ = current;
            setPrompt(tr("  Select new position of joint ") + QString::number(current));
        } else {
            setPrompt(tr("  Select joint"));
        }
    } else {
        // The pointer tool gets a cross cursor and no prompt.
        area->setCursor(Qt::CrossCursor);
        setPrompt({});
    }
}

void ToolActions::chooseType(int iTip) {
    // Sets the type of the selected members as one undoable structure edit.
    parts_.document->apply(tr("Member Type"), EditKind::Structure,
                           [iTip](TModel& m, Messages&) { return SetTypeOfSelected(m, iTip); });
}

void ToolActions::refreshGeometry() {
    StructureView* area = parts_.area;
    // The cache is rebuilt only when the area reports a new frame serial. The initial all-ones
    // serial forces the first build.
    if (area->frameSerial() == geometrySerial_) return;
    geometrySerial_ = area->frameSerial();
    const DrawFrame& frame = area->frame();
    boxes_.clear();
    boxes_.reserve(frame.jointBoxes.size());
    // The drawing's box runs from 10 pixels above and left of the joint to 10 below and right,
    // that last column and row outside.
    for (const QRect& r : frame.jointBoxes)
        boxes_.push_back({r.left(), r.top(), r.right(), r.bottom()});
    ends_.clear();
    ends_.reserve(frame.memberEnds.size());
    for (const auto& [a, b] : frame.memberEnds) {
        MemberPixels e{ToPixel(a), ToPixel(b)};
        // A member whose two ends are both at pixel (0,0) is taken as not drawn.
        e.drawn = !(a.isNull() && b.isNull());
        ends_.push_back(e);
    }
}

int ToolActions::jointUnder(QPoint pos) {
    // Hidden joints are never picked.
    if (!parts_.area->frame().valid || !(parts_.view->crtPrikaz & kShowJoints)) return -1;
    refreshGeometry();
    return JointHit(boxes_, ToPixel(pos));
}

int ToolActions::memberUnder(QPoint pos) {
    // Unlike joints, members are tested whatever the display flags say.
    if (!parts_.area->frame().valid) return -1;
    refreshGeometry();
    return MemberHit(ends_, ToPixel(pos));
}

void ToolActions::press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    ProjectDocument& doc = *parts_.document;
    const TIndexCrteza picture = parts_.view->IndexCrteza;
    // On force pictures, or without a valid frame, a press changes nothing, not even the
    // selection.
    if (!parts_.area->frame().valid || ForcePicture(picture)) return;
    const bool left = button == Qt::LeftButton;
    const bool adding = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    const int hitJoint = jointUnder(pos);
    // A joint wins over a member; members are tested only when no joint is hit.
    const int hitMember = hitJoint >= 0 ? -1 : memberUnder(pos);

    // A plain left click clears the selection, then toggles what was hit. Ctrl or Shift with the
    // left button toggles and keeps the rest. The right button only adds to the selection. Both
    // current indices are set to the hit, which may be -1.
    doc.changeSelection([&](TSistem& s) {
        if (left && !adding) {
            s.DeselectAllCvor();
            s.DeselectAllStap();
        }
        s.iCurrentStap = hitMember;
        s.iCurrentCvor = hitJoint;
        if (left) {
            s.ChangeStateStap(hitMember);
            s.ChangeStateCvor(hitJoint);
        } else {
            s.SelectStap(hitMember);
            s.SelectCvor(hitJoint);
        }
    });
    // The picture may still show a model an edit has just changed: indices are checked.
    const auto& stap = doc.model().Konstrukcija.Stap;
    // Clicking a member shows its type in the Type window.
    if (typeWindow_ && hitMember >= 0 && hitMember < static_cast<int>(stap.size()))
        typeWindow_->showType(stap[static_cast<std::size_t>(hitMember)].BrTipaStapa);
    // The right button only selects.
    if (!left) return;

    // The second click of a window opened by a plain click closes it here.
    if (selWindow_) {
        completeWindow(pos, modifiers);
        return;
    }
    // A window starts only on empty space, with the pointer tool, and not while panning.
    if (hitJoint < 0 && hitMember < 0 && pointer->isChecked() && !parts_.area->isPanning()) {
        selWindow_ = true;
        origin_ = pos;
        updateOverlay(pos);
        return;
    }
    // The drawing tools edit the structure only on its own picture.
    if (picture != icKonstr || doc.editingLocked()) return;
    const TModel& m = doc.model();
    if (member->isChecked()) {
        // The first click must land on a joint, which is then held and followed by a rubber band.
        if (firstJoint_ < 0) {
            if (hitJoint < 0) return;
            firstJoint_ = hitJoint;
            setPrompt(tr("  Select second joint"));
            updateOverlay(pos);
            return;
        }
        // Clicking no joint, the held joint, or a pair StapExists accepts leaves the gesture
        // waiting.
        if (hitJoint < 0 || hitJoint == firstJoint_ || StapExists(m, firstJoint_, hitJoint)) return;
        const int a = firstJoint_;
        // Without a Type window, the new member gets type 0 and release byte 0.
        const int type = typeWindow_ ? typeWindow_->typeIndex() : 0;
        const std::uint8_t releases = typeWindow_ ? typeWindow_->releaseByte() : 0;
        doc.apply(tr("Add Member"), EditKind::Structure,
                  [a, hitJoint, type, releases](TModel& mm, Messages& msg) {
                      // A non-negative index from AddStapChecked means the member was added.
                      return AddStapChecked(mm, a, hitJoint, type, releases, msg) >= 0;
                  });
        // Members are drawn as a chain, whether or not this one was accepted.
        firstJoint_ = hitJoint;
        setPrompt(tr("  Select second joint"));
        updateOverlay(pos);
    } else if (joint->isChecked()) {
        // WorldAt turns the pixel into model coordinates, snapped if snapping is on. An empty
        // result means no joint is added.
        const auto at = WorldAt(parts_.area->frame(), m, pos, snapping());
        if (!at) return;
        const double X = at->x(), Y = at->y();
        doc.apply(tr("Add Joint"), EditKind::Structure, [X, Y](TModel& mm, Messages&) {
            // A joint at an occupied position fails inside the edit itself, so apply reports no
            // change.
            return !CvorExists(mm, X, Y) && AddCvor(mm, X, Y) >= 0;
        });
    } else if (moveJoint->isChecked()) {
        if (firstJoint_ < 0) {
            if (hitJoint < 0) return;
            firstJoint_ = hitJoint;
            setPrompt(tr("  Select new position of joint ") + QString::number(hitJoint));
            updateOverlay(pos);
            return;
        }
        const auto at = WorldAt(parts_.area->frame(), m, pos, snapping());
        if (!at || CvorExists(m, at->x(), at->y())) return;  // keeps waiting for a free place
        const int j = firstJoint_;
        const double X = at->x(), Y = at->y();
        // The gesture ends only when the move is applied; on failure the joint stays held.
        if (doc.apply(tr("Move Joint"), EditKind::Structure,
                      [j, X, Y](TModel& mm, Messages&) { return MoveCvor(mm, j, X, Y); })) {
            endGestures();
            setPrompt(tr("  Select joint"));
        }
    }
}

void ToolActions::completeWindow(QPoint corner, Qt::KeyboardModifiers modifiers) {
    refreshGeometry();
    // The window test needs each member's end joints, taken in member order so indices match.
    std::vector<MemberJoints> members;
    const auto& stap = parts_.document->model().Konstrukcija.Stap;
    members.reserve(stap.size());
    for (const TStap& s : stap)
        members.push_back({s.JI, s.JJ});
    // Hidden joints cannot be picked one by one, but a window still takes them.
    const WindowSelection w = SelectInWindow(boxes_, members, ToPixel(origin_), ToPixel(corner));
    // The window state is dropped before the selection changes.
    selWindow_ = false;
    parts_.area->setOverlay({});
    const bool adding = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    parts_.document->changeSelection([&](TSistem& s) {
        if (!adding) {
            s.DeselectAllCvor();
            s.DeselectAllStap();
        }
        for (int j : w.joints)
            s.SelectCvor(j);
        for (int i : w.members)
            s.SelectStap(i);
        // If the window took any joint, the current joint and member are cleared; otherwise they
        // stay.
        if (!w.joints.empty()) s.iCurrentCvor = s.iCurrentStap = -1;
    });
}

void ToolActions::released(QPoint pos) {
    // A window dragged open closes where the button is let go; a click leaves it open for the
    // second click.
    if (selWindow_ && (pos - origin_).manhattanLength() > kDragDistance)
        completeWindow(pos, QGuiApplication::keyboardModifiers());
}

void ToolActions::updateOverlay(QPoint pos) {
    StructureView::Overlay o;
    const DrawFrame& frame = parts_.area->frame();
    const auto centre = [&frame](int j) {
        return frame.jointBoxes[static_cast<std::size_t>(j)].center();
    };
    // The frame may lag the model, so the held joint must also have a box in it.
    const bool jointShown =
        firstJoint_ >= 0 && firstJoint_ < static_cast<int>(frame.jointBoxes.size());
    if (selWindow_) {
        // Normalised so that dragging up or left still gives a proper box.
        o.box = QRect(origin_, pos).normalized();
    } else if (member->isChecked() && jointShown) {
        o.lines.emplace_back(centre(firstJoint_), pos);
    } else if (moveJoint->isChecked() && jointShown) {
        // The joint follows the mouse with its members.
        const TModel& m = parts_.document->model();
        for (const TStap& s : m.Konstrukcija.Stap) {
            // This finds the other end of each member touching the held joint, or -1 for members
            // that do not touch it.
            const int other = s.JI == firstJoint_ ? s.JJ : s.JJ == firstJoint_ ? s.JI : -1;
            if (other >= 0 && other < static_cast<int>(frame.jointBoxes.size()))
                o.lines.emplace_back(centre(other), pos);
        }
        // A 9×9 square centred on the pointer, from pos−(4,4) to pos+(4,4).
        o.marker = QRect(pos - QPoint(4, 4), QSize(9, 9));
    }
    parts_.area->setOverlay(std::move(o));
}

void ToolActions::moved(QPoint pos) {
    // The overlay is redrawn only while a window or a held joint is in progress.
    if (selWindow_ || firstJoint_ >= 0) updateOverlay(pos);
    if (!parts_.status) return;
    const int j = jointUnder(pos);
    const int i = j >= 0 ? -1 : memberUnder(pos);
    // The hint is rewritten only when the hovered joint or member changes.
    if (j == hoverJoint_ && i == hoverMember_) return;
    hoverJoint_ = j;
    hoverMember_ = i;
    parts_.status->setHint(hoverText(j, i));
}

QString ToolActions::hoverText(int j, int i) const {
    const TModel& m = parts_.document->model();
    const TCrtez& v = *parts_.view;
    const int units = m.Sistem.Jedinice;
    const double fL = LengthUnitFactor(units), fF = ForceUnitFactor(units),
                 fM = MomentUnitFactor(units);
    const auto num = [](double x) { return QString::number(x, 'g', 6); };
    // Values at the shown result: a static result column, or a time step of the time history.
    const bool dynamic = v.DinamickeTacke && m.Sistem.ProracunatDinSistem;
    const bool statics = !v.DinamickeTacke && m.Sistem.ProracunatSistem;
    // k is the time step or the load combination. The bounds checks below leave only the label
    // when that column is missing.
    const std::size_t k = static_cast<std::size_t>(dynamic ? v.TimeStep : v.Kombinacija);
    const QString unitText =
        QStringLiteral("  [%1]").arg(QString::fromLatin1(kUnitNames[units & 3]));
    if (j >= 0 && j < static_cast<int>(m.Konstrukcija.Cvor.size())) {
        const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        QString t = tr("Joint %1").arg(j);
        const TNiz& u = dynamic ? c.dinU : c.u;
        const TNiz& w = dynamic ? c.dinV : c.v;
        const TNiz& f = dynamic ? c.dinfi : c.fi;
        // Displacements are scaled by the length factor; the rotation dfi is printed unscaled.
        if ((dynamic || statics) && k < u.size() && k < w.size() && k < f.size())
            t += QStringLiteral(":   dX = %1   dY = %2   dfi = %3")
                     .arg(num(u[k] * fL), num(w[k] * fL), num(f[k])) +
                 unitText;
        return t;
    }
    if (i >= 0 && i < static_cast<int>(m.Konstrukcija.Stap.size())) {
        const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(i)];
        QString t = tr("Member %1 (%2 - %3)").arg(i).arg(s.JI).arg(s.JJ);
        const TNizVektor6& F = dynamic ? s.dinFres : s.Fres;
        if ((dynamic || statics) && k < F.size()) {
            const TVektor6& e = F[k];
            // Each pair prints a component and the one three places later. N and T use the force
            // factor, M the moment factor.
            t += QStringLiteral(":   N = %1 / %2   T = %3 / %4   M = %5 / %6")
                     .arg(num(e[0] * fF), num(e[3] * fF), num(e[1] * fF), num(e[4] * fF),
                          num(e[2] * fM), num(e[5] * fM)) +
                 unitText;
        }
        return t;
    }
    // Neither index is valid, so the hint is cleared.
    return {};
}

void ToolActions::updateState() {
    const bool editable = !parts_.document->editingLocked();
    for (QAction* a : {joint, member, moveJoint, deleteSelection})
        a->setEnabled(editable);
    // setChecked does not emit triggered, so toolChosen is called here to reset the cursor, prompt
    // and Type window.
    if (!editable && !pointer->isChecked()) {
        pointer->setChecked(true);
        toolChosen();
    }
}

}  // namespace vamora::ui
