#include "ui/actions/tool_actions.h"

#include "model/collections.h"
#include "model/joints_members.h"
#include "model/structure_edits.h"
#include "ui/actions/action_factory.h"
#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"
#include "ui/view/structure_view.h"

namespace vamora::ui {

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
    tools_ = new QActionGroup(this);
    for (QAction* a : {pointer, joint, member, moveJoint}) {
        a->setCheckable(true);
        tools_->addAction(a);
        connect(a, &QAction::triggered, this, &ToolActions::toolChosen);
    }
    pointer->setChecked(true);
    snap->setCheckable(true);
    snap->setChecked(true);

    connect(selectAll, &QAction::triggered, this, [this] {
        parts_.document->changeSelection([this](TSistem& s) {
            const TModel& m = parts_.document->model();
            for (int i = 0; i < static_cast<int>(m.Konstrukcija.Cvor.size()); ++i)
                s.SelectCvor(i);
            for (int i = 0; i < static_cast<int>(m.Konstrukcija.Stap.size()); ++i)
                s.SelectStap(i);
        });
    });
    connect(clearSelection, &QAction::triggered, this, [this] {
        firstJoint_ = -1;
        parts_.document->changeSelection([](TSistem& s) {
            s.DeselectAllCvor();
            s.DeselectAllStap();
        });
    });
    connect(deleteSelection, &QAction::triggered, this, [this] {
        if (parts_.view->IndexCrteza != icKonstr) return;
        parts_.document->apply(tr("Delete"), EditKind::Structure,
                               [](TModel& m, Messages&) { return DeleteSelection(m); });
    });
}

void ToolActions::toolChosen() {
    firstJoint_ = -1;
    StructureView* area = parts_.area;
    if (joint->isChecked())
        area->setCursor(QCursor(QPixmap(QStringLiteral(":/icons/cursor_joint.svg")), 0, 0));
    else if (member->isChecked())
        area->setCursor(QCursor(QPixmap(QStringLiteral(":/icons/cursor_member.svg")), 0, 0));
    else if (moveJoint->isChecked())
        area->setCursor(Qt::UpArrowCursor);
    else
        area->setCursor(Qt::CrossCursor);
}

void ToolActions::click(QPoint pos, Qt::KeyboardModifiers modifiers) {
    ProjectDocument& doc = *parts_.document;
    const DrawFrame& frame = parts_.area->frame();
    if (!frame.valid || parts_.view->IndexCrteza != icKonstr) return;
    const int hitJoint = JointAt(frame, pos);
    if (pointer->isChecked()) {
        const int hitMember = hitJoint < 0 ? MemberAt(frame, pos) : -1;
        doc.changeSelection([&](TSistem& s) {
            if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
                if (hitJoint < 0 && hitMember < 0) {
                    s.DeselectAllCvor();
                    s.DeselectAllStap();
                }
            }
            s.iCurrentCvor = hitJoint;
            s.iCurrentStap = hitMember;
            if (hitJoint >= 0) s.ChangeStateCvor(hitJoint);
            if (hitMember >= 0) s.ChangeStateStap(hitMember);
        });
        return;
    }
    const auto at = WorldAt(frame, doc.model(), pos, snapping());
    if (joint->isChecked()) {
        if (!at) return;
        const double X = at->x(), Y = at->y();
        doc.apply(tr("Add Joint"), EditKind::Structure, [X, Y](TModel& m, Messages&) {
            return !CvorExists(m, X, Y) && AddCvor(m, X, Y) >= 0;
        });
    } else if (member->isChecked()) {
        if (hitJoint < 0) return;
        if (firstJoint_ < 0 || firstJoint_ == hitJoint) {
            firstJoint_ = hitJoint;
            return;
        }
        const int a = firstJoint_;
        firstJoint_ = hitJoint;  // the next member starts where this one ends
        doc.apply(tr("Add Member"), EditKind::Structure, [a, hitJoint](TModel& m, Messages&) {
            return !StapExists(m, a, hitJoint) && AddStap(m, a, hitJoint, 0, 0) >= 0;
        });
    } else if (moveJoint->isChecked()) {
        if (firstJoint_ < 0) {
            firstJoint_ = hitJoint;
            return;
        }
        if (!at) return;
        const int j = firstJoint_;
        firstJoint_ = -1;
        const double X = at->x(), Y = at->y();
        doc.apply(tr("Move Joint"), EditKind::Structure, [j, X, Y](TModel& m, Messages&) {
            if (j < 0 || j >= static_cast<int>(m.Konstrukcija.Cvor.size()) || CvorExists(m, X, Y))
                return false;
            m.Konstrukcija.Cvor[j].X = X;
            m.Konstrukcija.Cvor[j].Y = Y;
            return true;
        });
    }
}

void ToolActions::updateState() {
    const bool editable = !parts_.document->editingLocked();
    for (QAction* a : {joint, member, moveJoint, deleteSelection})
        a->setEnabled(editable);
    if (!editable && !pointer->isChecked()) {
        pointer->setChecked(true);
        toolChosen();
    }
}

}  // namespace vamora::ui
