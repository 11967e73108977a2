#pragma once
// Scale factors of the result diagrams: the largest moment, shear and normal force of the shown
// analysis case are drawn 60 units long, the largest displacement 20 units.

#include "model/basic_types.h"
#include "model/model.h"

namespace vamora {

/// Recomputes KDijM, KDijT, KDijN and KDef of m.Sistem from column k of the diagram table
/// `table` (the static table Tacke, or the dynamic one). Does nothing unless static or dynamic
/// results are current. A maximum of at most 1e-7 gives the factor 1.
void DiagramScaleFactors(TModel& m, const TTacke& table, int k);

}  // namespace vamora
