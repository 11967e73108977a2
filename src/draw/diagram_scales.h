#pragma once
// The scale rules of the result diagrams: forces drawn 60 units long at their largest value,
// displacements 20 units, a mode shape 20 pixels at its largest translation or bulge. Each
// returns the new scales; the caller stores them (SetDiagramScales).

#include <optional>

#include "model/drawing_scales.h"
#include "model/model.h"

namespace vamora {

/// The scales for column k of the diagram table `table` (the static table Tacke, or the points
/// of a time step): the largest moment, shear and axial force drawn 60 units long, the largest
/// displacement 20 units; a maximum of at most 1e-7 gives the factor 1. The mode-shape scales
/// are those of the model. nullopt unless static or dynamic results are current.
std::optional<DiagramScales> ResultDiagramScales(const TModel& m, const TTacke& table, int k);

/// Drawing scale KMod of mode `mode`: 20 pixels for the largest joint translation or the
/// largest mid-member bulge from the end rotations; 1 when everything is below 1e-7.
double ModeShapeScale(const TModel& model, int mode);

}  // namespace vamora
