/*
 * Builds the right-click popup of the structure picture and runs the edits it offers.
 * rightReleased decides what opens. On the structure picture it calls prepare, which sets what
 * shows and what is enabled for the current joint or member, then pops the menu up. On the
 * deformed-shape picture a current joint opens its displacement window. Every other case goes to
 * the drawing's own popup. Edits go through ProjectDocument::apply with a caption and
 * EditKind::Structure, so each one becomes an undoable step. The type and equivalent-load submenus
 * are rebuilt from the model each time the menu is prepared.
 */
#include "ui/actions/popup_actions.h"

#include <QComboBox>
#include <QMenu>

#include "model/structure_edits.h"
#include "ui/actions/draw_actions.h"
#include "ui/actions/tool_actions.h"
#include "ui/dialogs/element_matrix_window.h"
#include "ui/dialogs/joint_displacement_window.h"
#include "ui/dialogs/release_dialog.h"
#include "ui/dialogs/support_dialog.h"
#include "ui/document/project_document.h"
#include "ui/view/result_lists.h"
#include "ui/view/structure_view.h"

namespace vamora::ui {

PopupActions::PopupActions(WindowParts& parts, ToolActions& tools, DrawActions& draw,
                           QObject* parent)
    : QObject(parent), parts_(parts), tools_(tools), draw_(draw) {
    popupMenu = new QMenu(parts_.window);
    popupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Helper that adds a plain item to a menu and gives it an object name, so tests can find it by
    // name.
    auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // The pointer, joint and member tools are shared with the tool actions, so their checked state
    // matches the toolbar.
    popupMenu->addActions({tools_.pointer, tools_.joint, tools_.member});
    moveJointItem = item(popupMenu, "mnuPopupMoveJoint", tr("Move Joint "));
    // The popup item forwards to the tool action. Its caption gets the joint number in prepare,
    // and its enabled state is copied from that tool.
    connect(moveJointItem, &QAction::triggered, tools_.moveJoint, &QAction::trigger);
    popupMenu->addSeparator();
    popupMenu->addActions({tools_.selectAll, tools_.clearSelection});
    popupMenu->addSeparator();
    verticalSupport = item(popupMenu, "mnuVerticalSupport", tr("Vertical Support"));
    pinnedSupport = item(popupMenu, "mnuPinnedSupport", tr("Pinned Support"));
    fixedSupport = item(popupMenu, "mnuFixedSupport", tr("Fixed Support"));
    freeJoint = item(popupMenu, "mnuFreeJoint", tr("Free Joint"));
    supports = item(popupMenu, "mnuSupports", tr("Supports\u2026"));
    // The three flags go to SetRestraintsOfSelected in the order Rx, Ry, Rt. Vertical is (0,1,0),
    // pinned (1,1,0), fixed (1,1,1) and free (0,0,0).
    connect(verticalSupport, &QAction::triggered, this, [this] { setSupport(0, 1, 0); });
    connect(pinnedSupport, &QAction::triggered, this, [this] { setSupport(1, 1, 0); });
    connect(fixedSupport, &QAction::triggered, this, [this] { setSupport(1, 1, 1); });
    connect(freeJoint, &QAction::triggered, this, [this] { setSupport(0, 0, 0); });
    connect(supports, &QAction::triggered, this, [this] { openSupports(); });

    // Each release submenu holds two checkable items, named after the menu plus "I" or "J" (for
    // example "mnuMomentReleaseI"). Each item toggles its own bit of the member's IndexVeza.
    auto releaseMenu = [&](const char* name, const QString& caption, QAction*& atI, QAction*& atJ,
                           std::uint8_t bitI, std::uint8_t bitJ) {
        QMenu* menu = popupMenu->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        atI = item(menu, (std::string(name) + "I").c_str(), tr("At Joint "));
        atJ = item(menu, (std::string(name) + "J").c_str(), tr("At Joint "));
        atI->setCheckable(true);
        atJ->setCheckable(true);
        connect(atI, &QAction::triggered, this, [this, bitI] { toggleRelease(bitI); });
        connect(atJ, &QAction::triggered, this, [this, bitJ] { toggleRelease(bitJ); });
        return menu;
    };
    momentMenu = releaseMenu("mnuMomentRelease", tr("Moment Release"), momentI, momentJ,
                             kReleaseMomentI, kReleaseMomentJ);
    shearMenu = releaseMenu("mnuShearRelease", tr("Shear Force Release"), shearI, shearJ,
                            kReleaseShearI, kReleaseShearJ);
    axialMenu = releaseMenu("mnuAxialRelease", tr("Axial Force Release"), axialI, axialJ,
                            kReleaseAxialI, kReleaseAxialJ);
    endReleases = item(popupMenu, "mnuEndReleases", tr("End Releases\u2026"));
    connect(endReleases, &QAction::triggered, this, [this] { openEndReleases(); });
    // The Type submenu stays empty here; fillTypes fills it each time prepare finds a member.
    typeMenu = popupMenu->addMenu(tr("Type"));
    typeMenu->setObjectName(QStringLiteral("mnuType"));
    popupMenu->addSeparator();
    addLoad = item(popupMenu, "mnuAddLoad", tr("Add Load"));
    connect(addLoad, &QAction::triggered, this, [this] {
        // Joint mode is chosen when a current joint exists; otherwise the hook opens member mode.
        // The hook may be unset, and then the item does nothing.
        if (parts_.addLoadOnElement) parts_.addLoadOnElement(currentJoint() >= 0);
    });
    deleteElement =
        item(popupMenu, "mnuDeleteElement", tr("Delete Element") + QStringLiteral("\tDel"));
    connect(deleteElement, &QAction::triggered, tools_.deleteSelection, &QAction::trigger);
    popupMenu->addSeparator();
    stiffnessMatrix = item(popupMenu, "mnuStiffnessMatrix", tr("Stiffness Matrix"));
    connect(stiffnessMatrix, &QAction::triggered, this, [this] { openStiffnessMatrix(); });
    equivalentMenu = popupMenu->addMenu(tr("Equivalent Load"));
    equivalentMenu->setObjectName(QStringLiteral("mnuEquivalentLoad"));
}

// Returns the current joint index only when it names an existing joint, and -1 otherwise. Callers
// test it against 0.
int PopupActions::currentJoint() const {
    const TModel& m = parts_.document->model();
    const int j = m.Sistem.iCurrentCvor;
    return j >= 0 && j < static_cast<int>(m.Konstrukcija.Cvor.size()) ? j : -1;
}

int PopupActions::currentMember() const {
    const TModel& m = parts_.document->model();
    const int i = m.Sistem.iCurrentStap;
    return i >= 0 && i < static_cast<int>(m.Konstrukcija.Stap.size()) ? i : -1;
}

void PopupActions::prepare() {
    const TModel& m = parts_.document->model();
    const bool structure = parts_.view->IndexCrteza == icKonstr;
    const bool editable = !parts_.document->editingLocked();
    const int j = structure ? currentJoint() : -1;
    // A member counts only on the structure picture and only when no joint is current, so a valid
    // current joint wins. With iCurrentCvor = 4 and iCurrentStap = 2, the menu is the joint menu.
    const int i = structure && j < 0 ? currentMember() : -1;
    // With j = 3 the caption becomes "Move Joint 3".
    moveJointItem->setText(j >= 0 ? tr("Move Joint ") + QString::number(j) : tr("Move Joint "));
    moveJointItem->setEnabled(tools_.moveJoint->isEnabled());
    // Support items appear only for a current joint. The member submenus, End Releases and
    // Stiffness Matrix appear only for a current member.
    for (QAction* a : {verticalSupport, pinnedSupport, fixedSupport, freeJoint, supports})
        a->setVisible(j >= 0);
    for (QMenu* menu : {momentMenu, shearMenu, axialMenu, typeMenu, equivalentMenu})
        menu->menuAction()->setVisible(i >= 0);
    endReleases->setVisible(i >= 0);
    stiffnessMatrix->setVisible(i >= 0);
    addLoad->setVisible(j >= 0 || i >= 0);
    deleteElement->setVisible(j >= 0 || i >= 0);
    for (QAction* a : {verticalSupport, pinnedSupport, fixedSupport, freeJoint, supports,
                       endReleases, addLoad, deleteElement})
        a->setEnabled(editable);
    // The Equivalent Load submenu and Stiffness Matrix are left out of the lock, so they stay
    // usable during an analysis.
    for (QMenu* menu : {momentMenu, shearMenu, axialMenu, typeMenu})
        menu->setEnabled(editable);
    if (i >= 0) {
        const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(i)];
        const QString atI = tr("At Joint ") + QString::number(s.JI);
        const QString atJ = tr("At Joint ") + QString::number(s.JJ);
        const std::pair<QAction*, std::uint8_t> items[] = {
            {momentI, kReleaseMomentI}, {momentJ, kReleaseMomentJ}, {shearI, kReleaseShearI},
            {shearJ, kReleaseShearJ},   {axialI, kReleaseAxialI},   {axialJ, kReleaseAxialJ}};
        for (const auto& [a, bit] : items) {
            // Items whose bit is one of the three I-end bits are captioned with JI; the others
            // with JJ. For a member from joint 2 to joint 5 the captions read "At Joint 2" and "At
            // Joint 5".
            a->setText(bit & (kReleaseMomentI | kReleaseShearI | kReleaseAxialI) ? atI : atJ);
            // The check mark mirrors whether that bit is set in the member's IndexVeza.
            a->setChecked(s.IndexVeza & bit);
        }
        fillTypes(s.BrTipaStapa);
        fillEquivalentLoads();
    }
}

void PopupActions::fillTypes(int current) {
    // The submenu is cleared and rebuilt on each prepare, so added or renamed member types show at
    // once. Only the entry equal to the member's BrTipaStapa is checked.
    typeMenu->clear();
    const auto& types = parts_.document->model().TipStapa;
    for (int t = 0; t < static_cast<int>(types.size()); ++t) {
        QAction* a = typeMenu->addAction(
            QString::fromStdString(types[static_cast<std::size_t>(t)].NazivTipa));
        a->setObjectName(QStringLiteral("mnuType%1").arg(t));
        a->setCheckable(true);
        a->setChecked(t == current);
        a->setData(t);
        connect(a, &QAction::triggered, this, [this, t] {
            // The chosen type goes to the selected members through SetTypeOfSelected, not only to
            // the member under the cursor.
            parts_.document->apply(tr("Member Type"), EditKind::Structure,
                                   [t](TModel& m, Messages&) { return SetTypeOfSelected(m, t); });
        });
    }
}

void PopupActions::fillEquivalentLoads() {
    // One entry per load case, in model order. Each entry carries the case index k to
    // openEquivalentLoad.
    equivalentMenu->clear();
    const auto& cases = parts_.document->model().SlucajOpterecenja;
    for (int k = 0; k < static_cast<int>(cases.size()); ++k) {
        QAction* a = equivalentMenu->addAction(
            QString::fromStdString(cases[static_cast<std::size_t>(k)].Naziv));
        a->setObjectName(QStringLiteral("mnuEquivalentLoad%1").arg(k));
        connect(a, &QAction::triggered, this, [this, k] { openEquivalentLoad(k); });
    }
}

// The hand tool, or any picture other than the structure or the deformed shape, hands the click to
// the drawing's own popup.
QWidget* PopupActions::rightReleased(QPoint pos) {
    const QPoint global = parts_.area->mapToGlobal(pos);
    const TIndexCrteza picture = parts_.view->IndexCrteza;
    if (draw_.handMove->isChecked() || (picture != icKonstr && picture != icDefLinija))
        return draw_.popupAt(global);
    // On the deformed shape, a click with no current joint also falls back to the drawing's popup.
    if (picture == icDefLinija) {
        const int j = currentJoint();
        if (j < 0) return draw_.popupAt(global);
        return openDisplacement(j, global);
    }
    // prepare must run before popup, so that visibility, checks and captions match the current
    // element.
    prepare();
    popupMenu->popup(global);
    return popupMenu;
}

template <typename W>
W* PopupActions::show(W* window) {
    // A null window passes through as nullptr, so callers can return the result of a factory
    // directly.
    if (!window) return nullptr;
    // No repaint on closing: the matrix and displacement windows only read, and the release
    // and support dialogs edit through the document, whose change repaints.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

void PopupActions::setSupport(std::uint8_t Rx, std::uint8_t Ry, std::uint8_t Rt) {
    // The edit needs a current joint to start, but it writes the restraints of all selected
    // joints.
    if (currentJoint() < 0) return;
    parts_.document->apply(tr("Support"), EditKind::Structure, [=](TModel& m, Messages&) {
        return SetRestraintsOfSelected(m, Rx, Ry, Rt);
    });
}

void PopupActions::toggleRelease(std::uint8_t bit) {
    const int i = currentMember();
    // The toggle goes to the current member by index; the release edit reports any problem through
    // the messages.
    if (i < 0) return;
    parts_.document->apply(
        tr("End Release"), EditKind::Structure,
        [i, bit](TModel& m, Messages& msg) { return ToggleRelease(m, i, bit, msg); });
}

ElementMatrixWindow* PopupActions::openStiffnessMatrix() {
    ProjectDocument& doc = *parts_.document;
    return show(ElementMatrixWindow::StiffnessMatrix(doc.model(), currentMember(), doc.messages(),
                                                     parts_.window));
}

ElementMatrixWindow* PopupActions::openEquivalentLoad(int loadCase) {
    ProjectDocument& doc = *parts_.document;
    return show(ElementMatrixWindow::EquivalentLoad(doc.model(), currentMember(), loadCase,
                                                    doc.messages(), parts_.window));
}

ReleaseDialog* PopupActions::openEndReleases() {
    const int i = currentMember();
    // Returns nullptr when no member is current or editing is locked. The dialog edits that member
    // through the document.
    if (i < 0 || parts_.document->editingLocked()) return nullptr;
    return show(new ReleaseDialog(*parts_.document, i, parts_.window));
}

SupportDialog* PopupActions::openSupports() {
    if (currentJoint() < 0 || parts_.document->editingLocked()) return nullptr;
    return show(new SupportDialog(*parts_.document, parts_.window));
}

JointDisplacementWindow* PopupActions::openDisplacement(int iCvor, QPoint global) {
    const TModel& m = parts_.document->model();
    const TCrtez& v = *parts_.view;
    // The displacement window needs results that match the picture: dynamic points need
    // ProracunatDinSistem, and the static picture needs ProracunatSistem. Otherwise nothing opens.
    if (!(v.DinamickeTacke ? m.Sistem.ProracunatDinSistem : m.Sistem.ProracunatSistem))
        return nullptr;
    QString result = parts_.lists ? parts_.lists->results()->currentText() : QString();
    // For dynamic points the caption adds the time step, for example "<result> - Time: <step>".
    if (v.DinamickeTacke && parts_.lists)
        result += tr(" - Time: ") + parts_.lists->timeSteps()->currentText();
    return show(new JointDisplacementWindow(m, v, iCvor, result, global, parts_.window));
}

}  // namespace vamora::ui
