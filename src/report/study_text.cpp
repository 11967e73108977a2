/*
 * Formats the study window's texts from the model and a StudySession. Numeric tables go through
 * FormatText with fixed field widths and the caller's decimal separator. The vector views share a
 * header of load-case names from CaseHeader, underlined by a dash rule. Per-case loops stop at the
 * shorter of the load-case list and the data, so entries beyond the load cases are left out. The
 * remaining functions build tile labels, hints, dialog labels and help lines.
 */
#include "report/study_text.h"

#include "report/number_text.h"

namespace vamora {

namespace {

std::size_t LoadCases(const TModel& m) {
    return m.SlucajOpterecenja.size();
}

// Formats into the fixed field, then strips the leading blanks, so a cell shows "12.5000" without
// padding; an all-blank result is returned unchanged.
std::string Cell(const char* format, double v, char sep) {
    std::string s = FormatText(format, {v}, sep);
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? s : s.substr(a);
}

/// Header of names, a rule as long, and 6 lines of `format` values of `vectors`.
std::string SixLines(const TModel& m, const TNizVektor6& vectors, const char* format, char sep) {
    std::string header = CaseHeader(m);
    // The rule length counts UTF-8 characters rather than bytes, so a header with non-ASCII names
    // is underlined to its visible length.
    std::string text = header + "\n" + std::string(Utf8Length(header), '-') + "\n";
    const std::size_t n = std::min(LoadCases(m), vectors.size());
    // Transposed output: line k holds component k (0..5) of each case's vector, so the values line
    // up under the case names.
    for (std::size_t k = 0; k < 6; ++k) {
        for (std::size_t c = 0; c < n; ++c)
            text += FormatText(format, {vectors[c][k]}, sep);
        text += "\n";
    }
    return text;
}

}  // namespace

std::string ElementMatrixText(const TMatrica66& k, char sep) {
    std::string text;
    for (const auto& row : k) {
        for (double v : row)
            text += FormatText("%15.4f", {v}, sep);
        text += "\n";
    }
    return text;
}

std::string CaseHeader(const TModel& m) {
    std::string header;
    for (const TSlucajOpterecenja& c : m.SlucajOpterecenja)
        header += FormatText("%15s", {c.Naziv}, '.');
    return header;
}

std::string ElementLoadText(const TModel& m, const TNizVektor6& loads, char sep) {
    return SixLines(m, loads, "%15.4f", sep);
}

std::string MemberDisplacementText(const TModel& m, const TNizVektor6& q, char sep) {
    return SixLines(m, q, "%15.6f", sep);
}

std::string AlongMemberText(const TModel& m, int member, char sep) {
    std::string text;
    if (member < 0 || static_cast<std::size_t>(member) >= m.Tacke.size()) return text;
    const TTackeNaStapu& row = m.Tacke[static_cast<std::size_t>(member)];
    // Only load cases are listed; diagram rows beyond them are skipped, and a member outside
    // m.Tacke gives the empty text.
    const std::size_t n = std::min(LoadCases(m), row.size());
    for (std::size_t c = 0; c < n; ++c) {
        text += m.SlucajOpterecenja[c].Naziv + "\n";
        text += FormatText("%6s%15s%15s%15s%15s%15s%15s", {"length", "M", "T", "N", "u", "v", "f"},
                           sep) +
                "\n";
        for (const TTackaDijagrama& p : row[c])
            text += FormatText("%6.2f%15.4f%15.4f%15.4f%15.6f%15.6f%15.6f",
                               {p.l, p.M, p.T, p.N, p.u, p.v, p.f}, sep) +
                    "\n";
    }
    return text;
}

std::string VectorLine(const TMatrica& a, std::int32_t r, bool displacement, char sep) {
    std::string line;
    // A negative r returns an empty line before the unsigned cast. a is indexed [case][equation],
    // and a column shorter than r+1 shows 0.
    if (r < 0) return line;
    for (const auto& column : a) {
        const double v =
            static_cast<std::size_t>(r) < column.size() ? static_cast<double>(column[r]) : 0.0;
        line += FormatText(displacement ? "%15.6f" : "%15.4f", {v}, sep);
    }
    return line;
}

std::string VectorText(const TModel& m, const TMatrica& a, std::int32_t equations,
                       bool displacement, char sep) {
    const std::string header = CaseHeader(m);
    std::string text = header + "\n" + std::string(Utf8Length(header), '-') + "\n";
    // equations comes from the caller and is not checked against the arrays; VectorLine writes 0
    // where a column is shorter.
    for (std::int32_t r = 0; r < equations; ++r)
        text += VectorLine(a, r, displacement, sep) + "\n";
    return text;
}

std::string SystemMatrixLine(const StudySession& s, std::int32_t r, bool stored, char sep) {
    std::string line;
    if (stored) {
        // Walks the stored profile from the diagonal leftwards to its first column: row 5 with
        // profileFirst 3 prints (5,5), (5,4), (5,3).
        const std::int32_t first = s.profileFirst(r);
        for (std::int32_t c = r; c >= first; --c)
            line += FormatText("%15.4f", {s.systemMatrix(r, c)}, sep);
    } else {
        // Full mode prints every column, taking each value from systemMatrix as it reports it.
        for (std::int32_t c = 0; c < s.equationCount(); ++c)
            line += FormatText("%15.4f", {s.systemMatrix(r, c)}, sep);
    }
    return line;
}

std::string SystemMatrixText(const StudySession& s, bool stored, char sep) {
    std::string text;
    for (std::int32_t r = 0; r < s.equationCount(); ++r)
        text += SystemMatrixLine(s, r, stored, sep) + "\n";
    return text;
}

std::string ForceCell(double v, char sep) {
    return Cell("%15.4f", v, sep);
}

std::string DisplacementCell(double v, char sep) {
    return Cell("%15.6f", v, sep);
}

std::string TileTitle(int member) {
    return "Element " + std::to_string(member);
}

std::string TileJointLabel(const char* end, int joint, const TIDMatrica& ID) {
    // -1 stands for a DOF that cannot be read; ID must have exactly 3 rows, and the joint must lie
    // within each row.
    int n[3] = {-1, -1, -1};
    if (ID.size() == 3 && joint >= 0)
        for (std::size_t d = 0; d < 3; ++d)
            if (static_cast<std::size_t>(joint) < ID[d].size())
                n[d] = ID[d][static_cast<std::size_t>(joint)];
    // With an empty ID, end "JJ" at joint 4 reads "JJ= 4; DOF[-1,-1,-1]".
    return FormatText("%s= %d; DOF[%d,%d,%d]", {end, joint, n[0], n[1], n[2]}, '.');
}

std::string SelectedLabel(int member) {
    return "Selected Element: " + std::to_string(member);
}

std::string ProcessedLabel(bool processed) {
    return std::string("Processed: ") + (processed ? "True" : "False");
}

std::string PostProcessedLabel(bool processed) {
    return std::string("Post processed: ") + (processed ? "True" : "False");
}

const char* const kHintTitle = "      Next step     ";

std::string SuggestionHint(StudySuggestion s) {
    // Each hint ends in CR LF and a space; None, or any value outside the listed cases, returns an
    // empty string.
    switch (s) {
        case StudySuggestion::AddNodalForces:
            return "      Add loads that act directly on the nodes        \r\n ";
        case StudySuggestion::FormFixedDisplacements:
            return "      Form vector of known  displacements        \r\n ";
        case StudySuggestion::Solve:
            return "      Solve system of equations        \r\n ";
        case StudySuggestion::PostProcess:
            return "      Post processing        \r\n ";
        case StudySuggestion::None:
            break;
    }
    return {};
}

std::string FreeRangeLabel(const StudySession& s) {
    // Free DOFs take 0 .. freeCount-1 and fixed DOFs follow up to equationCount-1: with 10
    // equations and 7 free, this reads "0 - 6" and the fixed label reads "7 - 9".
    return "Possible range for free DOFs: 0 - " + std::to_string(s.freeCount() - 1);
}

std::string FixedRangeLabel(const StudySession& s) {
    return "Possible range for fixed DOFs: " + std::to_string(s.freeCount()) + " - " +
           std::to_string(s.equationCount() - 1);
}

const char* const kDofEditNote =
    "After first addition to the system stiffness matrix editing of this array is disabled";

const std::vector<std::string>& StudyHelpLines() {
    // Built once on the first call and returned by reference, so every caller shares the same
    // vector.
    static const std::vector<std::string> lines = {
        "1. Select element and click each ",
        "button Step 1 to 4 to process it. ",
        "Repeat this for each element.",
        "",
        "2. After you process each element, ",
        "you will be prompted to add forces ",
        "that act on nodes. Click on button Add ",
        "Nodal Forces.",
        "",
        "3. You will be prompted to form fixed ",
        "displacement vector. Click on button ",
        "Form Fixed Displacements Vector.",
        "",
        "4. You will be prompted to solve ",
        "system of equations. Click on button ",
        "Solve system of equations.",
        "",
        "5. After successful solution, you will be ",
        "prompted to post process each ",
        "element. Select element and click on ",
        "each button Step 1 to 4. Repeat for ",
        "each element. ",
        "",
        "6. Click on button Close. You will be ",
        "able to draw deflection line and ",
        "diagrams of internal forces only if each ",
        "element is post processed.",
    };
    return lines;
}

const std::vector<std::string>& StudyHelpBoldPhrases() {
    // "Add" and "Nodal Forces" are separate phrases because the button name is split across two
    // help lines.
    static const std::vector<std::string> phrases = {"Step 1 to 4",
                                                     "Add",
                                                     "Nodal Forces",
                                                     "Form Fixed Displacements Vector",
                                                     "Solve system of equations",
                                                     "Close"};
    return phrases;
}

}  // namespace vamora
