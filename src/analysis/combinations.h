#pragma once
// Load combinations: every result column k >= BrojSlucajevaOpt is the linear sum of the load
// cases' columns with the factors KoefSig of combination k - BrojSlucajevaOpt (negative and
// zero factors allowed, nothing enveloped).

#include "model/model.h"

namespace vamora {

/// Factor of load case c in combination iKomb (0 when the combination has no factor for it).
double CombinationFactor(const TModel& m, int iKomb, int c);

/// Forms the combination columns of the joints (u, v, fi, reactions), of the members (q,
/// Fres) and of the static diagram points. The result arrays must already hold BrAnSl columns
/// with the load cases filled; the points of a combination copy l and TAC from load case 0.
void FormCombinations(TModel& m);

}  // namespace vamora
