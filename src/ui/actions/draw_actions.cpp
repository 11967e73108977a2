/*
 * Builds the Draw actions and two context menus, and turns each action into a change of the view
 * state in parts_.view followed by a repaint. That view state is the picture index, the display
 * bits crtPrikaz, the grid flag and the mode. The seven picture actions form one exclusive
 * checkable group. The option actions check independently, and toggleOption, syncOptionChecks and
 * the explicit setChecked calls keep their checks equal to the bits. Scale changes go through the
 * document's changeDisplayState. An ordinate step that changes the project goes through apply with
 * a caption instead. updateState enables result pictures from the model's computed flags, and
 * showPicture refuses any disabled picture, so callers must refresh the enabled state before
 * showing results.
 */
#include "ui/actions/draw_actions.h"

#include "ui/actions/action_factory.h"
#include "ui/dialogs/grid_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"
#include "ui/view/drawing_panel.h"
#include "ui/view/result_lists.h"
#include "ui/view/structure_view.h"

namespace vamora::ui {

DrawActions::DrawActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    structure = MakeAction(this, "actDrawStructure", tr("Structure"), tr("Draw Structure"),
                           "structure", QStringLiteral("S"));
    load =
        MakeAction(this, "actDrawLoad", tr("Load"), tr("Draw Load"), "load", QStringLiteral("L"));
    mass = MakeAction(this, "actDrawMasses", tr("Mass"), tr("Draw Masses"), "mass",
                      QStringLiteral("I"));
    switchLoadMass = MakeAction(this, "actSwitchLoadMass", tr("Switch Load/Mass View"),
                                tr("Switch Load/Mass View"), nullptr, QStringLiteral("W"));
    types = MakeAction(this, "actDrawTypes", tr("Write Member's Type Name"),
                       tr("Write Member's Type Name"), "types", QStringLiteral("P"));
    moment = MakeAction(this, "actDrawM", tr("Bending Moment"), tr("Draw Bending Moment Diagram"),
                        "moment", QStringLiteral("M"));
    shear = MakeAction(this, "actDrawSh", tr("Shear Force"), tr("Draw Shear Force Diagram"),
                       "shear", QStringLiteral("H"));
    axial = MakeAction(this, "actDrawAx", tr("Axial Force"), tr("Draw Axial Force Diagram"),
                       "axial", QStringLiteral("A"));
    reactions = MakeAction(this, "actDrawR", tr("Reactions"), tr("Draw Reactions"), "reactions",
                           QStringLiteral("R"));
    deformations = MakeAction(this, "actDrawDef", tr("Deformations"), tr("Draw Deformed Shape"),
                              "deformations", QStringLiteral("D"));
    mode = MakeAction(this, "actDrawMod", tr("Mode"), tr("Draw Mode Shape"), "mode",
                      QStringLiteral("F"));
    numValues = MakeAction(this, "actDrawNumVal", tr("Show Numerical Values"),
                           tr("Show Numerical Values"), "values");
    showGrid = MakeAction(this, "actDrawShowGrid", tr("Show Grid"), tr("Show Grid"), "show_grid",
                          QStringLiteral("G"));
    settings = MakeAction(this, "actDrawSet", tr("Settings"), tr("Settings"), "settings");
    defineGrid =
        MakeAction(this, "actDrawDefGrid", tr("Define Grid"), tr("Define Grid"), "define_grid");
    zoomPlus = MakeAction(this, "actZoomPlus", tr("ZoomPlus"), tr("Zoom Drawing Plus"), "zoom_plus",
                          QStringLiteral("Ctrl++"));
    zoomMinus = MakeAction(this, "actZoomMinus", tr("ZoomMinus"), tr("Zoom Drawing Minus"),
                           "zoom_minus", QStringLiteral("Ctrl+-"));
    handMove = MakeAction(this, "actZoomHandMove", tr("HandMove"), tr("Move Drawing"), "hand");
    zoomAll = MakeAction(this, "actZoomAll", tr("Zoom All"), tr("Zoom Extents"), "zoom_all");
    // These captions are not meant for display; the icon texts set below replace what MakeAction
    // derived from them.
    ordinateMinus =
        MakeAction(this, "actZoomOrdinateMinus", tr("toolUmanji"),
                   tr("Decrease Diagram Ordinates ( - )"), "ordinate_minus", QStringLiteral("-"));
    ordinatePlus =
        MakeAction(this, "actZoomOrdinatePlus", tr("toolUvecaj"),
                   tr("Increase Diagram Ordinates ( + )"), "ordinate_plus", QStringLiteral("+"));
    ordinateMinus->setIconText(tr("Decrease Diagram Ordinates"));
    ordinatePlus->setIconText(tr("Increase Diagram Ordinates"));

    // A QActionGroup is exclusive by default, so checking one picture unchecks the previous one.
    pictures_ = new QActionGroup(this);
    for (QAction* a : {structure, moment, shear, axial, deformations, reactions, mode}) {
        a->setCheckable(true);
        pictures_->addAction(a);
    }
    structure->setChecked(true);
    // These options are independent check marks outside the picture group.
    for (QAction* a : {load, mass, types, numValues, showGrid, handMove})
        a->setCheckable(true);

    connect(structure, &QAction::triggered, this, [this] { showPicture(icKonstr); });
    connect(moment, &QAction::triggered, this, [this] { showPicture(icMomenat); });
    connect(shear, &QAction::triggered, this, [this] { showPicture(icTransSila); });
    connect(axial, &QAction::triggered, this, [this] { showPicture(icNormSila); });
    connect(deformations, &QAction::triggered, this, [this] { showPicture(icDefLinija); });
    connect(reactions, &QAction::triggered, this, [this] { showPicture(icReakcije); });
    connect(mode, &QAction::triggered, this, [this] { showPicture(icMod); });
    // Load, mass and member-type options go through toggleOption, which returns to the structure
    // picture when the option turns on.
    connect(load, &QAction::triggered, this, [this] { toggleOption(load, kShowLoads); });
    connect(mass, &QAction::triggered, this, [this] { toggleOption(mass, kShowMasses); });
    connect(types, &QAction::triggered, this, [this] { toggleOption(types, kShowMemberTypes); });
    // Numerical values only flip their bit and repaint, keeping the current picture.
    connect(numValues, &QAction::triggered, this, [this] {
        parts_.view->crtPrikaz ^= kShowValues;
        numValues->setChecked(parts_.view->crtPrikaz & kShowValues);
        parts_.repaint();
    });
    connect(switchLoadMass, &QAction::triggered, this, &DrawActions::switchLoadMassView);
    connect(showGrid, &QAction::triggered, this, [this] {
        // Grid visibility is a separate flag, Mreza, not one of the crtPrikaz bits.
        parts_.view->Mreza = !parts_.view->Mreza;
        showGrid->setChecked(parts_.view->Mreza);
        parts_.repaint();
    });
    connect(settings, &QAction::triggered, this, [this] { openSettings(); });
    connect(defineGrid, &QAction::triggered, this, [this] { openDefineGrid(); });
    connect(zoomPlus, &QAction::triggered, this, [this] { zoomStep(1); });
    connect(zoomMinus, &QAction::triggered, this, [this] { zoomStep(-1); });
    // Connected to toggled, not triggered, so a programmatic check change and the pan popup's Exit
    // both switch panning and the cursor.
    connect(handMove, &QAction::toggled, this, [this](bool on) {
        parts_.area->setLeftPans(on);
        parts_.area->setCursor(on ? Qt::OpenHandCursor : Qt::CrossCursor);
    });
    connect(zoomAll, &QAction::triggered, this, [this] {
        // Zoom All recomputes the result scales, then refits the drawing area to the panel before
        // repainting.
        parts_.document->changeDisplayState([this](TModel& m) { ResultScales(m, *parts_.view); });
        parts_.panel->fillArea();
        parts_.repaint();
    });
    connect(ordinateMinus, &QAction::triggered, this, [this] { ordinateStep(-1); });
    connect(ordinatePlus, &QAction::triggered, this, [this] { ordinateStep(1); });
    panPopup_ = new QMenu(parts_.window);
    panPopup_->setObjectName(QStringLiteral("PanPopUp"));
    panExit_ = panPopup_->addAction(tr("Exit"));
    panExit_->setObjectName(QStringLiteral("mnuPanExit"));
    // Exit triggers handMove, which is checked whenever this popup shows, so it turns panning off.
    connect(panExit_, &QAction::triggered, handMove, &QAction::trigger);
    panPopup_->addAction(zoomAll);
    picturePopup_ = new QMenu(parts_.window);
    picturePopup_->setObjectName(QStringLiteral("PopUpNacrtajK"));
    popupStructure_ = picturePopup_->addAction(tr("Structure"));
    popupStructure_->setObjectName(QStringLiteral("mnuPopupStructure"));
    // The picture popup forwards to the main actions, so their enabled checks and bit handling
    // apply unchanged.
    connect(popupStructure_, &QAction::triggered, structure, &QAction::trigger);
    popupValues_ = picturePopup_->addAction(tr("Show Numerical Values"));
    popupValues_->setObjectName(QStringLiteral("mnuPopupNumVal"));
    popupValues_->setCheckable(true);
    // popupValues_ gets its check from the bits in popupAt before each show, so its own toggling
    // on trigger does not matter.
    connect(popupValues_, &QAction::triggered, numValues, &QAction::trigger);

    // Checks start from the view's current bits and grid flag, and the enabled states from the
    // model's results.
    syncOptionChecks();
    updateState();
}

QMenu* DrawActions::popupAt(QPoint global) {
    if (handMove->isChecked()) {
        panPopup_->popup(global);
        return panPopup_;
    }
    const TIndexCrteza picture = parts_.view->IndexCrteza;
    // On the structure picture no popup opens here, leaving the right button to the mouse editing.
    if (picture == icKonstr) return nullptr;
    popupValues_->setChecked(parts_.view->crtPrikaz & kShowValues);
    // Numerical values are offered only for pictures whose index lies from icMomenat through
    // icDefLinija.
    popupValues_->setEnabled(picture >= icMomenat && picture <= icDefLinija);
    picturePopup_->popup(global);
    return picturePopup_;
}

QAction* DrawActions::pictureAction(TIndexCrteza picture) const {
    switch (picture) {
        case icMomenat:
            return moment;
        case icTransSila:
            return shear;
        case icNormSila:
            return axial;
        case icDefLinija:
            return deformations;
        case icMod:
            return mode;
        case icReakcije:
            return reactions;
        default:
            // icKonstr and any unlisted picture map to the structure action.
            return structure;
    }
}

void DrawActions::showPicture(TIndexCrteza picture) {
    QAction* a = pictureAction(picture);
    // A disabled picture leaves the view untouched and skips the repaint.
    if (!a->isEnabled()) return;
    TCrtez& v = *parts_.view;
    v.IndexCrteza = picture;
    if (picture == icMod) {
        // The mode comes from the mode list's current row; max with 0 turns a negative index, such
        // as no selection, into the first mode.
        v.Mode = std::max(0, parts_.lists->modes()->currentIndex());
        parts_.document->changeDisplayState([&v](TModel& m) { ModeScale(m, v); });
    } else if (picture != icKonstr) {
        parts_.document->changeDisplayState([&v](TModel& m) { ResultScales(m, v); });
    }
    // Needed because showPicture is also called from code, where no action was triggered to set
    // the check.
    a->setChecked(true);
    parts_.repaint();
}

void DrawActions::toggleOption(QAction* action, std::uint32_t bit) {
    parts_.view->crtPrikaz ^= bit;
    const bool on = parts_.view->crtPrikaz & bit;
    action->setChecked(on);
    // Turning an option on switches to the structure picture, and showPicture repaints. Turning it
    // off only repaints.
    if (on)
        showPicture(icKonstr);
    else
        parts_.repaint();
}

void DrawActions::toggleBit(std::uint32_t bit) {
    // Unlike toggleOption, no check mark or picture changes.
    parts_.view->crtPrikaz ^= bit;
    parts_.repaint();
}

void DrawActions::switchLoadMassView() {
    std::uint32_t& bits = parts_.view->crtPrikaz;
    // Always ends with exactly one of the two bits set. Loads off with masses on becomes loads on
    // with masses off, and both on becomes loads off with masses on. The load and mass check marks
    // are not updated here.
    bits ^= kShowLoads;
    if (bits & kShowLoads)
        bits &= ~kShowMasses;
    else
        bits |= kShowMasses;
    parts_.repaint();
}

void DrawActions::zoomStep(int direction, std::optional<QPoint> anchor) {
    StructureView* area = parts_.area;
    std::optional<QSize> next;
    parts_.document->changeDisplayState([&](TModel& m) {
        next = ZoomStepSize(*parts_.view, m, direction, area->size(), parts_.panel->size());
    });
    // When ZoomStepSize gives no size, the zoom is left as it is.
    if (!next) return;
    // The default anchor is the panel's centre in drawing-area pixels: the panel centre minus the
    // area's position inside the panel.
    const QPoint at = anchor.value_or(parts_.panel->rect().center() - area->pos());
    area->gestureStep();
    parts_.panel->resizeArea(*next, at);
}

void DrawActions::ordinateStep(int direction) {
    // A copy of the view, captured by value in the apply callback, so the callback keeps the state
    // at the time of the key rather than referring to the live view.
    const TCrtez view = *parts_.view;
    if (OrdinateStepChangesProject(view)) {
        // A step that changes the project goes through apply with an increase or decrease caption
        // and always reports success. Other steps change only the display state.
        parts_.document->apply(
            direction > 0 ? tr("Increase Load Ordinates") : tr("Decrease Load Ordinates"),
            std::nullopt, [view, direction](TModel& m, Messages&) {
                ApplyOrdinateStep(view, m, direction);
                return true;
            });
    } else {
        parts_.document->changeDisplayState(
            [&view, direction](TModel& m) { ApplyOrdinateStep(view, m, direction); });
    }
    parts_.repaint();
}

void DrawActions::updateState() {
    const TSistem& s = parts_.document->model().Sistem;
    // Force, deformation and reaction pictures need a static or dynamic result, and the mode
    // picture needs a modal one. The structure picture is never disabled here.
    const bool results = s.ProracunatSistem || s.ProracunatDinSistem;
    for (QAction* a : {moment, shear, axial, deformations, reactions})
        a->setEnabled(results);
    mode->setEnabled(s.ProracunatModalSistem);
    // Re-checks the current picture so the group shows it after the enabled states change.
    pictureAction(parts_.view->IndexCrteza)->setChecked(true);
    showGrid->setChecked(parts_.view->Mreza);
}

void DrawActions::syncOptionChecks() {
    const std::uint32_t bits = parts_.view->crtPrikaz;
    load->setChecked(bits & kShowLoads);
    mass->setChecked(bits & kShowMasses);
    types->setChecked(bits & kShowMemberTypes);
    numValues->setChecked(bits & kShowValues);
    showGrid->setChecked(parts_.view->Mreza);
}

QDialog* DrawActions::openSettings() {
    auto* dialog = new SettingsDialog(parts_, parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // On acceptance the option checks are resynced from the bits the dialog may have changed. Any
    // close repaints.
    connect(dialog, &QDialog::accepted, this, [this] {
        syncOptionChecks();
        parts_.repaint();
    });
    connect(dialog, &QDialog::finished, this, [this] { parts_.repaint(); });
    dialog->open();
    return dialog;
}

QDialog* DrawActions::openDefineGrid() {
    auto* dialog = new GridDialog(parts_, parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Repaints however the dialog is closed, so the grid is redrawn with whatever it stored.
    connect(dialog, &QDialog::finished, this, [this] { parts_.repaint(); });
    dialog->open();
    return dialog;
}

}  // namespace vamora::ui
