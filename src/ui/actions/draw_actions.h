#pragma once
// The "Draw" family: the pictures (one radio group), the display options, the grid, the zoom
// and ordinate steps, and the Settings and Define Grid dialogs.

#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <cstdint>

#include "ui/window_parts.h"

namespace vamora::ui {

class DrawActions : public QObject {
    Q_OBJECT
public:
    DrawActions(WindowParts& parts, QObject* parent);

    QAction *structure, *load, *mass, *switchLoadMass, *types, *moment, *shear, *axial, *reactions,
        *deformations, *mode, *numValues, *showGrid, *settings, *defineGrid;
    QAction *zoomPlus, *zoomMinus, *handMove, *zoomAll, *ordinateMinus, *ordinatePlus;

    /// Shows a picture (nothing when its action is disabled).
    void showPicture(TIndexCrteza picture);
    /// Keys C, J, N: toggle a display bit without touching any check mark.
    void toggleBit(std::uint32_t bit);
    /// Key W: loads on or off, masses the opposite.
    void switchLoadMassView();
    /// Zoom step keeping `anchor` (drawing-area pixels) still; the centre when not given.
    void zoomStep(int direction, std::optional<QPoint> anchor = std::nullopt);
    void ordinateStep(int direction);
    /// Enabled state from the current results, checks from the view.
    void updateState();
    /// Check marks of the option actions from the view's bits (after the Settings dialog).
    void syncOptionChecks();
    /// Opens the dialogs (window-modal, without a nested event loop); returned for tests.
    QDialog* openSettings();
    QDialog* openDefineGrid();
    /// The popup of a right-button release on the drawing area (at `global`): the pan popup
    /// while "HandMove" is on, the picture popup on a result picture; nullptr on the structure,
    /// whose popup belongs to the mouse editing.
    QMenu* popupAt(QPoint global);

private:
    QAction* pictureAction(TIndexCrteza picture) const;
    void toggleOption(QAction* action, std::uint32_t bit);

    WindowParts& parts_;
    QActionGroup* pictures_;
    QMenu* panPopup_ = nullptr;      // "Exit" (HandMove off), "Zoom All"
    QMenu* picturePopup_ = nullptr;  // "Structure", "Show Numerical Values"
    QAction *panExit_ = nullptr, *popupStructure_ = nullptr, *popupValues_ = nullptr;
};

}  // namespace vamora::ui
