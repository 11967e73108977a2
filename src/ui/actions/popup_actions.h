#pragma once
// The popup menu of the structure picture (a right click on the drawing area) and every edit it
// makes: supports of the selected joints, end releases and the type of members, loads, deletion,
// the element matrices, and the end-release and support dialogs. A right click on a joint of the
// deformed shape shows its displacements; on the other pictures the drawing's own popups open.

#include <QObject>
#include <QPoint>

#include "ui/window_parts.h"

class QAction;
class QMenu;

namespace vamora::ui {

class ToolActions;
class DrawActions;
class ElementMatrixWindow;
class JointDisplacementWindow;
class ReleaseDialog;
class SupportDialog;

class PopupActions : public QObject {
    Q_OBJECT
public:
    PopupActions(WindowParts& parts, ToolActions& tools, DrawActions& draw, QObject* parent);

    /// A right-button release at `pos` (drawing-area pixels): opens what belongs there and
    /// returns it (the menu or window), nullptr when nothing opens.
    QWidget* rightReleased(QPoint pos);

    QMenu* popupMenu;  // "PopupMenu"
    QAction *moveJointItem, *verticalSupport, *pinnedSupport, *fixedSupport, *freeJoint, *supports,
        *momentI, *momentJ, *shearI, *shearJ, *axialI, *axialJ, *endReleases, *stiffnessMatrix,
        *addLoad, *deleteElement;
    QMenu *momentMenu, *shearMenu, *axialMenu, *typeMenu, *equivalentMenu;

    /// Prepares the menu for the current joint or member (what shows, checks, captions).
    void prepare();

    ElementMatrixWindow* openStiffnessMatrix();
    ElementMatrixWindow* openEquivalentLoad(int loadCase);
    ReleaseDialog* openEndReleases();
    SupportDialog* openSupports();
    JointDisplacementWindow* openDisplacement(int iCvor, QPoint global);

private:
    void setSupport(std::uint8_t Rx, std::uint8_t Ry, std::uint8_t Rt);
    void toggleRelease(std::uint8_t bit);
    void fillTypes(int current);
    void fillEquivalentLoads();
    int currentJoint() const;
    int currentMember() const;
    template <typename W>
    W* show(W* window);

    WindowParts& parts_;
    ToolActions& tools_;
    DrawActions& draw_;
};

}  // namespace vamora::ui
