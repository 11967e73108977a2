#pragma once
// Equivalent nodal loads of member loads: the consistent (work-equivalent) end loads of a member
// fixed at both ends, in the member's local system, without releases. Point loads, linearly
// varying distributed loads and temperature loads act on members; support settlements and
// joint loads do not (the assembly adds them at the joints).
//
// Calling order: the static run does not call these directly - Form_MKe_VektOpt
// (member_stiffness.h) forms one vector per load case with Form_VektOpt, condenses and rotates
// them. The end forces (member_results.h) form them again. The study mode calls
// Form_MKe_VektOpt_LocalCoord for the local matrix and the local, uncondensed vectors; the
// equivalent-load window calls Form_VektOpt for one case.
//
// The vectors point in the sense of the loads that cause them (a load in +y gives positive
// transverse components): they are the negatives of the fixed-end reactions.

#include "analysis/member_stiffness.h"
#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Form_VektOpt: equivalent load vector f of every load of member iStap that belongs to load
/// case BrSluc (local, no releases); zero when the member has no load in that case. A
/// distributed load on a zero projection shows "Load on projection ly = 0!" or
/// "Load on projection lx = 0!" (error) and adds nothing. f is zero when the result is not Ok.
MemberResult Form_VektOpt(const TModel& m, int iStap, int BrSluc, TVektor6& f, Messages& msg);

/// Form_MKe_VektOpt_LocalCoord: local stiffness without releases and the local, uncondensed
/// load vectors tempF (one per load case).
MemberResult Form_MKe_VektOpt_LocalCoord(const TModel& m, int iStap, TMatrica66& Ke,
                                         TNizVektor6& tempF, Messages& msg);

/// OptULokKoordSist: for a distributed load, its intensities in the local system of member
/// naStapu per unit member length, (qx start, qy start, 0, qx end, qy end, 0); a zero
/// projection gives zeros. For a point load, (X, Y, M, 0, 0, 0) rotated global->local.
/// Zero for other kinds and for indices out of range.
TVektor6 OptULokKoordSist(const TModel& m, int iOpt, int naStapu);

/// Start s and end e (m along the member) of a distributed load on a member of geometry g.
struct LoadSpan {
    double s = 0, e = 0;          // m from JI along the member
    bool zeroProjection = false;  // projection 4/5 with ly or lx <= 1e-7: positions unconverted
    bool reversed = false;        // stored with l1 beyond l2: s, e swapped, p1 stays at l1
};
/// Span of distributed load `load` on member geometry g (positions as stored, converted from
/// relative values and from the projection to the member length), always with s <= e. A load
/// stored from l1 back to l2 < l1 covers the same stretch with p1 still acting at l1.
LoadSpan DistributedLoadSpan(const TOpterecenje& load, const MemberGeometry& g);
/// Local intensities of a distributed load as (start of span, end of span): the result of
/// OptULokKoordSist with start and end exchanged when the span is reversed.
TVektor6 SpanIntensities(const TModel& m, int iOpt, int iStap, const LoadSpan& span);

/// Distance a (m) of point load `load` from the start joint of a member of length L.
double PointLoadPosition(const TOpterecenje& load, double L);

/// Local components (P axial, Q transverse, C moment) of point load iOpt on member iStap,
/// rotated from global when KoordPravac = 1; zeros for indices out of range.
struct PointLoadLocal {
    double P = 0, Q = 0, C = 0;  // kN, kN, kNm
};
PointLoadLocal PointLoadComponents(const TModel& m, int iOpt, int iStap);

/// Closed-form equivalent loads of single actions on a member of length L (exposed for tests
/// and for the study mode).
/// Point load P (axial), Q (transverse), C (moment) at distance a from the start.
TVektor6 PointLoadVector(double P, double Q, double C, double a, double L);
/// Linearly varying local intensities (qx from wx0 to wx1, qy from wy0 to wy1) over [s, e].
TVektor6 DistributedLoadVector(double wx0, double wy0, double wx1, double wy1, double s, double e,
                               double L);
/// Uniform temperature change t0 (K) and gradient dt/h (K/m) on a member of stiffness EA, EI.
TVektor6 TemperatureLoadVector(double EA, double EI, double alpha, double t0, double dth);

}  // namespace vamora
