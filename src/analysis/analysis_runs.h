#pragma once
// One entry point per analysis. Run() leaves the model's run flags and results consistent
// whatever the outcome, so no caller patches a flag by hand:
//
//   CountingProgress progress;
//   if (Applies(m, AnalysisKind::Static)) Run(m, AnalysisKind::Static, messages, progress);
//
// After Run(kind):
//   success  the kind's Pr*OK and Proracunat* flags are true and its results are in the model;
//            new modes make earlier time-history results stale, so a modal run clears them;
//   failure  both flags of the kind are false and its results are cleared (the failure has
//            shown its message);
//   stop     as a failure, and the information "... was stopped" says that the results are
//            gone.
// The results of the other kinds stay as they were, except that the time history depends on
// the modes: a modal run that does not succeed clears the time history too, and a time
// history that runs the modal analysis itself leaves its flags as that run does.

#include <cstdint>

#include "model/progress.h"

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

enum class AnalysisKind { Static, Modal, Dynamic };

/// Whether the model has the data an analysis needs: static, some load on a joint or member;
/// modal, some joint mass; time history, masses and dynamic loads.
bool Applies(const TModel& m, AnalysisKind kind);

/// Options of a run.
struct RunOptions {
    /// Time history: the most memory (bytes) it may plan to hold; 0 for half the physical
    /// memory.
    std::uint64_t memoryLimit = 0;
};

/// Runs one analysis on the model (see above); true when it succeeded.
bool Run(TModel& m, AnalysisKind kind, Messages& msg, Progress& progress,
         const RunOptions& options = {});

/// The results as a stopped run of `kind` leaves them, without running it: for a caller that
/// runs the analysis on a copy of the model and, once the user asks to stop, no longer waits
/// for that copy (its outcome is dropped).
void DiscardRun(TModel& m, AnalysisKind kind);

/// The information shown when a run of this kind was stopped.
const char* StoppedMessage(AnalysisKind kind);

}  // namespace vamora
