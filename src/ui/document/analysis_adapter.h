#pragma once
// The window's one door into the core's analyses: whether an analysis applies to a model and
// the run itself, leaving the model's result flags consistent. The runner calls only this.

#include "model/messages.h"
#include "model/model.h"
#include "model/progress.h"

namespace vamora::ui {

enum class AnalysisKind { Static, Modal, Dynamic };

/// Runs the analysis on `model` (a copy owned by the worker). True when results were formed;
/// the result flags of the model say the same either way.
bool RunAnalysis(TModel& model, AnalysisKind kind, Messages& messages, Progress& progress);

/// Leaves `model`'s results as a stopped run of `kind` leaves them and says so, for a run whose
/// outcome is no longer awaited.
void DiscardStoppedRun(TModel& model, AnalysisKind kind, Messages& messages);

}  // namespace vamora::ui
