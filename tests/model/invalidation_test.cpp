#include <gtest/gtest.h>

#include "model/invalidation.h"
#include "model/results_fixture.h"

namespace vamora {
namespace {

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
