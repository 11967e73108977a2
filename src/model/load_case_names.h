#pragma once
// What the load-case and combination dialogs do to the model: adding under a proposed or typed
// name (the name of the dynamic results is reserved), renaming, factors typed as text, and
// taking the cases and combinations edited on a working copy back into the project at once.

#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// "CASE" followed by the count the cases will have after one more is added.
std::string ProposedCaseName(const TModel& m);
/// "COMB" followed by the count the combinations will have after one more is added.
std::string ProposedCombinationName(const TModel& m);

/// Adds a load case named `naziv` as typed; refuses the reserved name with the warning
/// naziv + " is reserved word!" (the name as typed). Returns the new index or -1.
int AddLoadCase(TModel& m, const std::string& naziv, Messages& msg);
/// Adds a combination named `naziv` with the factor 1.0 for every case; the same
/// refusal as for a case. Returns the new index or -1.
int AddCombination(TModel& m, const std::string& naziv, Messages& msg);

/// Renames a case or combination; the reserved-name test is not made. False for an
/// index out of range.
bool RenameLoadCase(TModel& m, int iSluc, const std::string& naziv);
bool RenameCombination(TModel& m, int iKomb, const std::string& naziv);

/// A combination factor typed as text: the number, or 1.0 when the text is not one.
double FactorFromText(const std::string& text);
/// Sets the factor of case iSluc in combination iKomb; false for an index out of range.
bool SetCombinationFactor(TModel& m, int iKomb, int iSluc, double factor);

/// Whether `a` and `b` hold the same load cases, combinations, loads and dynamic loads.
bool SameCasesAndCombinations(const TModel& a, const TModel& b);

/// Takes from `edited` (a copy of `m` changed by the case or combination dialog) the load
/// cases, combinations, loads (whose case numbers follow a deleted case) and dynamic loads.
/// False when `edited` does not fit `m`: another structure, or a load count that differs.
bool TakeCasesAndCombinations(TModel& m, const TModel& edited);

}  // namespace vamora
