#pragma once
// A small model holding every kind of result, and a reading of which results are still
// current, for the tests of the edits and of the invalidation routines.

#include <gtest/gtest.h>

#include "model/joints_members.h"
#include "model/model.h"

namespace vamora {

/// Two joints, one member, every kind of result present and marked current.
inline TModel withResults() {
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
inline Kept kept(const TModel& m) {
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

}  // namespace vamora
