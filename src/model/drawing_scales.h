#pragma once
// The drawing scales kept in the model. The result-diagram scales (moment, shear, axial force,
// deformed shape, mode shape) are view state that the project file does not keep: setting them
// leaves the project unmodified. The load drawing scale KKontOpt is stored in the project
// file, so changing it is an edit that marks the project as having unsaved changes.

#include "model/model.h"

namespace vamora {

/// Drawing scales of the result diagrams (pixels per unit of the drawn quantity, before the
/// symbol unit).
struct DiagramScales {
    double moment = 1;        // KDijM
    double shear = 1;         // KDijT
    double axial = 1;         // KDijN
    double deformation = 1;   // KDef
    double mode = 1;          // KMod
    double modeRotation = 1;  // KModRot
    bool operator==(const DiagramScales&) const = default;
};

/// The diagram scales the model holds now.
DiagramScales DiagramScalesOf(const TSistem& s);

/// Stores new diagram scales (view state: the project stays unmodified, no result is cleared).
void SetDiagramScales(TModel& m, const DiagramScales& scales);

/// Stores the load drawing scale KKontOpt; a change marks the project as modified (the project
/// file keeps it). No result depends on it.
void SetLoadDrawingScale(TModel& m, double scale);

}  // namespace vamora
