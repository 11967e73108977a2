#pragma once
// ModalAnalysis: the lowest natural modes of the frame, K phi = omega^2 M phi, with the free
// stiffness in profile form and the lumped joint masses, by subspace iteration.
//
//   ModalAnalysis(model, messages, progress);   // model.Sistem.PrModalOK says how it ended
//
// On success the model holds a new TModalResults, every joint's modx/mody/modfi and
// ProracunatModalSistem is set. On any failure or stop PrModalOK is false and the previous
// results are left as they were (the caller invalidates them).

#include <string>

#include "model/messages.h"
#include "model/model.h"
#include "model/progress.h"

namespace vamora {

/// Runs the modal analysis for Sistem.BrojModova modes; returns Sistem.PrModalOK.
/// Messages: the pre-check's, the singularity message, "Greska pri formiranju pocetnog
/// vectora" (warning), "Modal analysis failed: ..." (error), and the warnings of a run that
/// did not converge, may have skipped a mode, or found fewer modes than were asked for (the
/// masses act in fewer degrees of freedom).
bool ModalAnalysis(TModel& m, Messages& msg, Progress& progress);

/// The number-of-modes entry: the typed integer (the old value when it is not a number),
/// limited to 1..32767.
int NumberOfModesFromText(const std::string& text, int old);

/// Period 2 pi / sqrt(omega2) (s); 0 for omega2 <= 0.
double PeriodOf(double omega2);

}  // namespace vamora
