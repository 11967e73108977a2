#pragma once
// The stiffness method one operation at a time, for students: the state behind the study
// window. It holds its own copy of the model and the working arrays of the static solution
// (static_equations.h) and runs the very routines of the static run, step by step:
//
//   StudySession s(model);                      // BrAnSl, equation numbers, Reset
//   s.setEquationNumbers(ID, msg);              // optional, before the first addition
//   for each member i: s.select(i); s.step(1..4, msg);      // element matrix, condensation,
//                                               // rotation to the nodal systems, addition
//   s.addNodalForces(); s.formFixedDisplacements();          // in any order, also earlier
//   s.solve(msg, progress);
//   for each member i: s.select(i); s.postStep(1..4, msg);  // displacements, to local,
//                                               // end forces, values along the member
//   s.finish(msg);                              // combinations; the model holds the results
//
// Every step checks its order; a step out of order shows its warning ("Step 3 is not done!")
// or error ("Not solved!") and changes nothing. A step the window offers no button for at that
// moment (a member added twice, a step repeated) is refused without a message. The member's
// arrays (element matrices, load vectors) belong to the session, so the model keeps no
// working data; finishing before every member is post-processed leaves no static results.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/static_equations.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/progress.h"

namespace vamora {

/// What the window should suggest next (a balloon hint at that button).
enum class StudySuggestion {
    None,
    AddNodalForces,          // every member added, joint loads missing
    FormFixedDisplacements,  // joint loads added, the vector of known displacements missing
    Solve,                   // everything assembled
    PostProcess,             // solved: post-process every member
};

/// Which buttons the window enables; the session's state decides.
struct StudyButtons {
    std::array<bool, 4> step{};      // pre-processing steps 1..4 of the selected member
    std::array<bool, 4> postStep{};  // post-processing steps 1..4
    bool addNodalForces = false, formFixedDisplacements = false, solve = false;
    bool printLocalLoad = false, printGlobalLoad = false;
    bool preProcessingPanel = true;  // else the post-processing panel is shown
    bool elementPrints = true;       // the five element print buttons (before the solution)
    bool editDofs = false;           // the equation numbers may still be changed
};

/// Outcome of checking an edited table of equation numbers.
struct DofTableCheck {
    bool ok = false;
    TIDMatrica ID;        // the new table when ok: [direction][joint]
    std::string message;  // the error box text otherwise
};

/// Parses and checks the equation-number memo: one line per joint "j,nx,ny,nr" (blanks around
/// the numbers allowed, blank lines skipped, lines after the last joint ignored). A free
/// direction needs 0 <= n <= nFree - 1, a restrained one nFree <= n <= nDOF - 1, and no number
/// may repeat; each joint must appear once. Messages: "Unacceptable array of DOFs!\n\r" and
/// "7 is out of range for free DOF", "... for fixed DOF", "Repeated DOF number 7", or a line
/// that cannot be read.
DofTableCheck CheckDofTable(const TModel& m, const std::string& text);

/// The memo text of a table: "j,nx,ny,nr" per joint, lines ended by "\n".
std::string DofTableText(const TIDMatrica& ID);

class StudySession {
public:
    /// Copies the model, sets BrAnSl, numbers the equations and resets. Needs a model that
    /// passed the static pre-check.
    explicit StudySession(const TModel& model);

    const TModel& model() const { return m_; }
    /// The model with its results; after finish() it holds what a static run leaves.
    TModel& model() { return m_; }
    const StaticWork& work() const { return w_; }

    int memberCount() const { return static_cast<int>(m_.Konstrukcija.Stap.size()); }
    std::int32_t equationCount() const { return w_.counts.nDOF; }  // SSK
    std::int32_t freeCount() const { return w_.counts.nFree; }
    std::int32_t fixedCount() const { return w_.counts.nFixed; }  // UkupanBrReakcija
    const TIDMatrica& equationNumbers() const { return w_.ID; }
    /// The six equation numbers of member i (JI's x, y, rotation, then JJ's); -1s when the
    /// member does not exist.
    std::array<std::int32_t, 6> memberCode(int i) const;

    /// Starts over: K with the springs only, zero loads and displacements, nothing added or
    /// post-processed, member 0 selected. The equation numbers stay.
    void reset();

    /// Replaces the equation numbers (and resets) while no addition or global step is done.
    /// A table that CheckDofTable refuses shows its message (error) and changes nothing.
    bool setEquationNumbers(const std::string& memoText, Messages& msg);
    bool dofEditEnabled() const { return dofEditEnabled_; }

    void select(int member);
    int selected() const { return selected_; }
    int stepDone() const { return stepDone_; }
    int postStepDone() const { return postStepDone_; }
    bool preProcessed(int member) const;
    bool postProcessed(int member) const;
    bool allPreProcessed() const;
    bool allPostProcessed() const;

    /// Pre-processing step 1..4 of the selected member.
    bool step(int n, Messages& msg);
    bool addNodalForces();
    bool formFixedDisplacements();
    bool nodalLoadsAdded() const { return nodalLoadsAdded_; }
    bool fixedDisplacementsFormed() const { return fixedFormed_; }
    /// Solves all load cases. On failure (its message shown) the arrays are as before, so the
    /// student may solve again after a reset or look at the matrix.
    bool solve(Messages& msg, Progress& progress);
    bool solved() const { return solved_; }
    /// Post-processing step 1..4 of the selected member.
    bool postStep(int n, Messages& msg);

    /// Closing: with every member post-processed the combinations are formed and the static
    /// results become current (true); otherwise every static result is cleared (false).
    bool finish(Messages& msg);

    StudySuggestion suggestion() const;
    StudyButtons buttons() const;

    // What the window shows.
    const TMatrica66& localMatrix() const { return keLocal_; }      // matKelocal
    const TMatrica66& globalMatrix() const { return keGlobal_; }    // matKeglobal
    const TMatrica66& transformation() const { return t_; }         // matT
    const TNizVektor6& localLoads() const { return loadsLocal_; }   // tempFloc
    const TNizVektor6& globalLoads() const { return loadsNodal_; }  // the member's tempF
    /// Loads [case][equation]: the working matrix, after the solution the loads as they were
    /// with the reactions in the restrained rows.
    const TMatrica& forceVector() const { return solved_ ? forcesShown_ : w_.P; }
    /// Displacements [case][equation]: the prescribed ones, after the solution with the
    /// computed free rows.
    const TMatrica& displacementVector() const { return w_.D; }
    /// Coefficient (r, c) of the assembled system matrix (symmetric; 0 outside its profile).
    double systemMatrix(std::int32_t r, std::int32_t c) const;
    /// First column of row r's profile in the user's numbering: the leftmost column holding a
    /// coefficient added so far (r for a row that couples no lower equation).
    std::int32_t profileFirst(std::int32_t r) const;

private:
    bool member(int i) const { return i >= 0 && i < memberCount(); }
    void clearMemberArrays();
    /// K with the springs only, P and D zero, in the current equation numbers.
    void rebuildArrays();

    TModel m_;
    StaticWork w_;
    int selected_ = 0;
    int stepDone_ = 0, postStepDone_ = 0;
    std::vector<bool> preProcessed_, postProcessed_;
    bool dofEditEnabled_ = true;
    bool nodalLoadsAdded_ = false, fixedFormed_ = false, solved_ = false;
    TMatrica66 keLocal_{}, keGlobal_{}, t_{};
    TNizVektor6 loadsLocal_, loadsNodal_;
    TMatrica forcesShown_;
};

}  // namespace vamora
