/*
 * Loads the recorded ground-motion example and checks that its modal section streams as an empty
 * object before any analysis. It then runs the time-history analysis and reads the modal and
 * dynamic sections back through the streaming writers. The modal checks are one omega squared,
 * period and mode shape per mode, with one entry per joint. The dynamic checks are one time sample
 * per step plus the start, one entry per joint and member, and six end forces per member sample.
 */
#include "report/results_json_dynamic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/time_history.h"
#include "files/file_io.h"
#include "files/project_reader.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "report/results_json_modal.h"
#include "report/results_tree_reference.h"

namespace vamora {
namespace {

TEST(ResultsJsonDynamic, SectionsOfTheRecordedGroundMotionExample) {
    std::vector<std::uint8_t> bytes;
    // A false return from ReadWholeFile is what lets the test go on.
    ASSERT_FALSE(ReadWholeFile(VAMORA_EXAMPLES_DIR "/elcentro-frame.vmr", bytes));
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
    ASSERT_EQ(parsed.status, ParseOutcome::Status::Ok) << parsed.detail;
    TModel& m = parsed.project->model;
    EXPECT_TRUE(reference::StreamedSection(WriteModalResults, m).empty());
    RecordingMessages msg;
    CountingProgress progress;
    TDinanaliza an;
    ASSERT_TRUE(an.DinamickaAnaliza(m, msg, progress)) << msg.last();

    const nlohmann::json modal = reference::StreamedSection(WriteModalResults, m);
    const std::size_t modes = m.ModalResults->VALUES.size();
    ASSERT_EQ(modal["omega2"].size(), modes);
    EXPECT_EQ(modal["massDof"], m.ModalResults->SSKMASA);
    for (std::size_t k = 0; k < modes; ++k) {
        const double w2 = modal["omega2"][k];
        EXPECT_DOUBLE_EQ(modal["periods"][k].get<double>(), 2 * std::numbers::pi / std::sqrt(w2));
        EXPECT_EQ(modal["modes"][k]["x"].size(), m.Konstrukcija.Cvor.size());
    }

    const nlohmann::json dyn = reference::StreamedSection(WriteDynamicResults, m);
    // BrTimeStep steps give BrTimeStep + 1 samples counting time zero; with 1000 steps of 0.02 the
    // last sample is at 20.
    const std::size_t steps = static_cast<std::size_t>(m.Sistem.BrTimeStep) + 1;
    ASSERT_EQ(dyn["time"].size(), steps);
    EXPECT_DOUBLE_EQ(dyn["time"][steps - 1].get<double>(), (steps - 1) * m.Sistem.TimeStep);
    ASSERT_EQ(dyn["joints"].size(), m.Konstrukcija.Cvor.size());
    EXPECT_TRUE(dyn["joints"][0]["u"].empty());  // fixed base joint: reactions only
    EXPECT_EQ(dyn["joints"][0]["Rx"].size(), steps);
    EXPECT_EQ(dyn["joints"][3]["u"].size(), steps);
    ASSERT_EQ(dyn["members"].size(), m.Konstrukcija.Stap.size());
    EXPECT_EQ(dyn["members"][0]["Fres"].size(), steps);
    EXPECT_EQ(dyn["members"][0]["Fres"][0].size(), 6u);
}

}  // namespace
}  // namespace vamora
