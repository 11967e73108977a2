#pragma once
// Operations that make or transform many joints and members at once: the structure templates
// (continuous beam, multi-storey frame, truss) and moving, replicating and mirroring the
// selected joints and members. They append through the joint and member operations, so the
// indices of what they create follow from the order in which they create it. Like those
// operations they neither clear results nor mark the project; the window applies them as one
// undo step of a structure edit. A refusal reports its reason and leaves the model as it was
// only when the caller works on a copy (the document does); the checks run before anything is
// created wherever the outcome can be known in advance.

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The structure templates of "New From Template".
enum class TemplateKind { ContinualBeam, MultiStoreyFrame, Truss };

/// What a template needs: counts and lengths (m). For the truss, StoreyHeight is the truss
/// height and Spans the number of panels; the beam uses neither Storeys nor StoreyHeight.
struct TemplateInput {
    TemplateKind Kind = TemplateKind::MultiStoreyFrame;
    int Spans = 2;
    int Storeys = 2;
    double SpanWidth = 6;     // m
    double StoreyHeight = 3;  // m
};

/// The values a template starts with: beam 2 spans of 4 m; frame 2 spans of 6 m by 2 storeys of
/// 3 m; truss 3 panels of 3 m, 2 m high.
TemplateInput DefaultTemplateInput(TemplateKind kind);

/// Appends the template's joints and members (type 0) to the model in their fixed order.
/// Refused with a warning: a count below 1, a length not greater than the joint tolerance
/// (0.0001 m, joints would coincide) or not finite, or a structure past 32767 joints.
bool GenerateTemplate(TModel& m, const TemplateInput& in, Messages& msg);

/// Moves every selected joint by (dX, dY) m, in selection order; a joint whose new place is
/// already taken by a joint stays where it is. Returns whether some joint moved.
bool MoveSelectedJoints(TModel& m, double dX, double dY);

/// Most copies one replication makes: each copy of a joint needs a joint index of its own.
inline constexpr int kMaxReplications = 32767;

/// Replicates the selection N times at (k dX, k dY), k = 1 ... N: each selected joint is copied
/// (restraints, loads, masses) where no joint is yet, then each selected member is copied
/// between the joints found at its shifted ends (type, releases, loads) unless a member
/// already joins them. Refused with an error: N above kMaxReplications, or copies past 32767
/// joints. Returns whether something was created.
bool ReplicateSelection(TModel& m, double dX, double dY, int N, Messages& msg);

/// Mirror axes: parallel to global X (image (X, 2c - Y)) or to global Y (image (2c - X, Y)).
enum class MirrorAxis { X, Y };

/// Copies the selected joints to their images about the axis at c (m) where no joint is yet,
/// and the selected members between the images of their ends (from the image of i to the image
/// of j). With deleteSources the selection is then deleted as by the Delete key (members, then
/// joints left without members). Refused with an error: copies past 32767 joints. Returns
/// whether the model changed.
bool MirrorSelection(TModel& m, MirrorAxis axis, double c, bool deleteSources, Messages& msg);

}  // namespace vamora
