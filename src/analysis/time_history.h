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

private:
    bool Run(TModel& m, Messages& msg, Progress& progress);

    std::vector<double> TIME;
    std::vector<std::vector<double>> Y;
    StageTimes stages;
};

}  // namespace vamora
