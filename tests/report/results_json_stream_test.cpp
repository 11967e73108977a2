// The streamed results sections read back equal the sections built as trees from the same
// model, for every example project, with its results as computed and with non-finite values
// planted in every kind of field.

#include <gtest/gtest.h>

#include <limits>

#include "analysis/modal_analysis.h"
#include "analysis/static_run.h"
#include "analysis/time_history.h"
#include "files/file_io.h"
#include "files/project_reader.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "report/results_json.h"
#include "report/results_json_dynamic.h"
#include "report/results_json_modal.h"
#include "report/results_tree_reference.h"

namespace vamora {
namespace {

/// Runs the analyses the project has data for, as `vamora-cli analyze` does.
void RunAnalyses(TModel& m) {
    RecordingMessages msg;
    CountingProgress progress;
    bool loads = false;
    for (const TCvor& c : m.Konstrukcija.Cvor)
        loads = loads || !c.PridruzenoOpterecenje.empty();
    for (const TStap& s : m.Konstrukcija.Stap)
        loads = loads || !s.PridruzenoOpterecenje.empty();
    if (loads) {
        ASSERT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();
    }
    bool masses = false;
    for (const TCvor& c : m.Konstrukcija.Cvor)
        masses = masses || !c.PridruzeneMase.empty();
    if (masses) {
        ASSERT_TRUE(ModalAnalysis(m, msg, progress)) << msg.last();
    }
    if (masses && !m.DinamickoOpterecenje.empty()) {
        TDinanaliza an;
        ASSERT_TRUE(an.DinamickaAnaliza(m, msg, progress)) << msg.last();
    }
}

/// Replaces one value of every kind of result field with a non-finite number.
void PlantNonFiniteValues(TModel& m) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (TCvor& c : m.Konstrukcija.Cvor) {
        for (TNiz* a : {&c.u, &c.ReaktSilaM, &c.modx, &c.modfi, &c.dinV, &c.dinRx})
            if (!a->empty()) a->back() = nan;
        if (!c.dinU.empty()) c.dinU.front() = -inf;
    }
    for (TStap& s : m.Konstrukcija.Stap) {
        if (!s.Fres.empty()) s.Fres.back()[5] = inf;
        if (!s.q.empty()) s.q.front()[0] = nan;
        if (!s.dinFres.empty()) s.dinFres.back()[2] = -inf;
    }
    for (auto& member : m.Tacke)
        for (auto& column : member)
            if (!column.empty()) column.back().M = nan;
    if (m.ModalResults && !m.ModalResults->VALUES.empty()) m.ModalResults->VALUES.back() = inf;
}

/// The tree as written by nlohmann-json and read back (non-finite numbers become null).
nlohmann::json AsText(const nlohmann::json& tree) {
    return nlohmann::json::parse(tree.dump(1));
}

TEST(ResultsJsonStream, ExamplesReadBackEqualToTheTrees) {
    for (const char* name :
         {"simple-beam", "portal-frame", "portal-frame-pulse", "elcentro-frame"}) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(ReadWholeFile(std::string(VAMORA_EXAMPLES_DIR "/") + name + ".vmr", bytes));
        ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
        ASSERT_EQ(parsed.status, ParseOutcome::Status::Ok) << parsed.detail;
        TModel& m = parsed.project->model;
        ASSERT_NO_FATAL_FAILURE(RunAnalyses(m));
        for (const bool planted : {false, true}) {
            SCOPED_TRACE(planted ? "non-finite values planted" : "results as computed");
            if (planted) PlantNonFiniteValues(m);
            const nlohmann::json staticSection = reference::StreamedSection(WriteStaticResults, m);
            EXPECT_EQ(staticSection, AsText(reference::StaticResultsTree(m)));
            EXPECT_EQ(reference::StreamedSection(WriteModalResults, m),
                      AsText(reference::ModalResultsTree(m)));
            EXPECT_EQ(reference::StreamedSection(WriteDynamicResults, m),
                      AsText(reference::DynamicResultsTree(m)));
            if (m.Sistem.BrAnSl > 0) {
                EXPECT_FALSE(staticSection["members"].empty());
                // The planted values read back as null, as before.
                if (planted) {
                    EXPECT_NE(staticSection.dump().find("null"), std::string::npos);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vamora
