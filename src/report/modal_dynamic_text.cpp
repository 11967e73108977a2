/*
 * Builds the fixed-width report texts from the modal and dynamic results of a TModel, writing
 * lines through TextLines and numbers through FormatText and FixedText with the caller's decimal
 * separator. Periods, frequencies and mode headers come from stored eigenvalues omega^2, and
 * StoredModes bounds every mode index used against both the found count and the VALUES array. The
 * dynamic text has no layout of its own: it fills a ResultSource with headings and accessors that
 * read time point k of each joint and member, then hands them to WriteResultSections.
 */
#include "report/modal_dynamic_text.h"

#include <cmath>
#include <limits>

#include "report/number_text.h"
#include "report/text_common.h"

namespace vamora {

namespace {

// 2*pi, which turns a circular frequency into a frequency or a period.
constexpr double kTwoPi = 6.283185307179586477;

/// Number of modes whose eigenvalue is stored.
int StoredModes(const TModalResults& r) {
    // A negative found count counts as zero, and the minimum with VALUES.size() keeps every index
    // below the result valid. For example, 12 found with 10 stored gives 10.
    const int found = r.MFoundModes < 0 ? 0 : r.MFoundModes;
    const int values = static_cast<int>(r.VALUES.size());
    return found < values ? found : values;
}

/// Period 2*pi/omega of a mode from its eigenvalue omega^2 (infinite when omega^2 <= 0).
double PeriodOfEigenvalue(double lambda) {
    // The negated test also catches NaN as well as zero and negatives. Example: lambda 4 gives
    // omega 2 and a period of about 3.141593.
    if (!(lambda > 0)) return std::numeric_limits<double>::infinity();
    return kTwoPi / std::sqrt(lambda);
}

}  // namespace

std::string ModeListItem(const TModel& m, int mode, char decimalSeparator) {
    // Without modal results lambda is 0, so the period is infinite and FixedText writes "INF".
    // Example: mode 2 with lambda 4 gives "MODE3 T3= 3.141593".
    const double lambda = m.ModalResults ? ValueAt(m.ModalResults->VALUES, mode) : 0.0;
    const std::string n = std::to_string(mode + 1);
    return "MODE" + n + " T" + n + "= " +
           FixedText(PeriodOfEigenvalue(lambda), 15, 6, decimalSeparator);
}

std::string ModalSummaryText(const TModel& m, bool maxError, char decimalSeparator) {
    std::string out;
    if (!m.ModalResults) return out;
    const TModalResults& r = *m.ModalResults;
    TextLines t(out);
    const auto row = [&t](std::string label, const std::string& value) {
        // resize both pads and truncates, so every label column is exactly 33 characters before
        // the tab.
        label.resize(33, ' ');
        t.line(label + "\t" + value);
    };
    row("Number of searched modes:", std::to_string(m.Sistem.BrojModova));
    row("Number of mass DOF:", std::to_string(r.SSKMASA));
    row("Number of found modes:", std::to_string(r.MFoundModes));
    // The subspace vector count is the found modes plus BrDodMod.
    row("Number of subspace vectors used:", std::to_string(r.MFoundModes + r.BrDodMod));
    row("Number of iterations:", std::to_string(r.Iterations));
    if (maxError) row("Maximal error:", ExponentText(r.MaxError, 4, 2, decimalSeparator));
    return out;
}

std::string ModalResultsText(const TModel& m, bool periods, bool eigenvectors,
                             const std::vector<int>& modes, char decimalSeparator) {
    std::string out;
    if (!m.ModalResults) return out;
    const TModalResults& r = *m.ModalResults;
    // count bounds both the periods table and the mode list, so VALUES is indexed only below it.
    const int count = StoredModes(r);
    const char sep = decimalSeparator;
    TextLines t(out);

    if (periods) {
        t.line(FormatText("%10s    %15s   %15s   %15s   %15s",
                          {"MODE", "Eigenvalue", "Circ.frq[rad/s]", "Freq [1/s]", "Period [s]"},
                          sep));
        t.line();
        for (int i = 1; i <= count; ++i) {
            const double lambda = r.VALUES[static_cast<std::size_t>(i - 1)];
            // A negative eigenvalue gives NaN here, which FormatText prints as "NAN"; its period
            // prints as "INF".
            const double omega = std::sqrt(lambda);  // NaN for a negative eigenvalue
            t.line(FormatText("%10d    %15.6E   %15.6f   %15.6f   %15.6f",
                              {i, lambda, omega, omega / kTwoPi, PeriodOfEigenvalue(lambda)}, sep));
        }
    }

    if (eigenvectors) {
        t.space();
        t.line("Eigenvectors");
        std::vector<int> list;
        // An empty list means all stored modes. Otherwise out-of-range entries are dropped, while
        // duplicates and the given order are kept.
        if (modes.empty()) {
            for (int i = 0; i < count; ++i)
                list.push_back(i);
        } else {
            for (int i : modes)
                if (i >= 0 && i < count) list.push_back(i);
        }
        for (int mode : list) {
            const int n = mode + 1;
            const double period = PeriodOfEigenvalue(r.VALUES[static_cast<std::size_t>(mode)]);
            t.line();
            // Mode numbers are shown 1-based; the period uses 6 decimals.
            t.line(FormatText("%7s%2d T%d= %10.6f", {"MODE:", n, n, period}, sep));
            t.line(FormatText("%10s   %15s   %15s   %15s", {"Joint", "X", "Y", "phi"}, sep));
            const auto& joints = m.Konstrukcija.Cvor;
            // One row per joint; the joint column is the 0-based index j.
            for (std::size_t j = 0; j < joints.size(); ++j) {
                const TCvor& c = joints[j];
                t.line(FormatText("%10d   %15.6f   %15.6f   %15.6f",
                                  {static_cast<int>(j), ValueAt(c.modx, mode),
                                   ValueAt(c.mody, mode), ValueAt(c.modfi, mode)},
                                  sep));
            }
        }
    }
    return out;
}

std::string ModalCopyText(const TModel& m, bool periods, bool eigenvectors,
                          const std::vector<int>& modes, char decimalSeparator) {
    // The separating "\r\n" is added here; DynamicCopyText adds none and joins the header directly
    // to its text.
    return CopyHeaderText(m) + "\r\n" +
           ModalResultsText(m, periods, eigenvectors, modes, decimalSeparator);
}

std::string DynamicResultsText(const TModel& m, int timePoint, const ResultSections& sections,
                               char decimalSeparator) {
    // Assumes m.DinTacke already holds the points of this time point.
    return DynamicResultsText(m, timePoint, m.DinTacke, sections, decimalSeparator);
}

std::string DynamicResultsText(const TModel& m, int timePoint, const TTacke& points,
                               const ResultSections& sections, char decimalSeparator) {
    std::string out;
    TextLines t(out);
    const int k = timePoint;
    t.space();
    t.space();
    t.line(RuleLine('_'));
    t.line("Dynamic analysis results at time: " +
           FixedText(k * m.Sistem.TimeStep, 15, 2, decimalSeparator));
    t.space();

    // Aggregate order matters: the four section headings come first, then the accessors. Lambdas
    // take k by value; the points lambda captures `points` by reference, which stays valid because
    // WriteResultSections runs before this function returns.
    ResultSource source{
        "Displacements of joints",
        "Reactions",
        "Displacements and forces on members ends",
        "Displacements and forces along members",
        [k](const TCvor& c) {
            return std::array<double, 3>{ValueAt(c.dinU, k), ValueAt(c.dinV, k),
                                         ValueAt(c.dinfi, k)};
        },
        [](const TCvor& c) { return c.Rx != 0 || c.Ry != 0 || c.Rt != 0; },
        [k](const TCvor& c) {
            return std::array<double, 3>{ValueAt(c.dinRx, k), ValueAt(c.dinRy, k),
                                         ValueAt(c.dinRt, k)};
        },
        [k](const TStap& s) { return VectorAt(s.dinq, k); },
        [k](const TStap& s) { return VectorAt(s.dinFres, k); },
        [&points](int member) -> const std::vector<TTackaDijagrama>* {
            // A member outside the table, or with no entry, gives nullptr. Otherwise the first
            // entry is used, the [member][0] layout.
            if (member < 0 || member >= static_cast<int>(points.size())) return nullptr;
            const TTackeNaStapu& entry = points[static_cast<std::size_t>(member)];
            if (entry.empty()) return nullptr;
            return &entry.front();
        },
    };
    WriteResultSections(t, m, sections, source, decimalSeparator);
    return out;
}

std::string DynamicCopyText(const TModel& m, int timePoint, const ResultSections& sections,
                            char decimalSeparator) {
    return CopyHeaderText(m) + DynamicResultsText(m, timePoint, sections, decimalSeparator);
}

}  // namespace vamora
