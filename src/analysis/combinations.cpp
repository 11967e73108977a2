/*
 * Forms the load-combination result columns in place. FormCombinations walks every column k from
 * BrojSlucajevaOpt up to BrAnSl and takes the factors of combination k - BrojSlucajevaOpt from
 * CombinationFactor. It then overwrites column k of the joint arrays, of the member q and Fres
 * vectors and of the diagram point rows with the factored sum of the load-case columns. The
 * load-case columns must already be filled before the call.
 */
#include "analysis/combinations.h"

#include <algorithm>

namespace vamora {

double CombinationFactor(const TModel& m, int iKomb, int c) {
    // A combination index or case index out of range gives factor 0, so a missing combination
    // yields an all-zero column rather than an error.
    if (iKomb < 0 || static_cast<std::size_t>(iKomb) >= m.KombOpterecenja.size() || c < 0)
        return 0.0;
    const auto& f = m.KombOpterecenja[static_cast<std::size_t>(iKomb)].KoefSig;
    // A KoefSig shorter than the number of cases counts the remaining cases as 0.
    return static_cast<std::size_t>(c) < f.size() ? f[static_cast<std::size_t>(c)] : 0.0;
}

namespace {

/// a[k] = sum_c f[c] a[c] for an array of result columns (missing columns count as zero).
void Combine(TNiz& a, std::size_t k, const std::vector<double>& f) {
    // Arrays too short to hold column k are left as they are, not resized.
    if (k >= a.size()) return;
    double s = 0;
    // Only the first nCases columns are read, and k >= nCases, so the column being written never
    // feeds its own sum.
    for (std::size_t c = 0; c < f.size() && c < a.size(); ++c)
        s += f[c] * a[c];
    a[k] = s;
}

void CombinePoints(TTackeNaStapu& row, std::size_t k, const std::vector<double>& f) {
    // Row 0 (load case 0) sets the point count and supplies l and TAC, so an empty row is skipped.
    if (k >= row.size() || row.empty()) return;
    const auto& base = row[0];
    std::vector<TTackaDijagrama> out(base.size());
    for (std::size_t p = 0; p < base.size(); ++p) {
        TTackaDijagrama& t = out[p];
        t.l = base[p].l;
        t.TAC = base[p].TAC;
        for (std::size_t c = 0; c < f.size() && c < row.size(); ++c) {
            // A case with fewer points than case 0 contributes nothing at the missing positions.
            if (p >= row[c].size()) continue;
            const TTackaDijagrama& s = row[c][p];
            t.u += f[c] * s.u;
            t.v += f[c] * s.v;
            t.f += f[c] * s.f;
            t.M += f[c] * s.M;
            t.T += f[c] * s.T;
            t.N += f[c] * s.N;
        }
    }
    row[k] = std::move(out);
}

}  // namespace

void FormCombinations(TModel& m) {
    const int nCases = m.Sistem.BrojSlucajevaOpt;
    const int nColumns = m.Sistem.BrAnSl;
    // Example: nCases = 3 and nColumns = 5 form k = 3 and 4 from combinations 0 and 1. The max
    // keeps a negative case count from starting at a negative column.
    for (int k = std::max(nCases, 0); k < nColumns; ++k) {
        std::vector<double> f(static_cast<std::size_t>(nCases));
        for (int c = 0; c < nCases; ++c)
            f[static_cast<std::size_t>(c)] = CombinationFactor(m, k - nCases, c);
        const auto uk = static_cast<std::size_t>(k);
        for (TCvor& cv : m.Konstrukcija.Cvor)
            for (TNiz* a : {&cv.u, &cv.v, &cv.fi, &cv.ReaktSilaX, &cv.ReaktSilaY, &cv.ReaktSilaM})
                Combine(*a, uk, f);
        for (TStap& s : m.Konstrukcija.Stap) {
            for (TNizVektor6* a : {&s.q, &s.Fres}) {
                // The same skip as in Combine applies: a vector array without column k is left as
                // it is.
                if (uk >= a->size()) continue;
                TVektor6 sum{};
                for (std::size_t c = 0; c < f.size() && c < a->size(); ++c)
                    for (std::size_t n = 0; n < 6; ++n)
                        sum[n] += f[c] * (*a)[c][n];
                (*a)[uk] = sum;
            }
        }
        for (TTackeNaStapu& row : m.Tacke)
            CombinePoints(row, uk, f);
    }
}

}  // namespace vamora
