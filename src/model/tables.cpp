/*
 * Applies edits of the joint and member tables to the model and deletes their selected rows. The
 * apply functions parse the typed cells, convert them from display units, and change the model
 * only after every check passes, then mark the structure as edited. The delete functions walk a
 * copy of the selected rows; after each deletion the remaining indices and the TSistem selection
 * are renumbered so later entries still name the same joint or member.
 */
#include "model/tables.h"

#include <algorithm>
#include <charconv>

#include "model/checks.h"
#include "model/invalidation.h"
#include "model/joints_members.h"
#include "model/units.h"

namespace vamora {

namespace {

std::optional<int> parseInt(const std::string& text) {
    const std::string t = Trimmed(text);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

void setSpringsAndRotation(TCvor& c, const JointRowCells& cells, int jedinice) {
    // Springs are set only for free directions (restraint 0); the support rotation is set in every
    // case.
    if (c.Rx == 0)
        c.springX = FromDisplay(NumberOrZero(cells.SpringX), Quantity::TransSpring, jedinice);
    if (c.Ry == 0)
        c.springY = FromDisplay(NumberOrZero(cells.SpringY), Quantity::TransSpring, jedinice);
    if (c.Rt == 0)
        c.springRot = FromDisplay(NumberOrZero(cells.SpringM), Quantity::RotSpring, jedinice);
    c.csRotation = FromDisplay(NumberOrZero(cells.Rotation), Quantity::SupportAngle, jedinice);
}

/// Renumbers a list of selected rows after row `deleted` went away (it drops out).
void renumberRows(std::vector<int>& rows, int deleted) {
    // Example: rows {3, 5, 8} after deleting 5 become {3, 7}; unlike the TSistem helpers the
    // deleted row is removed, not set to -1.
    rows.erase(std::remove(rows.begin(), rows.end(), deleted), rows.end());
    for (int& r : rows)
        if (r > deleted) --r;
}

}  // namespace

bool ApplyJointRow(TModel& m, int row, const JointRowCells& cells) {
    auto& cvor = m.Konstrukcija.Cvor;
    const int n = static_cast<int>(cvor.size());
    if (row < 0 || row > n) return false;
    const auto x = ParseNumber(cells.X);
    const auto y = ParseNumber(cells.Y);
    if (!x || !y) return false;
    const int jedinice = m.Sistem.Jedinice;
    const double X = FromDisplay(*x, Quantity::Length, jedinice);
    const double Y = FromDisplay(*y, Quantity::Length, jedinice);
    // A place already taken leaves X and Y alone, so an existing row typed onto any joint's place
    // keeps its coordinates and only its springs and rotation change.
    if (CvorExists(m, X, Y)) {
        if (row == n) return false;  // the empty row has no joint to update
    } else if (row == n) {
        AddCvor(m, X, Y);
    } else {
        cvor[static_cast<std::size_t>(row)].X = X;
        cvor[static_cast<std::size_t>(row)].Y = Y;
    }
    // For the empty row this is the joint just appended at index n.
    setSpringsAndRotation(cvor[static_cast<std::size_t>(row)], cells, jedinice);
    MarkEdited(m, EditKind::Structure);
    return true;
}

bool ApplyMemberRow(TModel& m, int row, const std::string& jointI, const std::string& jointJ) {
    auto& stap = m.Konstrukcija.Stap;
    const int n = static_cast<int>(stap.size());
    const int nCvor = static_cast<int>(m.Konstrukcija.Cvor.size());
    if (row < 0 || row > n) return false;
    const auto ji = parseInt(jointI);
    const auto jj = parseInt(jointJ);
    if (!ji || !jj || *ji == *jj) return false;
    if (*ji < 0 || *ji >= nCvor || *jj < 0 || *jj >= nCvor) return false;
    if (StapExists(m, *ji, *jj)) return false;
    if (row == n) {
        if (AddStap(m, *ji, *jj, 0, 0) < 0) return false;
    } else {
        stap[static_cast<std::size_t>(row)].JI = *ji;
        stap[static_cast<std::size_t>(row)].JJ = *jj;
    }
    MarkEdited(m, EditKind::Structure);
    return true;
}

std::vector<int> DeleteJointRows(TModel& m, const std::vector<int>& rows, Messages& msg) {
    std::vector<int> remaining = rows;
    bool kept = false, deleted = false;
    for (std::size_t k = 0; k < remaining.size();) {
        const int i = remaining[k];
        // k advances only when a joint is kept; after a deletion renumberRows has removed
        // remaining[k], so the same k already names the next row.
        if (DeleteCvor(m, i, false, msg)) {
            renumberRows(remaining, i);
            m.Sistem.RedNumbCvor(i);
            deleted = true;
        } else {
            // Only a kept index naming an existing joint counts toward the warning, so
            // out-of-range rows raise none.
            kept = kept || (i >= 0 && i < static_cast<int>(m.Konstrukcija.Cvor.size()));
            ++k;
        }
    }
    if (kept) msg.warning("Joints with assigned members cannot be deleted!");
    if (deleted) MarkEdited(m, EditKind::Structure);
    return remaining;
}

void DeleteMemberRows(TModel& m, const std::vector<int>& rows) {
    std::vector<int> remaining = rows;
    bool deleted = false;
    while (!remaining.empty()) {
        const int i = remaining.front();
        // Each row is taken off the front before deleting, so renumbering touches only rows still
        // to be processed.
        remaining.erase(remaining.begin());
        if (DeleteStap(m, i)) {
            renumberRows(remaining, i);
            m.Sistem.RedNumbStap(i);
            deleted = true;
        }
    }
    if (deleted) MarkEdited(m, EditKind::Structure);
}

}  // namespace vamora
