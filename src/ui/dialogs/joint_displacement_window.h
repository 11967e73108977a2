#pragma once
// "Displacement of Joint n": the displacements of one joint in the shown result, opened by a
// right click on the joint in the deformed-shape picture, at the mouse and inside the screen.

#include <QDialog>

class QLabel;

namespace vamora {
struct TModel;
struct TCrtez;
}  // namespace vamora

namespace vamora::ui {

class JointDisplacementWindow : public QDialog {
    Q_OBJECT
public:
    /// `resultText`: the result list's text (with " - Time: t" for a time step).
    JointDisplacementWindow(const TModel& m, const TCrtez& view, int iCvor,
                            const QString& resultText, QPoint globalPos, QWidget* parent);

    QLabel* lblPomaci;  // "dX = ...   dY = ...   dfi = ..."
    QLabel* lblRezultat;

    /// The first line for joint iCvor of the shown result (static column or time step).
    static QString DisplacementText(const TModel& m, const TCrtez& view, int iCvor);
};

}  // namespace vamora::ui
