/*
 * Builds the fixed-width static results text for one result set, and the clipboard text for
 * several. StaticResultsText writes the title block itself. It then fills a ResultSource with
 * section titles and lambdas that read set k's joint, reaction and member values, and hands it to
 * WriteResultSections. StaticCopyText puts the copy header before the per-set texts.
 */
#include "report/static_text.h"

#include "report/text_common.h"

namespace vamora {

std::string StaticResultsText(const TModel& m, int k, const ResultSections& sections,
                              char decimalSeparator) {
    std::string out;
    const int cases = static_cast<int>(m.SlucajOpterecenja.size());
    const int combinations = static_cast<int>(m.KombOpterecenja.size());
    // Cases and combinations share one index: with 3 cases and 2 combinations, k = 0..2 are cases,
    // 3..4 are combinations, and anything else returns the empty text.
    if (k < 0 || k >= cases + combinations) return out;

    TextLines t(out);
    t.space();
    t.space();
    t.line(RuleLine('_'));
    if (k < cases) {
        t.line("Load Case: " + m.SlucajOpterecenja[static_cast<std::size_t>(k)].Naziv);
    } else {
        const int c = k - cases;
        t.line("Load Combination: " + m.KombOpterecenja[static_cast<std::size_t>(c)].Naziv + " = " +
               CombinationFactorList(m, c, decimalSeparator));
    }
    t.space();

    ResultSource source{
        "Displacements of joints in global CS",
        "Reactions in global CS",
        "Displacements (global CS) and forces (local CS) on members ends",
        "Displacements and forces along members in local CS",
        [k](const TCvor& c) {
            return std::array<double, 3>{ValueAt(c.u, k), ValueAt(c.v, k), ValueAt(c.fi, k)};
        },
        [](const TCvor& c) { return IsReactionJoint(c); },
        [k](const TCvor& c) {
            return std::array<double, 3>{ValueAt(c.ReaktSilaX, k), ValueAt(c.ReaktSilaY, k),
                                         ValueAt(c.ReaktSilaM, k)};
        },
        [k](const TStap& s) { return VectorAt(s.q, k); },
        [k](const TStap& s) { return VectorAt(s.Fres, k); },
        [&m, k](int member) -> const std::vector<TTackaDijagrama>* {
            if (member < 0 || member >= static_cast<int>(m.Tacke.size())) return nullptr;
            const TTackeNaStapu& perCase = m.Tacke[static_cast<std::size_t>(member)];
            if (k >= static_cast<int>(perCase.size())) return nullptr;
            return &perCase[static_cast<std::size_t>(k)];
        },
    };
    WriteResultSections(t, m, sections, source, decimalSeparator);
    return out;
}

std::string StaticCopyText(const TModel& m, const std::vector<int>& resultSets,
                           const ResultSections& sections, char decimalSeparator) {
    std::string out = CopyHeaderText(m);
    for (int k : resultSets)
        out += StaticResultsText(m, k, sections, decimalSeparator);
    return out;
}

}  // namespace vamora
