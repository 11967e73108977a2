// Texts of the copy/print dialogs and of the time-history listing.

#include <gtest/gtest.h>

#include "model/recording_messages.h"
#include "report/copy_selection.h"
#include "report/copy_texts.h"
#include "report/modal_dynamic_text.h"
#include "report/report_fixture.h"
#include "report/static_text.h"
#include "report/text_common.h"
#include "report/time_history_text.h"

namespace vamora {
namespace {

TEST(CopyDialogs, WarningsAndTheTextOfAChoice) {
    const TModel m = test::CantileverWithResults();
    struct Case {
        const char* what;
        StaticCopySelection selection;
        const char* warning;  // nullptr: a text
    };
    // Clearing the two joint sections shows they are on by default, while the default result-set
    // list is empty. That empty list is what makes noSets fail with the load-combination warning.
    StaticCopySelection none;
    none.jointDisplacements = none.reactions = false;
    none.resultSets = {0};
    StaticCopySelection noSets;
    // One member in the along-member list is enough for a text, even with every joint section off.
    StaticCopySelection membersOnly = none;
    membersOnly.alongMembers = {0};
    const Case cases[] = {
        {"no result set", noSets, "Select at least one load combination!"},
        {"no section", none, "Select something!"},
        {"a member list alone", membersOnly, nullptr},
    };
    for (const auto& c : cases) {
        RecordingMessages msg;
        const auto text = StaticCopyDialogText(m, c.selection, '.', msg);
        EXPECT_EQ(text.has_value(), c.warning == nullptr) << c.what;
        EXPECT_EQ(msg.last(), c.warning ? c.warning : "") << c.what;
        // The dynamic dialog with one step fails only when the static one fails while result sets
        // are chosen. For noSets it still gives text.
        const auto dyn = DynamicCopyDialogText(m, true, 1, c.selection, '.', msg);
        EXPECT_EQ(dyn.has_value(), c.warning == nullptr || c.selection.resultSets.empty())
            << c.what;  // the dynamic dialog has its own single entry
    }

    // The sets stay in the order chosen (2 before 1). With an empty along-member list and end
    // forces for member 0, the text equals the static text whose sections have reactions and
    // along-member forces off.
    StaticCopySelection s;
    s.resultSets = {2, 1};
    s.reactions = false;
    s.endMembers = {0};
    RecordingMessages msg;
    ResultSections expected;
    expected.reactions = false;
    expected.alongMembers = false;
    EXPECT_EQ(StaticCopyDialogText(m, s, ',', msg), StaticCopyText(m, {2, 1}, expected, ','));

    // With false as the second argument, the same selection gives no text and the load-combination
    // warning, even though result sets are chosen.
    EXPECT_FALSE(DynamicCopyDialogText(m, false, 1, s, '.', msg));
    EXPECT_EQ(msg.last(), "Select at least one load combination!");
    // An empty mode list warns. A list holding mode 0 gives the same text as the modal copy text
    // with an empty list.
    EXPECT_FALSE(ModalCopyDialogText(m, false, {}, '.', msg));
    EXPECT_EQ(msg.last(), "Select something!");
    EXPECT_EQ(ModalCopyDialogText(m, false, {0}, '.', msg), ModalCopyText(m, false, true, {}, '.'));
    // Two line ends are put before the text and one more after its own.
    EXPECT_EQ(PrintedCopyText("a\r\n"), "\r\n\r\na\r\n\r\n");
}

TEST(TimeHistoryListing, ComponentsSeriesAndValues) {
    TModel m = test::CantileverWithResults();
    // Joint components are offered when their arrays exist; member components when they are
    // not zero at some step.
    m.Konstrukcija.Cvor[1].dinRx.clear();
    EXPECT_TRUE(ResponseComponentEnabled(m, ResponseElement::Joint, 1, 1));
    EXPECT_FALSE(ResponseComponentEnabled(m, ResponseElement::Joint, 1, 3));
    EXPECT_FALSE(ResponseComponentEnabled(m, ResponseElement::Member, 0, 0));  // axial always 0
    EXPECT_TRUE(ResponseComponentEnabled(m, ResponseElement::Member, 0, 2));
    EXPECT_FALSE(ResponseComponentEnabled(m, ResponseElement::Member, 4, 2));
    EXPECT_FALSE(ResponseComponentEnabled(m, ResponseElement::Joint, 0, 6));
    EXPECT_EQ(ResponseComponentNames(m, ResponseElement::Member, 0)[3], "Axial 1");
    EXPECT_EQ(ResponseComponentNames(m, ResponseElement::Joint, 0)[5], "Reaction Mom. M");

    const std::vector<double> moment = ResponseSeries(m, ResponseElement::Member, 0, 2);
    // With L = 2, the forces 7 and 2.5 give moments -14 and -5.
    EXPECT_EQ(moment, (std::vector<double>{0, -14.0, -5.0}));  // -F L
    // The maximum 0 falls at step 0 (time 0.00) and the minimum -14 at step 1 (1 × 0.1 = 0.10).
    // The labels use the decimal separator passed in, and an empty series gives empty labels.
    const ResponseExtremeLabels labels = ResponseExtremes(m, moment, ',');
    EXPECT_EQ(labels.maxValue, "Max Value: 0,000000");
    EXPECT_EQ(labels.maxTime, "at time: 0,00");
    EXPECT_EQ(labels.minValue, "Min Value: -14,000000");
    EXPECT_EQ(labels.minTime, "at time: 0,10");
    EXPECT_EQ(ResponseExtremes(m, {}, '.').maxValue, "");

    RecordingMessages msg;
    EXPECT_EQ(ResponseValuesText(m, moment, '.', msg),
              "    TIME            VALUE\r\n"
              "========  ===============\r\n"
              "   0.000         0.000000\r\n"
              "   0.100       -14.000000\r\n"
              "   0.200        -5.000000\r\n");
    // The cleared component has an empty series, so no listing is made and a message is recorded
    // instead.
    EXPECT_FALSE(ResponseValuesText(m, ResponseSeries(m, ResponseElement::Joint, 1, 3), '.', msg));
    EXPECT_EQ(msg.last(), "There is no values for the selected component!");
}

}  // namespace
}  // namespace vamora

namespace vamora {
namespace {

TEST(AllResultsText, StaticModalThenDynamicWithRecomputedPoints) {
    TModel m = test::CantileverWithResults();
    // This text is taken before the call below, which recomputes the step-1 points in place. The
    // next check then shows that the recomputed points print the same.
    const std::string byHand = DynamicResultsText(m, 1, ResultSections{}, '.');
    RecordingMessages msg;
    const std::string text = AllResultsCopyText(m, '.', msg, 1);
    // The points recomputed for step 1 from the stored end values agree with the closed forms
    // filled in by hand (a tip force of 7 kN on the cantilever).
    EXPECT_EQ(DynamicResultsText(m, 1, ResultSections{}, '.'), byHand);
    // With step 1, the text is the static text of all three result sets, then the modal text, then
    // a copy header and the dynamic text of that one step.
    EXPECT_EQ(text, StaticCopyText(m, {0, 1, 2}, ResultSections{}, '.') +
                        ModalCopyText(m, true, true, {}, '.') + CopyHeaderText(m) + byHand);

    // Without a step, every time step gets its own dynamic block, counted here by its heading.
    const std::string every = AllResultsCopyText(m, '.', msg);
    std::size_t count = 0;
    for (std::size_t p = every.find("Dynamic analysis results at time: "); p != std::string::npos;
         p = every.find("Dynamic analysis results at time: ", p + 1))
        ++count;
    EXPECT_EQ(count, 3u);  // steps 0, 1, 2
    EXPECT_TRUE(msg.entries.empty()) << msg.last();

    // With both result flags cleared and no modal results, there is nothing to copy and the text
    // is empty.
    m.Sistem.ProracunatSistem = m.Sistem.ProracunatDinSistem = false;
    m.ModalResults.reset();
    EXPECT_EQ(AllResultsCopyText(m, '.', msg), "");
}

}  // namespace
}  // namespace vamora
