/*
 * Runs every check an analysis needs before it forms a matrix. Each step can rely on the ones
 * before it: a defined structure, indices that point into their arrays, finite inputs, a stable
 * rotation at each joint, the loads, masses or dynamic loads the flags ask for, members that can
 * be formed, and loads that can be interpreted. Each helper reports its first failure through
 * messages and returns false, and AnalysisPrecheck returns at the first false it meets.
 */
#include "analysis/precheck.h"

#include <string>

#include "analysis/load_precheck.h"
#include "analysis/member_stiffness.h"
#include "analysis/stability.h"
#include "model/finite_inputs.h"

namespace vamora {
namespace {

// True when every load or mass index lies inside an array of nLoads entries; an empty list passes.
bool LoadsInRange(const std::vector<int>& loads, std::size_t nLoads) {
    for (int l : loads)
        if (!InRange(l, nLoads)) return false;
    return true;
}

/// Every index the analysis follows must point into its array; the counters must match.
bool ReferencesValid(const TModel& m, Messages& messages) {
    // The counter check comes first, so the index loops below only run on a model whose counts
    // agree.
    if (!m.CountersConsistent()) {
        messages.error("The project data are inconsistent!");
        return false;
    }
    const auto& joints = m.Konstrukcija.Cvor;
    const std::size_t nLoads = m.Opterecenje.size();
    // Joint load and mass lists are checked before any member is looked at, and the first bad
    // joint ends the check.
    for (std::size_t j = 0; j < joints.size(); ++j) {
        if (!LoadsInRange(joints[j].PridruzenoOpterecenje, nLoads) ||
            !LoadsInRange(joints[j].PridruzeneMase, m.Masa.size())) {
            messages.error("Joint " + std::to_string(j) + " refers to a missing load or mass!");
            return false;
        }
    }
    const auto& members = m.Konstrukcija.Stap;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const TStap& s = members[i];
        const std::string name = "Member " + std::to_string(i);
        // The end joints and the member type are checked here so that MembersFormable can index
        // TipStapa with BrTipaStapa without a bound check of its own.
        if (!InRange(s.JI, joints.size()) || !InRange(s.JJ, joints.size())) {
            messages.error(name + " refers to a missing joint!");
            return false;
        }
        if (!InRange(s.BrTipaStapa, m.TipStapa.size())) {
            messages.error(name + " refers to a missing member type!");
            return false;
        }
        if (!LoadsInRange(s.PridruzenoOpterecenje, nLoads) ||
            !LoadsInRange(s.PridruzeneMase, m.Masa.size())) {
            messages.error(name + " refers to a missing load or mass!");
            return false;
        }
    }
    return true;
}

/// Members of zero length and types without positive E, A and I would divide by zero; the
/// member routines' own check decides, the pre-check words the message.
bool MembersFormable(const TModel& m, Messages& messages) {
    const auto& members = m.Konstrukcija.Stap;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // CheckMember's verdict is used as it stands; only the wording of zero length and an
        // invalid section is chosen here, and any other result takes MemberResultText.
        const MemberResult r = CheckMember(m, static_cast<int>(i));
        if (r == MemberResult::Ok) continue;
        const std::string name = "Member " + std::to_string(i);
        if (r == MemberResult::ZeroLength) {
            messages.error(name + " has zero length!");
        } else if (r == MemberResult::InvalidSection) {
            // BrTipaStapa is in range because ReferencesValid has already passed.
            const TTipStapa& t = m.TipStapa[static_cast<std::size_t>(members[i].BrTipaStapa)];
            messages.error(name + ": E, A and I of type '" + t.NazivTipa + "' must be positive!");
        } else {
            messages.error(MemberResultText(r, static_cast<int>(i)));
        }
        return false;
    }
    return true;
}

}  // namespace

bool AnalysisPrecheck(const TModel& m, int flags, Messages& messages) {
    const auto& joints = m.Konstrukcija.Cvor;
    // Fewer than two joints or no member at all is refused before anything indexes the arrays.
    if (joints.size() < 2 || m.Konstrukcija.Stap.empty()) {
        messages.error("Undefined system!");
        return false;
    }
    if (!ReferencesValid(m, messages)) return false;
    // Runs after the reference check; the returned text already names the object and field, so
    // only the exclamation mark is added.
    if (auto bad = FirstNonFiniteInput(m)) {
        messages.error(*bad + "!");
        return false;
    }

    const JointMemberCounts counts = CountJointMembers(m);
    for (std::size_t j = 0; j < joints.size(); ++j) {
        // Example: a joint with Rt = 0 where two members meet, both released in rotation there,
        // gives b = 2 and h = 2, and the rule returns -1; with one of them rigid, h = 1 and it
        // returns 0, which passes.
        if (JointStabilityFromCounts(joints[j].Rt != 0, counts.members[j], counts.released[j]) ==
            -1) {
            messages.error(UnstableJointMessage(static_cast<int>(j)));
            return false;
        }
    }
    if (flags & kNeedStaticLoads) {
        bool loaded = false;
        for (const TCvor& c : joints)
            loaded = loaded || c.BrOpterecenja() > 0;
        for (const TStap& s : m.Konstrukcija.Stap)
            loaded = loaded || s.BrOpterecenja() > 0;
        if (!loaded) {
            // A missing load, mass or dynamic load is shown as a warning rather than an error, but
            // the run is still refused.
            messages.warning("There is no applied load!");
            return false;
        }
    }
    if (flags & kNeedMasses) {
        bool massed = false;
        for (const TCvor& c : joints)
            massed = massed || c.BrMasa() > 0;
        if (!massed) {
            messages.warning("There is no applied mass!");
            return false;
        }
    }
    if ((flags & kNeedDynamicLoads) && m.Sistem.BrojDinOpt == 0) {
        messages.warning("There is no applied dynamic loads!");
        return false;
    }
    if (!MembersFormable(m, messages)) return false;
    // Only the runs that need static loads read them (the modal analysis and a ground motion
    // do not).
    if ((flags & kNeedStaticLoads) && !LoadsInterpretable(m, messages)) return false;
    return true;
}

}  // namespace vamora
