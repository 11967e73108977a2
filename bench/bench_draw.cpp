// DrawStructure on generated frames onto a 1920 x 1080 image: the structure picture (with
// loads, joints, numbers, masses) and the bending-moment picture of the first load case. Beside
// them, measured in the same run, a reference: as many plain line segments as the picture drew
// primitives, in one QPainter::drawLines call with the same render hints. A Markdown table
// follows the benchmarks.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_runs.h"
#include "draw/diagram_scales.h"
#include "draw/draw_structure.h"
#include "frame_generator.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "run_collector.h"

namespace vamora::bench {
namespace {

constexpr int kW = 1920, kH = 1080;

/// An analysed frame of n x n, kept across benchmarks of the same size.
TModel& AnalysedFrame(int n) {
    static std::map<int, TModel> frames;
    auto it = frames.find(n);
    if (it != frames.end()) return it->second;
    FrameOptions o;
    o.storeys = o.bays = n;
    TModel m = GenerateFrame(o);
    RecordingMessages msg;
    CountingProgress progress;
    if (Run(m, AnalysisKind::Static, msg, progress))
        if (const auto scales = ResultDiagramScales(m, m.Tacke, 0)) SetDiagramScales(m, *scales);
    return frames.emplace(n, std::move(m)).first->second;
}

TCrtez View(TIndexCrteza picture) {
    TCrtez c;
    c.Mreza = false;
    c.IndexCrteza = picture;
    return c;
}

/// Draws the picture; returns the primitives drawn, and the frame when asked.
std::size_t Draw(QImage& image, const TModel& m, const TCrtez& c, DrawFrame* frame = nullptr) {
    std::size_t primitives = 0;
    DrawParams p;
    p.W = kW;
    p.H = kH;
    p.primitives = &primitives;
    QPainter painter(&image);
    DrawFrame drawn = DrawStructure(painter, m, c, p);
    if (frame) *frame = std::move(drawn);
    return primitives;
}

void Picture(benchmark::State& state, TIndexCrteza picture) {
    TModel& m = AnalysedFrame(static_cast<int>(state.range(0)));
    if (picture != icKonstr && !m.Sistem.ProracunatSistem) {
        state.SkipWithError("static analysis failed");
        return;
    }
    const TCrtez c = View(picture);
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    std::size_t primitives = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        primitives = Draw(image, m, c);
    }
    state.counters["primitives"] = static_cast<double>(primitives);
    state.counters["members"] = static_cast<double>(m.Konstrukcija.Stap.size());
}

void StructurePicture(benchmark::State& state) {
    Picture(state, icKonstr);
}
void MomentPicture(benchmark::State& state) {
    Picture(state, icMomenat);
}

/// The reference for a picture: its primitive count as plain segments, members' own lines
/// repeated, so their lengths are those of the picture.
void Reference(benchmark::State& state, TIndexCrteza picture, bool shortSegments) {
    TModel& m = AnalysedFrame(static_cast<int>(state.range(0)));
    const TCrtez c = View(picture);
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    DrawFrame frame;
    const std::size_t count = Draw(image, m, c, &frame);  // the frame holds the member ends
    std::vector<QLine> lines;
    lines.reserve(count);
    const auto& ends = frame.memberEnds;
    for (std::size_t i = 0; i < count && !ends.empty(); ++i) {
        const QLine& p = ends[i % ends.size()];
        if (!shortSegments) {
            lines.push_back(p);
            continue;
        }
        // 12 pixels, the size of an arrowhead, from the member's start along the member.
        const double len = std::max(1.0, std::hypot(p.dx(), p.dy()));
        lines.emplace_back(p.x1(), p.y1(), p.x1() + qRound(12 * p.dx() / len),
                           p.y1() + qRound(12 * p.dy() / len));
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(0.5, 0.5);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    state.counters["primitives"] = static_cast<double>(count);
}

void StructureReference(benchmark::State& state) {
    Reference(state, icKonstr, false);
}
void MomentReference(benchmark::State& state) {
    Reference(state, icMomenat, false);
}
void StructureShortReference(benchmark::State& state) {
    Reference(state, icKonstr, true);
}
void MomentShortReference(benchmark::State& state) {
    Reference(state, icMomenat, true);
}

constexpr int kSizes[] = {5, 10, 20, 50, 100};

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : kSizes)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->MinTime(0.3);
}

BENCHMARK(StructurePicture)->Apply(Sizes);
BENCHMARK(StructureReference)->Apply(Sizes);
BENCHMARK(MomentPicture)->Apply(Sizes);
BENCHMARK(MomentReference)->Apply(Sizes);
BENCHMARK(StructureShortReference)->Apply(Sizes);
BENCHMARK(MomentShortReference)->Apply(Sizes);

/// The benchmark runs, closed by the table of this file's figures.
class TableReporter : public RunCollector {
public:
    void PrintTable() const {
        std::printf(
            "\n| frame | members | picture | primitives | picture CPU ms | drawLines CPU ms, "
            "member-long | ratio | drawLines CPU ms, 12 px | ratio |\n"
            "|---|---|---|---|---|---|---|---|---|\n");
        for (const std::string pic : {"Structure", "Moment"})
            for (int n : kSizes) {
                const auto find = [&](const char* kind) {
                    return rows.find(pic + kind + '/' + std::to_string(n));
                };
                const auto run = find("Picture");
                const auto ref = find("Reference");
                const auto shortRef = find("ShortReference");
                if (run == rows.end() || ref == rows.end() || shortRef == rows.end()) continue;
                std::printf("| %dx%d | %.0f | %s | %.0f | %.2f | %.2f | %.2f | %.2f | %.2f |\n", n,
                            n, run->second.counters.at("members"), pic.c_str(),
                            run->second.counters.at("primitives"), run->second.ms, ref->second.ms,
                            run->second.ms / ref->second.ms, shortRef->second.ms,
                            run->second.ms / shortRef->second.ms);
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
