#pragma once
// Time-history analysis by modal superposition. Each mass-normalised mode is a damped
// oscillator of unit mass driven by its share of the dynamic loads; its response is the
// closed-form Duhamel integral for piecewise-linear forcing, integrated through every corner
// of the load tables. The modal responses are summed into joint displacements, reactions,
// member end displacements, end forces and the diagram points of time step 0.
//
//   TDinanaliza an;
//   bool ok = an.DinamickaAnaliza(model, messages, progress);   // also in Sistem.PrDynaOK
//
// Load type 0 ("Load"): load case c scaled by f(t) for every dynamic load on c. Load type 1
// ("Acceleration"): ground acceleration a(t) along global X; displacements relative to the
// ground. Zero initial conditions.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/static_equations.h"
#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/progress.h"

namespace vamora {

/// Two times coincide when |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12).
bool TimesCoincide(double a, double b);

/// The corners of the dynamic-load tables strictly inside (0, TIME.back()) that coincide with
/// no time point and no earlier corner, ascending (addTIME).
std::vector<double> Breakpoints(const TModel& m, const std::vector<double>& TIME);

/// Bytes a run plans to hold for `modes` modes: the modal coordinates, the joint displacement
/// and reaction histories and the member end displacements and end forces at every time point,
/// one member's working arrays and the mode shapes over the equations. These grow with the
/// model times the number of time points; the matrices of the model alone are left out.
double TimeHistoryMemoryEstimate(const TModel& m, std::size_t modes);

/// Where the stored dynamic results first hold a number that is not finite, as a phrase for a
/// message ("the X displacement of joint 3 at time point 12"); empty when all are finite.
std::string FirstNonFiniteDynamicResult(const TModel& m);

/// TDinanaliza: the analysis object of one run.
class TDinanaliza {
public:
    /// Runs the analysis. Checks (pre-check, time-step, damping, load tables, the memory the
    /// run plans to hold, eigenvalues) happen before anything is computed; the modal analysis
    /// runs first when no current modal results exist. Honours the stop flag after every mode
    /// and joint. A result that is not a finite number fails the run with a message naming
    /// it; a stopped or failed run leaves the dynamic results cleared and not current.
    bool DinamickaAnaliza(TModel& m, Messages& msg, Progress& progress);

    /// The most memory (bytes) a run may plan to hold (TimeHistoryMemoryEstimate); a larger
    /// run is refused before it starts. 0: DefaultMemoryLimit(), half the physical memory.
    std::uint64_t MemoryLimit = 0;

    /// Time points of the last run (TIME), k * TimeStep.
    const std::vector<double>& Time() const { return TIME; }
    /// Modal coordinates Y[mode][time point] of the last run.
    const std::vector<std::vector<double>>& ModalCoordinates() const { return Y; }

    /// Elapsed (steady-clock) seconds of the stages of the last run, for profiling only: each
    /// stage is timed as a whole, and one that did not run (or was not reached) stays 0.
    struct StageTimes {
        double modal = 0;          ///< modal analysis run here (0 when current modes were reused)
        double assembly = 0;       ///< numbering, member stiffness rows, load vectors
        double superposition = 0;  ///< modal integration, joint displacements and reactions
        double recovery = 0;       ///< member end displacements, end forces, diagram points
    };
    const StageTimes& Stages() const { return stages; }

    /// The stages of a run, in this order, for a caller that shows them one at a time (the
    /// study mode; DinamickaAnaliza runs them after its checks, and the modal analysis first
    /// when no current modes exist). Each returns false when it failed (the message of its
    /// failure is in Work().failure, or was shown by a member routine) or was stopped; the
    /// caller then clears the dynamic results.
    ///  Prepare: numbering, member stiffness rows and load vectors (one step per member),
    ///    the time points and the corners between them, the modes over the equations.
    bool Prepare(TModel& m, Messages& msg, Progress& progress);
    ///  IntegrateModes: the modal coordinates Y of every mode (NMAX steps per mode).
    bool IntegrateModes(const TModel& m, Progress& progress);
    ///  Superpose: joint displacement and reaction histories (two steps per joint).
    bool Superpose(TModel& m, Progress& progress);
    ///  RecoverMembers: member end displacements, end forces and the diagram points of time
    ///    point 0 (one step per member).
    bool RecoverMembers(TModel& m, Messages& msg, Progress& progress);

    /// Working arrays shared by the stages.
    struct TimeHistoryWork {
        StaticWork w;                          // numbering, K, load vectors of the cases
        std::vector<double> omega2;            // eigenvalues of the modes used
        std::vector<double> groundMass;        // M r over the free equations (ground motion)
        std::vector<double> addTIME;           // corners of the load tables between time points
        std::vector<std::vector<double>> phi;  // modes over the free equations
        std::string failure;                   // message of the stage that failed
    };
    const TimeHistoryWork& Work() const { return work; }

private:
    bool Run(TModel& m, Messages& msg, Progress& progress);
    /// Shows the failure of a stage (once) and returns false.
    bool Failed(Messages& msg);

    std::vector<double> TIME;
    std::vector<std::vector<double>> Y;
    StageTimes stages;
    TimeHistoryWork work;
};

}  // namespace vamora
