#pragma once
// Pieces of DrawStructure, one per kind of thing drawn. Internal to the drawing layer.

#include <QPoint>
#include <optional>

#include "draw/symbols.h"

namespace vamora {

/// Joint stability as the drawing shows it: 1 stable, 0 hinge (open circle), -1 unstable
/// (the joint stability rule of the analysis).
int JointFillClass(const TModel& model, int iCvor);

/// Construction grid of the last grid fit: silver rectangle and white interior points.
void DrawGrid(DrawContext& dc);

/// Member line, concrete marker, local axes and label (structure picture).
void DrawMember(DrawContext& dc, int iStap, QPoint a, QPoint b);
/// End-release symbols of a member.
void DrawReleases(DrawContext& dc, int iStap, QPoint a, QPoint b);
/// Loads of the shown load case that sit on a member.
void DrawMemberLoads(DrawContext& dc, int iStap, QPoint a, QPoint b);

/// Where the picture shows joint iCvor drawn at p displaced (the deformed shape and the mode
/// shape while they have results); nullopt where it shows the joint in place.
std::optional<QPoint> DisplacedJoint(const DrawContext& dc, int iCvor, QPoint p);
/// Joint symbol with its support, springs, loads, masses, displaced position and number.
void DrawJoint(DrawContext& dc, int iCvor, QPoint p);
/// Support symbol and joint circle of a joint drawn at p with the given pen and fill.
void DrawSupport(DrawContext& dc, const TCvor& cvor, QPoint p, const QColor& pen,
                 const QColor& fill);
/// Translational and rotational springs of a joint.
void DrawSprings(DrawContext& dc, const TCvor& cvor, QPoint p, const QColor& pen);
/// Summed point loads and settlements of the shown load case at a joint.
void DrawJointLoads(DrawContext& dc, int iCvor, QPoint p);
/// Reactions of the shown result at a joint (only while results are current).
void DrawReactions(DrawContext& dc, int iCvor, QPoint p);
/// Summed masses at a joint; returns whether a mass symbol was drawn.
bool DrawJointMasses(DrawContext& dc, int iCvor, QPoint p);
/// Forces (fx, fy, m) at a joint as arrows and a moment symbol, in the joint's nodal axes.
void DrawJointForces(DrawContext& dc, const TCvor& cvor, QPoint p, double fx, double fy, double m,
                     const QColor& colour);

}  // namespace vamora
