/*
 * Checks hand-edited equation-number tables and keeps the state of a step-by-step static solution
 * on its own copy of the model and its own working arrays. The constructor numbers the equations
 * and calls reset(), which rebuilds K with the springs only and clears every progress flag;
 * setEquationNumbers() swaps in a checked table and rebuilds the arrays the same way.
 * Pre-processing steps build the selected member's matrices in the session's 6x6 arrays and add
 * them into w_, and the global steps add joint loads and prescribed displacements. solve() keeps a
 * copy of P and D so that a failure can restore them. After the solution, postStep() runs the
 * static run's per-member result steps and finish() forms the combinations and sets the run flags;
 * stepDone_, postStepDone_ and the per-member vectors enforce the order and refuse repeats.
 */
#include "analysis/study_session.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <set>

#include "analysis/combinations.h"
#include "analysis/member_loads.h"
#include "analysis/member_stiffness.h"
#include "analysis/static_run.h"

namespace vamora {

namespace {

// Prefix of every refusal text; the detail follows its "\n\r".
const char* const kUnacceptable = "Unacceptable array of DOFs!\n\r";

// Strips spaces, tabs and carriage returns at both ends; an all-blank input gives an empty string,
// which the line reader skips as a blank line.
std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

/// A whole decimal integer, nothing else; false for anything else (also beyond 64 bits).
bool ParseInteger(const std::string& field, long long& value) {
    if (field.empty()) return false;
    const char* first = field.data();
    const char* last = field.data() + field.size();
    // from_chars accepts no leading '+', so one is skipped here by hand.
    if (*first == '+') ++first;
    const auto r = std::from_chars(first, last, value);
    // ptr == last refuses trailing characters such as "3x"; ec refuses a value beyond long long.
    return r.ec == std::errc() && r.ptr == last;
}

// Direction 0 reads Rx, 1 reads Ry, and any other value reads Rt.
std::uint8_t Restraint(const TCvor& c, int direction) {
    return direction == 0 ? c.Rx : direction == 1 ? c.Ry : c.Rt;
}

// A refusal keeps ok false and ID empty.
DofTableCheck Refused(const std::string& detail) {
    DofTableCheck r;
    r.message = kUnacceptable + detail;
    return r;
}

}  // namespace

DofTableCheck CheckDofTable(const TModel& m, const std::string& text) {
    const auto& joints = m.Konstrukcija.Cvor;
    const long long nJoints = static_cast<long long>(joints.size());
    const long long nDOF = 3 * nJoints;
    long long nFixed = 0;
    for (const TCvor& c : joints)
        for (int d = 0; d < 3; ++d)
            nFixed += Restraint(c, d) != 0;
    // Example: 4 joints give nDOF 12; with 5 restrained directions, free numbers run 0..6 (12 - 5
    // - 1) and fixed ones run 7..11.
    const long long freeMax = nDOF - nFixed - 1, fixedMin = nDOF - nFixed;

    std::vector<std::string> lines;
    std::size_t start = 0;
    // Gathers non-blank lines only until there is one per joint, so later lines are never read;
    // the <= lets text after the last newline be read, and start then passes the end.
    while (start <= text.size() && static_cast<long long>(lines.size()) < nJoints) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(std::string_view(text).substr(start, end - start));
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    // Fewer non-blank lines than joints, which includes an empty memo for a model with joints.
    if (static_cast<long long>(lines.size()) < nJoints)
        return Refused("There must be one line for each of the " + std::to_string(nJoints) +
                       " joints.");

    DofTableCheck result;
    // Entries stay -1 until a joint's line fills them; since every line names a distinct joint in
    // range and there are exactly nJoints lines, no -1 survives a successful check.
    result.ID.assign(3, std::vector<std::int32_t>(static_cast<std::size_t>(nJoints), -1));
    std::vector<bool> seenJoint(static_cast<std::size_t>(nJoints), false);
    std::set<long long> used;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> fields;
        std::size_t a = 0;
        // Splits at every comma; a trailing comma yields an empty fifth field, so the line fails
        // the four-field test.
        for (;;) {
            const std::size_t comma = lines[k].find(',', a);
            fields.push_back(Trim(std::string_view(lines[k]).substr(
                a, comma == std::string::npos ? std::string::npos : comma - a)));
            if (comma == std::string::npos) break;
            a = comma + 1;
        }
        long long v[4] = {};
        bool readable = fields.size() == 4;
        for (std::size_t f = 0; readable && f < 4; ++f)
            readable = ParseInteger(fields[f], v[f]);
        if (!readable)
            return Refused("Line " + std::to_string(k + 1) + " cannot be read: \"" + lines[k] +
                           "\". Write the joint and its three DOF numbers separated by commas.");
        // Joint indices are zero-based, as DofTableText writes them.
        if (v[0] < 0 || v[0] >= nJoints)
            return Refused("Joint " + std::to_string(v[0]) + " does not exist.");
        const auto j = static_cast<std::size_t>(v[0]);
        if (seenJoint[j]) return Refused("Joint " + std::to_string(v[0]) + " is listed twice.");
        seenJoint[j] = true;
        // All three ranges are checked before any number of the line is recorded, so a range error
        // is reported ahead of a repeat on the same line.
        for (int d = 0; d < 3; ++d) {
            const long long n = v[d + 1];
            if (Restraint(joints[j], d) == 0) {
                if (n < 0 || n > freeMax)
                    return Refused(std::to_string(n) + " is out of range for free DOF");
            } else if (n < fixedMin || n > nDOF - 1) {
                return Refused(std::to_string(n) + " is out of range for fixed DOF");
            }
        }
        // used spans every joint, so 3 x nJoints distinct numbers in 0..nDOF-1 means each number
        // appears exactly once, and free directions fill exactly 0..freeMax.
        for (int d = 0; d < 3; ++d) {
            const long long n = v[d + 1];
            if (!used.insert(n).second) return Refused("Repeated DOF number " + std::to_string(n));
            result.ID[static_cast<std::size_t>(d)][j] = static_cast<std::int32_t>(n);
        }
    }
    result.ok = true;
    return result;
}

// Returns an empty text for a table without three direction rows; otherwise writes one line per
// entry of the x row, in the form CheckDofTable reads back.
std::string DofTableText(const TIDMatrica& ID) {
    std::string text;
    if (ID.size() != 3) return text;
    for (std::size_t j = 0; j < ID[0].size(); ++j)
        text += std::to_string(j) + "," + std::to_string(ID[0][j]) + "," +
                std::to_string(ID[1][j]) + "," + std::to_string(ID[2][j]) + "\n";
    return text;
}

StudySession::StudySession(const TModel& model) : m_(model) {
    TSistem& s = m_.Sistem;
    // Analysis cases: load cases plus combinations.
    s.BrAnSl = s.BrojSlucajevaOpt + s.BrojKombOpt;
    s.PrStaticOK = true;
    s.ProracunatSistem = false;
    ClearStaticResults(m_);
    // The numbering must exist first, because reset() sizes K, P and D from w_.ID.
    NumberEquations(m_, w_.ID, w_.counts);  // reset() builds the arrays on this numbering
    reset();
}

std::array<std::int32_t, 6> StudySession::memberCode(int i) const {
    if (!member(i)) return {-1, -1, -1, -1, -1, -1};
    const TStap& s = m_.Konstrukcija.Stap[static_cast<std::size_t>(i)];
    if (!MemberJointsValid(m_, s) || w_.ID.size() != 3) return {-1, -1, -1, -1, -1, -1};
    return MemberCode(w_.ID, s.JI, s.JJ);
}

void StudySession::rebuildArrays() {
    PrepareNumberedWork(m_, w_);
    AddSprings(m_, w_);
    forcesShown_.clear();
}

// Keeps w_.ID but rebuilds everything that depends on it; it also restores PrStaticOK after a
// failed solve.
void StudySession::reset() {
    rebuildArrays();
    solved_ = false;
    m_.Sistem.PrStaticOK = true;
    ClearStaticResults(m_);
    preProcessed_.assign(static_cast<std::size_t>(memberCount()), false);
    postProcessed_.assign(static_cast<std::size_t>(memberCount()), false);
    nodalLoadsAdded_ = fixedFormed_ = false;
    dofEditEnabled_ = true;
    // select() clears the member arrays and step counters; with no members it does nothing.
    select(0);
}

bool StudySession::setEquationNumbers(const std::string& memoText, Messages& msg) {
    // Refused once any member is added or a global step is done, since K and P would then hold
    // entries placed by the old numbering.
    if (!dofEditEnabled_) return false;
    DofTableCheck check = CheckDofTable(m_, memoText);
    if (!check.ok) {
        msg.error(check.message);
        return false;
    }
    w_.ID = std::move(check.ID);
    rebuildArrays();
    return true;
}

void StudySession::clearMemberArrays() {
    keLocal_ = keGlobal_ = t_ = Zero66();
    loadsLocal_.clear();
    loadsNodal_.clear();
}

// An out-of-range index leaves the selection unchanged; selecting any member, even the same one,
// drops its partial steps.
void StudySession::select(int i) {
    if (!member(i)) return;
    selected_ = i;
    stepDone_ = postStepDone_ = 0;
    clearMemberArrays();
}

bool StudySession::preProcessed(int i) const {
    return member(i) && preProcessed_[static_cast<std::size_t>(i)];
}
bool StudySession::postProcessed(int i) const {
    return member(i) && postProcessed_[static_cast<std::size_t>(i)];
}
bool StudySession::allPreProcessed() const {
    return std::all_of(preProcessed_.begin(), preProcessed_.end(), [](bool b) { return b; });
}
bool StudySession::allPostProcessed() const {
    return std::all_of(postProcessed_.begin(), postProcessed_.end(), [](bool b) { return b; });
}

bool StudySession::step(int n, Messages& msg) {
    const int i = selected_;
    if (n < 1 || n > 4 || !member(i) || solved_) return false;
    // Step n needs exactly n - 1 steps done; stepDone_ above n - 1 is refused silently on the next
    // check.
    if (stepDone_ < n - 1) {
        msg.warning("Step " + std::to_string(n - 1) + " is not done!");
        return false;
    }
    // A repeated step would condense or rotate the matrices twice; a member is added once.
    if (stepDone_ >= n || (n == 4 && preProcessed(i))) return false;
    const int nCases = std::max(0, m_.Sistem.BrojSlucajevaOpt);
    switch (n) {
        case 1:
            if (Form_MKe_VektOpt_LocalCoord(m_, i, keLocal_, loadsNodal_, msg) != MemberResult::Ok)
                return false;
            // loadsLocal_ keeps the local loads for display, while loadsNodal_ is the vector the
            // later steps transform.
            loadsLocal_ = loadsNodal_;
            break;
        case 2: {
            const std::uint8_t veza = m_.Konstrukcija.Stap[static_cast<std::size_t>(i)].IndexVeza;
            // Condensation works on copies, so a failure leaves keLocal_ and loadsNodal_ untouched
            // and stepDone_ at 1; a member with veza 0 only has its arrays copied.
            TMatrica66 ke = keLocal_;
            TNizVektor6 loads = loadsNodal_;
            if (veza != 0 && !KondenzacijaMKe(veza, ke, loads, nCases, msg)) {
                // The static run stops at such a member; its partly condensed matrix never
                // enters the equations here either.
                StaticOutcome o;
                o.status = StaticStatus::MemberRefused;
                o.member = i;
                o.memberResult = MemberResult::SingularRelease;
                msg.error(StaticOutcomeText(m_, w_, o));
                return false;
            }
            // keGlobal_ starts as the condensed local matrix, and step 3 rotates it in place.
            keLocal_ = keGlobal_ = ke;
            loadsNodal_ = loadsLocal_ = loads;
            break;
        }
        case 3:
            if (TransformIntoGlobalCoordSystem(m_, i, keGlobal_, t_, loadsNodal_) !=
                MemberResult::Ok)
                return false;
            break;
        case 4:
            // Adds into w_.K and w_.P at the member's equation numbers; the flag blocks a second
            // addition, and disabling edits blocks renumbering a partly assembled K.
            AssembleMember(m_, w_, i, keGlobal_, loadsNodal_);
            preProcessed_[static_cast<std::size_t>(i)] = true;
            dofEditEnabled_ = false;
            break;
    }
    stepDone_ = n;
    return true;
}

bool StudySession::addNodalForces() {
    if (nodalLoadsAdded_ || solved_) return false;
    const int nJoints = static_cast<int>(m_.Konstrukcija.Cvor.size());
    for (int c = 0; c < w_.nCases; ++c)
        for (int j = 0; j < nJoints; ++j)
            AddJointLoads(m_, w_, c, j);
    nodalLoadsAdded_ = true;
    dofEditEnabled_ = false;
    return true;
}

bool StudySession::formFixedDisplacements() {
    if (fixedFormed_ || solved_) return false;
    const int nJoints = static_cast<int>(m_.Konstrukcija.Cvor.size());
    for (int c = 0; c < w_.nCases; ++c)
        for (int j = 0; j < nJoints; ++j)
            AddPrescribedDisplacements(m_, w_, c, j);
    fixedFormed_ = true;
    dofEditEnabled_ = false;
    return true;
}

bool StudySession::solve(Messages& msg, Progress& progress) {
    if (solved_ || !allPreProcessed() || !nodalLoadsAdded_ || !fixedFormed_) return false;
    m_.Sistem.PrStaticOK = true;
    // The solution moves the prescribed displacements into the loads; a failed attempt must
    // leave the arrays as they were, or a second attempt would move them twice.
    const TMatrica loads = w_.P, displacements = w_.D;
    StaticOutcome outcome;
    try {
        // Running out of memory is reported like any other failed solution.
        outcome = SolveEquations(m_, w_, progress);
    } catch (const std::bad_alloc&) {
        outcome.status = StaticStatus::OutOfMemory;
    }
    if (!outcome.ok()) {
        const std::string text = StaticOutcomeText(m_, w_, outcome);
        // An outcome whose text is empty shows no message.
        if (!text.empty()) msg.error(text);
        w_.P = loads;
        w_.D = displacements;
        ClearStaticResults(m_);
        m_.Sistem.PrStaticOK = false;
        return false;
    }
    // The shown loads are the applied ones, with rows nFree and above taken from the solved P; a
    // checked numbering puts every restrained direction in those rows.
    forcesShown_ = loads;
    for (std::size_t c = 0; c < forcesShown_.size(); ++c)
        for (auto r = static_cast<std::size_t>(w_.counts.nFree); r < forcesShown_[c].size(); ++r)
            forcesShown_[c][r] = w_.P[c][r];
    // One empty diagram-point entry per member, for the post-processing steps to fill.
    m_.Tacke.assign(static_cast<std::size_t>(memberCount()), {});
    solved_ = true;
    // Drops the selected member's pre-processing arrays and counters, so post-processing starts at
    // step 1.
    select(selected_);
    return true;
}

bool StudySession::postStep(int n, Messages& msg) {
    const int i = selected_;
    if (n < 1 || n > 4 || !member(i)) return false;
    if (!solved_) {
        msg.error("Not solved!");
        return false;
    }
    // A member whose four post-processing steps are done is refused without a message.
    if (postProcessed(i)) return false;
    if (postStepDone_ < n - 1) {
        msg.warning("Step " + std::to_string(n - 1) + " is not done!");
        return false;
    }
    // Each step transforms q in place: repeating one would turn it twice.
    if (postStepDone_ >= n) return false;
    bool ok = false;
    switch (n) {
        case 1:
            ok = MemberJointDisplacements(m_, i);
            break;
        case 2:
            ok = MemberDisplacementsToLocal(m_, i);
            break;
        case 3:
            ok = MemberEndForces(m_, i, msg);
            break;
        case 4:
            ok = MemberSectionForcesAndPoints(m_, i, msg);
            break;
    }
    if (!ok) {
        // Every failing step gets this general text; steps 3 and 4 may already have written their
        // own message to msg.
        msg.error(kNotSolvableMessage);
        return false;
    }
    postStepDone_ = n;
    if (n == 4) postProcessed_[static_cast<std::size_t>(i)] = true;
    return true;
}

bool StudySession::finish(Messages& msg) {
    TSistem& s = m_.Sistem;
    bool ok = solved_ && allPostProcessed();
    if (ok) {
        // Combinations are formed only when every member's results exist.
        FormCombinations(m_);
        // As after the automatic run: no infinity or NaN reaches the tables and drawings.
        if (!StaticResultsFinite(m_)) {
            msg.error(kNotSolvableMessage);
            ok = false;
        }
    }
    s.PrStaticOK = ok;
    s.ProracunatSistem = ok;
    // Any failure, including finishing early, leaves no static results in the model.
    if (!ok) ClearStaticResults(m_);
    return ok;
}

StudySuggestion StudySession::suggestion() const {
    // Stages are checked from last to first; while a member is still unassembled nothing is
    // suggested.
    if (solved_) return allPostProcessed() ? StudySuggestion::None : StudySuggestion::PostProcess;
    if (!allPreProcessed()) return StudySuggestion::None;
    if (!nodalLoadsAdded_) return StudySuggestion::AddNodalForces;
    if (!fixedFormed_) return StudySuggestion::FormFixedDisplacements;
    return StudySuggestion::Solve;
}

StudyButtons StudySession::buttons() const {
    StudyButtons b;
    const bool any = member(selected_);
    b.preProcessingPanel = !solved_;
    b.elementPrints = !solved_;
    if (!solved_ && any) {
        // Steps 2..4 stay enabled before their predecessor is done, so pressing one shows the
        // order warning; a done step's button turns off.
        b.step[0] = stepDone_ == 0;
        b.step[1] = stepDone_ < 2;
        b.step[2] = stepDone_ < 3;
        b.step[3] = stepDone_ < 4 && !preProcessed(selected_);
    }
    if (solved_ && any && !postProcessed(selected_))
        for (int k = 0; k < 4; ++k)
            b.postStep[static_cast<std::size_t>(k)] = postStepDone_ <= k;
    b.addNodalForces = !nodalLoadsAdded_ && !solved_;
    b.formFixedDisplacements = !fixedFormed_ && !solved_;
    b.solve = !solved_ && allPreProcessed() && nodalLoadsAdded_ && fixedFormed_;
    // Local loads exist from step 1, nodal ones from step 3.
    b.printLocalLoad = !solved_ && stepDone_ >= 1;
    b.printGlobalLoad = !solved_ && stepDone_ >= 3;
    b.editDofs = dofEditEnabled_;
    return b;
}

double StudySession::systemMatrix(std::int32_t r, std::int32_t c) const {
    // Indices outside the matrix read as 0.
    if (r < 0 || c < 0 || r >= w_.K.Rows() || c >= w_.K.Rows()) return 0;
    return static_cast<double>(w_.K.Get(r, c));
}

// Scans row r's stored entries and returns the column of the first nonzero one, capped at r; an
// out-of-range r is returned unchanged.
std::int32_t StudySession::profileFirst(std::int32_t r) const {
    if (r < 0 || r >= w_.K.Rows()) return r;
    for (std::size_t k = w_.K.RowBegin(r); k < w_.K.RowEnd(r); ++k)
        if (w_.K.Value(k) != 0.0L) return std::min(w_.K.Column(k), r);
    return r;
}

}  // namespace vamora
