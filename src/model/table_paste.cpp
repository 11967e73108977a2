// Pasting joint and member tables.

#include "model/table_paste.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "model/checks.h"
#include "model/joint_places.h"
#include "model/joints_members.h"
#include "model/units.h"

namespace vamora {

namespace {

/// The data lines of a table that hold at least two fields.
template <typename F>
void ForEachDataLine(const TextTable& table, F&& apply) {
    // StartFromLine is clamped at 0, and a line of fewer than two fields (a header line holds one)
    // is passed over, so apply can always read f[0] and f[1].
    const auto& lines = table.dText;
    for (std::size_t k = static_cast<std::size_t>(std::max(table.StartFromLine, 0));
         k < lines.size(); ++k)
        if (lines[k].size() >= 2) apply(lines[k]);
}

std::uint8_t Restrained(char c) {
    return c == '1' ? 1 : 0;
}

}  // namespace

// Unlike ReadNumberField this accepts no decimal mark or exponent; from_chars rejects a leading
// plus sign, and any text left after the digits makes the result empty.
std::optional<int> ReadIntegerField(const std::string& field) {
    const std::string t = TrimBlanks(field);
    if (t.empty()) return std::nullopt;
    int v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

bool PasteJoints(TModel& m, const TextTable& table, bool replace) {
    bool changed = false;
    if (replace) {
        // A Replace counts as a change whenever it deleted anything, even if no pasted line is
        // added afterwards.
        changed = !m.Konstrukcija.Cvor.empty() || !m.Konstrukcija.Stap.empty();
        DeleteAllCvorStap(m);
    }
    const double fL = LengthUnitFactor(m.Sistem.Jedinice);
    // Each added joint is registered in places, so a second line with the same place later in the
    // same paste is skipped too.
    JointPlaces places(m);
    ForEachDataLine(table, [&](const std::vector<std::string>& f) {
        const auto x = ReadNumberField(f[0], table.DecChar);
        const auto y = ReadNumberField(f[1], table.DecChar);
        if (!x || !y) return;
        const double X = *x / fL, Y = *y / fL;
        if (places.find(m.Konstrukcija.Cvor, X, Y) >= 0) return;
        std::uint8_t rx = 0, ry = 0, rt = 0;
        // Restraint characters other than '1' count as free; a field shorter than three characters
        // leaves all three directions free.
        if (f.size() >= 3 && f[2].size() >= 3) {
            rx = Restrained(f[2][0]);
            ry = Restrained(f[2][1]);
            rt = Restrained(f[2][2]);
        }
        if (const int i = AddCvorSupport(m, X, Y, rx, ry, rt); i >= 0) {
            places.add(i, X, Y);
            changed = true;
        }
    });
    SyncCounters(m);
    return changed;
}

bool PasteMembers(TModel& m, const TextTable& table, bool replace, Messages& msg) {
    bool changed = false;
    if (replace) {
        changed = !m.Konstrukcija.Stap.empty();
        DeleteAllStap(m);
    }
    // The joint count is taken once; PasteMembers adds no joints, so it stays valid for the whole
    // loop.
    const int joints = static_cast<int>(m.Konstrukcija.Cvor.size());
    const int types = static_cast<int>(m.TipStapa.size());
    bool unstable = false;
    MemberPairs pairs(m);  // after a Replace, the members that are left
    ForEachDataLine(table, [&](const std::vector<std::string>& f) {
        const auto i = ReadIntegerField(f[0]);
        const auto j = ReadIntegerField(f[1]);
        if (!i || !j || *i < 0 || *j < 0 || *i >= joints || *j >= joints || *i == *j ||
            pairs.contains(*i, *j))
            return;
        int type = 0;
        if (f.size() >= 3)
            if (const auto t = ReadIntegerField(f[2]); t && *t >= 0 && *t < types) type = *t;
        std::uint8_t releases = 0;
        // Each '0' among the first six characters sets its bit from kReleaseBit; any other
        // character keeps that end connected, and a shorter field releases nothing.
        if (f.size() >= 4 && f[3].size() >= 6)
            for (int k = 0; k < 6; ++k)
                if (f[3][static_cast<std::size_t>(k)] == '0') releases |= kReleaseBit[k];
        if (!ReleaseMaskStable(releases)) {
            unstable = true;
            return;
        }
        if (AddStap(m, *i, *j, type, releases) >= 0) {
            pairs.add(*i, *j);
            changed = true;
        }
    });
    // One error stands for any number of unstable lines; those lines are dropped while the stable
    // ones are still added.
    if (unstable) msg.error("Member is unstable!");
    SyncCounters(m);
    return changed;
}

}  // namespace vamora
