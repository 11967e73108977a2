#pragma once
// Result diagrams of one member: bending moment, shear and axial force from the diagram points,
// the deformed shape, a mode shape interpolated from the joints, and the bare axis of the
// reactions picture. The geometry is computed by pure functions so it can be checked exactly.

#include <QPoint>
#include <vector>

#include "draw/symbols.h"

namespace vamora {

/// The diagram points a picture reads for member iStap and result index k (null when missing):
/// the static table, or the points of the shown time step (their single column) while a time
/// step is shown.
const std::vector<TTackaDijagrama>* DiagramRow(const DrawContext& dc, int iStap, int k);

/// First point drawn: the first regular division point, 0 when the row has none.
int FirstDrawnPoint(const std::vector<TTackaDijagrama>& row);

/// Point where the shear changes sign and the moment is largest there; -1 when it never does.
int ExtremeMomentPoint(const std::vector<TTackaDijagrama>& row);
/// Point of largest deflection among those where the rotation changes sign; -1 when none.
int ExtremeDeflectionPoint(const std::vector<TTackaDijagrama>& row);

/// Ordinate in pixels (across the member, positive to the local -y side) of point i of a force
/// picture (icMomenat, icTransSila, icNormSila).
int ForceOrdinate(const TSistem& sistem, TIndexCrteza picture, const TTackaDijagrama& p, double s);

/// Canvas points of a force diagram, points i0..n of the row, for a member drawn from a to b.
std::vector<QPoint> ForceDiagramPoints(const TModel& model, TIndexCrteza picture,
                                       const std::vector<TTackaDijagrama>& row, double L, double s,
                                       QPoint a, QPoint b);
/// Canvas points of the deformed shape, points i0..n.
std::vector<QPoint> DeformedShapePoints(const TModel& model,
                                        const std::vector<TTackaDijagrama>& row, double L, double s,
                                        QPoint a, QPoint b);
/// Canvas points of mode `mode` along member iStap: 9 points, Hermite across, linear along.
std::vector<QPoint> ModeShapePoints(const TModel& model, int iStap, int mode, double s, QPoint a,
                                    QPoint b);

/// Draws member iStap's part of the selected result picture and sets the frame's title.
void DrawMemberDiagram(DrawContext& dc, int iStap, int k, QPoint a, QPoint b);

}  // namespace vamora
