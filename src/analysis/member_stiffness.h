#pragma once
// Member stiffness, end releases and rotations of a plane-frame member (Euler-Bernoulli beam
// with axial stiffness, three degrees of freedom at each end).
//
// Calling order for the static run, per member i (in index order):
//   1. CheckMember(m, i) - or rely on the pre-check; every routine below checks again and
//      returns a MemberResult other than Ok for a member it cannot treat.
//   2. Form_MKe_VektOpt(m, i, true, Ke, tempF, msg): Ke becomes the member stiffness in the
//      nodal systems of its end joints, tempF[c] (c < BrojSlucajevaOpt) the condensed
//      equivalent loads in the same systems. Anything but Ok fails the run (a singular release
//      pattern has already shown "__Matrica stapa je singularna !").
//   3. Assemble Ke and tempF with the code vector of the member, then drop tempF.
// The modal analysis calls Form_MKe_VektOpt with Opterecenje = false (tempF comes back empty).
// The study mode may call Form_MKe, KondenzacijaMKe and TransformIntoGlobalCoordSystem one at
// a time, or Form_MKe_VektOpt_LocalCoord (declared in member_loads.h) for the local matrix and
// the local, uncondensed load vectors.
//
// Local order of the six end quantities: u_i, v_i, fi_i, u_j, v_j, fi_j (axial, transverse,
// rotation at JI, then at JJ). Local x runs from JI to JJ, local y is x turned by +90 degrees.
// The nodal system of a joint is the global one turned by TCvor::csRotation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Whether index is a position in an array of `size` entries (indices read from data).
inline bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// Members shorter than this (m) are treated as having zero length and are refused.
inline constexpr double kMinMemberLength = 1e-9;

/// Outcome of a member routine.
enum class MemberResult {
    Ok,
    InvalidMember,    // member, joint, member-type or load index out of range
    ZeroLength,       // end joints coincide (length below kMinMemberLength)
    InvalidSection,   // E, A or I of the member type not positive (or not finite)
    SingularRelease,  // zero pivot while condensing the end releases
};

/// One-line English description of a failure of member iStap (empty for Ok).
std::string MemberResultText(MemberResult result, int iStap);

/// Geometry of a member read from its end joints.
struct MemberGeometry {
    double XI = 0, YI = 0;  // m, start joint JI
    double XJ = 0, YJ = 0;  // m, end joint JJ
    double dx = 0, dy = 0;  // m, XJ - XI and YJ - YI
    double L = 0;           // m, length
    double csRotI = 0;      // rad, nodal-system angle of JI
    double csRotJ = 0;      // rad, nodal-system angle of JJ
};

/// Geometry of member iStap; nullopt when the member or one of its joints is out of range.
/// The length may still be zero: CheckMember refuses that.
std::optional<MemberGeometry> GetMemberGeometry(const TModel& m, int iStap);

/// Whether member iStap can be analysed: indices in range (member, joints, type, its loads),
/// length at least kMinMemberLength, E, A, I of its type positive and finite.
MemberResult CheckMember(const TModel& m, int iStap);

/// Angle of the member axis from the global X axis (rad): +-pi/2 for |dx| <= 1e-12.
double MemberAngle(const MemberGeometry& g);

/// Form_MKe: local stiffness matrix without releases (EA/L, 12EI/L^3, 6EI/L^2, 4EI/L, 2EI/L).
/// Ke is zero when the result is not Ok.
MemberResult Form_MKe(const TModel& m, int iStap, TMatrica66& Ke);

/// KondenzacijaMKe: static condensation of the released degrees of freedom (bits of IndexVeza,
/// eliminated in the order u_i ... fi_j) from Ke and from the first locFLen vectors of locF
/// (none when locF is empty). Released rows, columns and vector components end up zero.
/// On a zero pivot shows "__Matrica stapa je singularna !" (information) and returns false;
/// Ke and locF then keep the state of the eliminations already done.
bool KondenzacijaMKe(std::uint8_t IndexVeza, TMatrica66& Ke, TNizVektor6& locF, int locFLen,
                     Messages& msg);
/// KondenzacijaMKe for member iStap (its IndexVeza); false also for an index out of range.
bool KondenzacijaMKe(const TModel& m, int iStap, TMatrica66& Ke, TNizVektor6& locF, int locFLen,
                     Messages& msg);

/// Local-to-global rotation of the member (both blocks R(dx/L, dy/L)); identity for a member
/// that CheckMember refuses.
TMatrica66 BeamTransformation(const TModel& m, int iStap);
/// Local-to-nodal rotation: each end by (member angle - csRotation of its joint); identity for
/// a member out of range.
TMatrica66 NodalTransformation(const TModel& m, int iStap);

/// getVectorTransformationBeamCS: v rotated local->global (toGlobal) or global->local.
TVektor6 getVectorTransformationBeamCS(const TModel& m, int iStap, const TVektor6& v,
                                       bool toGlobal);
/// getVectorTransformationNodalCS: v rotated local->nodal (toNodal) or nodal->local, each end
/// by its own joint's nodal angle.
TVektor6 getVectorTransformationNodalCS(const TModel& m, int iStap, const TVektor6& v,
                                        bool toNodal);

/// TransformIntoGlobalCoordSystem: Te = local->nodal rotation, Ke := Te * Ke * Te^T, and every
/// vector of loads (may be empty) rotated local->nodal.
MemberResult TransformIntoGlobalCoordSystem(const TModel& m, int iStap, TMatrica66& Ke,
                                            TMatrica66& Te, TNizVektor6& loads);

/// Form_MKe_VektOpt: the complete contribution of member iStap to the assembled equations.
/// 1. Ke = Form_MKe; 2. tempF = one equivalent load vector per load case when Opterecenje,
/// else empty; 3. condensation of the releases; 4. rotation of Ke and tempF to the nodal
/// systems (done also after a failed condensation, so Ke can be shown). Te, when given,
/// receives the local->nodal rotation. Returns SingularRelease when the condensation failed;
/// other failures show an error message and leave Ke zero and tempF empty.
MemberResult Form_MKe_VektOpt(const TModel& m, int iStap, bool Opterecenje, TMatrica66& Ke,
                              TNizVektor6& tempF, Messages& msg, TMatrica66* Te = nullptr);

/// Matrix helpers for 6 x 6 member work.
TMatrica66 Zero66();
TMatrica66 Identity66();
TMatrica66 Multiply66(const TMatrica66& a, const TMatrica66& b);
TMatrica66 Transpose66(const TMatrica66& a);
TVektor6 Multiply6(const TMatrica66& a, const TVektor6& v);
TVektor6 MultiplyTransposed6(const TMatrica66& a, const TVektor6& v);

}  // namespace vamora
