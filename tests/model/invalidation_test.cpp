#include <gtest/gtest.h>

#include "model/invalidation.h"
#include "model/joints_members.h"

namespace vamora {
namespace {

/// Two joints, one member, every kind of result present and marked current.
TModel withResults() {
    TModel m;
    AddCvor(m, 0, 0);
    AddCvor(m, 1, 0);
    AddStap(m, 0, 1, 0, 0);
    for (TCvor& c : m.Konstrukcija.Cvor) {
        c.u = c.v = c.fi = c.ReaktSilaX = c.ReaktSilaY = c.ReaktSilaM = {1.0};
        c.modx = c.mody = c.modfi = {1.0};
        c.dinU = c.dinV = c.dinfi = c.dinRx = c.dinRy = c.dinRt = {1.0};
    }
    TStap& s = m.Konstrukcija.Stap[0];
    s.tempF = s.Fres = s.q = s.dinFres = s.dinq = TNizVektor6(1);
    m.Tacke[0].resize(2);
    m.DinTacke[0].resize(1);
    m.ModalResults = TModalResults{};
    m.Sistem.ProracunatSistem = m.Sistem.ProracunatModalSistem = true;
    m.Sistem.ProracunatDinSistem = true;
    return m;
}

struct Kept {
    bool statics, modal, dynamic;
    bool operator==(const Kept&) const = default;
};

/// Which results are still current, checked against the data that goes with each flag.
Kept kept(const TModel& m) {
    const TCvor& c = m.Konstrukcija.Cvor[1];
    const TStap& s = m.Konstrukcija.Stap[0];
    const bool statics = !c.u.empty() && !c.ReaktSilaM.empty() && !s.Fres.empty() && !s.q.empty() &&
                         !m.Tacke[0].empty();
    const bool modal = m.ModalResults.has_value() && !c.modx.empty() && !c.modfi.empty();
    const bool dynamic =
        !c.dinU.empty() && !c.dinRt.empty() && !s.dinFres.empty() && !m.DinTacke[0].empty();
    EXPECT_EQ(statics, m.Sistem.ProracunatSistem);
    EXPECT_EQ(modal, m.Sistem.ProracunatModalSistem);
    EXPECT_EQ(dynamic, m.Sistem.ProracunatDinSistem);
    // The tables keep one entry per member even when emptied.
    EXPECT_EQ(m.Tacke.size(), m.Konstrukcija.Stap.size());
    EXPECT_EQ(m.DinTacke.size(), m.Konstrukcija.Stap.size());
    return {statics, modal, dynamic};
}

TEST(Invalidation, WhichEditClearsWhichResults) {
    struct Row {
        EditKind kind;
        Kept after;
    };
    // Masses change the modes and so the time history built on them.
    for (Row r :
         {Row{EditKind::Structure, {false, false, false}},
          Row{EditKind::Loads, {false, true, false}}, Row{EditKind::Masses, {true, false, false}},
          Row{EditKind::DynamicLoads, {true, true, false}}}) {
        TModel m = withResults();
        ASSERT_EQ(kept(m), (Kept{true, true, true}));
        MarkEdited(m, r.kind);
        EXPECT_EQ(kept(m), r.after) << static_cast<int>(r.kind);
        EXPECT_TRUE(m.Sistem.Promjenjen);
    }
    TModel pasted = withResults();
    MarkEdited(pasted, EditKind::Structure, false);  // paste, move, replicate
    EXPECT_FALSE(pasted.Sistem.Promjenjen);
}

TEST(Invalidation, RoutinesAndTheirFlags) {
    TModel m = withResults();
    PostaviPromjenjeno(m, true, false);  // results just computed: nothing is discarded
    EXPECT_EQ(kept(m), (Kept{true, true, true}));
    PostaviPromjenjenoModal(m, false);
    EXPECT_EQ(kept(m), (Kept{true, false, true}));
    Din_PostaviPromjenjeno(m, false);
    EXPECT_EQ(kept(m), (Kept{true, false, false}));
    PostaviPromjenjeno(m, false, false);
    EXPECT_EQ(kept(m), (Kept{false, false, false}));
    EXPECT_TRUE(m.Konstrukcija.Stap[0].tempF.empty());
    EXPECT_FALSE(m.Sistem.Promjenjen);  // the routines themselves do not mark the project
}

}  // namespace
}  // namespace vamora
