/*
 * Copies the six diagram scales between TSistem and DiagramScales. It also stores the load drawing
 * scale KKontOpt, setting Promjenjen only when that scale changes.
 */
#include "model/drawing_scales.h"

namespace vamora {

DiagramScales DiagramScalesOf(const TSistem& s) {
    return {s.KDijM, s.KDijT, s.KDijN, s.KDef, s.KMod, s.KModRot};
}

void SetDiagramScales(TModel& m, const DiagramScales& scales) {
    TSistem& s = m.Sistem;
    s.KDijM = scales.moment;
    s.KDijT = scales.shear;
    s.KDijN = scales.axial;
    s.KDef = scales.deformation;
    s.KMod = scales.mode;
    s.KModRot = scales.modeRotation;
}

void SetLoadDrawingScale(TModel& m, double scale) {
    // The comparison is exact, so an identical value returns before Promjenjen is set.
    if (scale == m.Sistem.KKontOpt) return;
    m.Sistem.KKontOpt = scale;
    m.Sistem.Promjenjen = true;
}

}  // namespace vamora
