#include <gtest/gtest.h>

#include "model/collections.h"
#include "model/invalidation.h"
#include "model/joints_members.h"
#include "model/model.h"
#include "model/settings.h"

namespace vamora {
namespace {

TEST(UserSettings, ClampingOnRead) {
    struct Row {
        std::optional<int> rNode, points, units;
        int r_cvora, brTacNaSt, jedinice;
    };
    const std::optional<int> missing;
    for (Row r :
         {Row{25, 50, 1, 10, 20, 1}, Row{1, 0, 3, 3, 4, 3}, Row{missing, missing, missing, 3, 4, 0},
          Row{7, 12, 9, 7, 12, 9}, Row{-5, -5, -1, 3, 4, -1}}) {
        MemorySettings store;
        if (r.rNode) store.writeInt("r_node", *r.rNode);
        if (r.points) store.writeInt("NumOfPOnMem", *r.points);
        if (r.units) store.writeInt("Units", *r.units);
        const UserSettings s = ReadUserSettings(store);
        EXPECT_EQ(s.r_cvora, r.r_cvora);
        EXPECT_EQ(s.BrTacNaSt, r.brTacNaSt);
        EXPECT_EQ(s.Jedinice, r.jedinice);  // taken as stored
    }
    // A radius of 2 is written as it is and read back as 3.
    MemorySettings store;
    WriteUserSettings(store, {0, 4, 2});
    EXPECT_EQ(store.readInt("r_node"), 2);
    EXPECT_EQ(ReadUserSettings(store).r_cvora, 3);
}

TEST(DefaultProject, ResetEmptiesTheProjectAndKeepsUserSettings) {
    TModel m;
    m.Sistem.Jedinice = 2;
    m.Sistem.BrTacNaSt = 11;
    m.BetEx.fi = 1.7;
    AddCvor(m, 0, 0);
    AddCvor(m, 1, 0);
    AddStap(m, 0, 1, 0, 0);
    AddSlucajOpterecenja(m, "CASE2");
    AddKombOpterecenja(m, "COMB1");
    AddMasa(m);
    AddOpterecenje(m);
    AddDinamickoOpterecenje(m);
    AddTipStapa(m);
    m.ModalResults = TModalResults{};
    m.Sistem.Path = "frame.vmr";
    m.Sistem.Promjenjen = m.Sistem.ProracunatSistem = true;
    m.Sistem.sHeader = {"a", "b"};
    m.Sistem.sHeaderAlign = 3;
    m.Sistem.BrojModova = 9;
    m.Sistem.TimeStep = 0.02;
    m.Sistem.SelectCvor(1);
    m.Sistem.iCurrentStap = 0;

    ResetToDefaultProject(m);
    const TSistem& s = m.Sistem;
    EXPECT_TRUE(m.Konstrukcija.Cvor.empty() && m.Konstrukcija.Stap.empty());
    EXPECT_TRUE(m.Opterecenje.empty() && m.KombOpterecenja.empty() && m.Masa.empty() &&
                m.DinamickoOpterecenje.empty() && m.Tacke.empty() && m.DinTacke.empty());
    ASSERT_EQ(m.SlucajOpterecenja.size(), 1u);
    EXPECT_EQ(m.SlucajOpterecenja[0].Naziv, "CASE1");
    ASSERT_EQ(m.TipStapa.size(), 1u);
    EXPECT_EQ(m.TipStapa[0].NazivTipa, "TYPE1");
    EXPECT_TRUE(m.CountersConsistent());
    EXPECT_FALSE(m.ModalResults.has_value());
    EXPECT_EQ(std::tuple(s.BrojModova, s.TimeStep, s.BrTimeStep, s.DRatio, s.DinLoadType),
              std::tuple(4, 0.1, 100, 0.05, 0));
    EXPECT_EQ(std::tuple(s.KKontOpt, s.KDef, s.KDijM, s.KDijT, s.KDijN),
              std::tuple(1.0, 1.0, 1.0, 1.0, 1.0));
    EXPECT_TRUE(s.PrStaticOK && s.PrModalOK);
    EXPECT_FALSE(s.ProracunatSistem || s.ProracunatModalSistem || s.ProracunatDinSistem);
    EXPECT_FALSE(s.Promjenjen);
    EXPECT_TRUE(s.Path.empty() && s.sHeader[0].empty() && s.sHeader[1].empty());
    EXPECT_EQ(s.sHeaderAlign, 1);
    EXPECT_EQ(std::pair(s.iCurrentCvor, s.iCurrentStap), std::pair(-1, -1));
    EXPECT_TRUE(s.OznacenCvor.empty() && s.OznacenStap.empty());
    // Per-user settings and the concrete data survive "New".
    EXPECT_EQ(std::pair(s.Jedinice, s.BrTacNaSt), std::pair(2, 11));
    EXPECT_EQ(m.BetEx.fi, 1.7);
}

}  // namespace
}  // namespace vamora
