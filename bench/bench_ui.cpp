// Interaction speed of the drawing area on generated frames, drawn at 1200 x 800: one step of a
// zoom gesture (the cached picture scaled into the area), one step of a pan (the cached picture
// drawn unscaled), a repaint after a selection change (only the rectangle of the changed member
// drawn anew), and the copy of the model that starts a drawing or an analysis on a worker. The
// reference, measured in the same run, is the full drawing of the picture, which the gestures
// avoid. A Markdown table follows the benchmarks.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <string>

#include "analysis/analysis_runs.h"
#include "frame_generator.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "run_collector.h"
#include "ui/view/draw_adapter.h"

namespace vamora::bench {
namespace {

constexpr int kW = 1200, kH = 800;
constexpr int kSizes[] = {20, 100};

/// An analysed frame of n x n showing its bending moments, kept across benchmarks.
struct Scene {
    TModel model;
    TCrtez view;
    QImage cache;
    ui::DrawFrame frame;
};

Scene& AnalysedScene(int n) {
    static std::map<int, Scene> scenes;
    auto it = scenes.find(n);
    if (it != scenes.end()) return it->second;
    FrameOptions o;
    o.storeys = o.bays = n;
    Scene s;
    s.model = GenerateFrame(o);
    RecordingMessages msg;
    CountingProgress progress;
    s.view.Mreza = false;
    s.view.IndexCrteza = icMomenat;
    if (Run(s.model, AnalysisKind::Static, msg, progress)) ui::ResultScales(s.model, s.view);
    s.cache = ui::RenderScreen(s.model, s.view, QSize(kW, kH), 1.0, &s.frame);
    return scenes.emplace(n, std::move(s)).first->second;
}

void Members(benchmark::State& state, const Scene& s) {
    state.counters["members"] = static_cast<double>(s.model.Konstrukcija.Stap.size());
}

// Reference: the whole picture drawn anew.
void FullPicture(benchmark::State& state) {
    Scene& s = AnalysedScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QImage image = ui::RenderScreen(s.model, s.view, QSize(kW, kH), 1.0);
        benchmark::DoNotOptimize(image.bits());
    }
    Members(state, s);
}

// A wheel step: the zoom computation and the paint of the cached picture scaled to the new size.
void ZoomGestureStep(benchmark::State& state) {
    Scene& s = AnalysedScene(static_cast<int>(state.range(0)));
    QImage screen(kW, kH, QImage::Format_ARGB32_Premultiplied);
    int direction = 1;
    QSize area(kW, kH);
    for (auto _ : state) {
        // The zoom computation the window makes (its scales go to the model through a setter).
        const auto next =
            ZoomStep(s.view, s.model.Sistem, direction, area.width(), area.height(), kW, kH);
        if (next) area = QSize(next->width, next->height);
        direction = area.width() > 4 * kW ? -1 : area.width() <= kW ? 1 : direction;
        QPainter p(&screen);
        p.fillRect(screen.rect(), ui::kPanelColour);
        p.drawImage(QRect(QPoint(-(area.width() - kW) / 2, -(area.height() - kH) / 2), area),
                    s.cache);
    }
    Members(state, s);
}

// A pan step: the area moved, its cached picture painted unscaled.
void PanGestureStep(benchmark::State& state) {
    Scene& s = AnalysedScene(static_cast<int>(state.range(0)));
    QImage screen(kW, kH, QImage::Format_ARGB32_Premultiplied);
    int dx = 0;
    for (auto _ : state) {
        dx = (dx + 7) % 200;
        QPainter p(&screen);
        p.fillRect(screen.rect(), ui::kPanelColour);
        p.drawImage(QPoint(dx, dx / 2), s.cache);
    }
    Members(state, s);
}

// A selection change of one member in the middle of the frame: its rectangle drawn anew.
void SelectionRepaint(benchmark::State& state) {
    Scene& s = AnalysedScene(static_cast<int>(state.range(0)));
    const int member = static_cast<int>(s.model.Konstrukcija.Stap.size()) / 2;
    const QRect clip = ui::SelectionArea(s.frame, {}, {member}) & QRect(0, 0, kW, kH);
    TModel selected = s.model;
    selected.Sistem.SelectStap(member);
    for (auto _ : state) {
        QImage image = s.cache;
        image.detach();
        ui::PaintScreen(image, selected, s.view, clip, s.frame.core.paint);
        benchmark::DoNotOptimize(image.bits());
    }
    Members(state, s);
    state.counters["clip_px"] = clip.width() * clip.height();
}

// The GUI thread's part of starting a drawing or an analysis on a worker: a copy of the model.
void ModelCopy(benchmark::State& state) {
    Scene& s = AnalysedScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TModel copy = s.model;
        benchmark::DoNotOptimize(copy.Konstrukcija.Stap.data());
    }
    Members(state, s);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : kSizes)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(FullPicture)->Apply(Sizes);
BENCHMARK(ZoomGestureStep)->Apply(Sizes);
BENCHMARK(PanGestureStep)->Apply(Sizes);
BENCHMARK(SelectionRepaint)->Apply(Sizes);
BENCHMARK(ModelCopy)->Apply(Sizes);

class TableReporter : public RunCollector {
public:
    void PrintTable() const {
        std::printf(
            "\n| frame | members | step | step CPU ms | full picture CPU ms | ratio |\n"
            "|---|---|---|---|---|---|\n");
        for (int n : kSizes) {
            const auto ref = rows.find("FullPicture/" + std::to_string(n));
            if (ref == rows.end()) continue;
            for (const char* step :
                 {"ZoomGestureStep", "PanGestureStep", "SelectionRepaint", "ModelCopy"}) {
                const auto run = rows.find(std::string(step) + "/" + std::to_string(n));
                if (run == rows.end()) continue;
                std::printf("| %dx%d | %.0f | %s | %.2f | %.2f | %.3f |\n", n, n,
                            run->second.counters.at("members"), step, run->second.ms,
                            ref->second.ms, run->second.ms / ref->second.ms);
            }
        }
    }
};

}  // namespace
}  // namespace vamora::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts
    return vamora::bench::RunBenchmarksWithTable<vamora::bench::TableReporter>(argc, argv);
}
