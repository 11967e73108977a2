#pragma once
// A real main window with injected services: recorded messages with scripted answers, a file
// chooser that answers from a queue, and in-memory settings. No modal loop ever runs.

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "draw/draw_structure.h"
#include "files/file_io.h"
#include "files/project_file.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "model/messages.h"
#include "model/recording_messages.h"
#include "model/settings.h"
#include "ui/actions/draw_actions.h"
#include "ui/actions/file_actions.h"
#include "ui/actions/tool_actions.h"
#include "ui/document/analysis_runner.h"
#include "ui/document/project_document.h"
#include "ui/main_window.h"
#include "ui/view/draw_adapter.h"
#include "ui/view/structure_view.h"

namespace vamora::uitest {

inline std::string Example(const char* name) {
    return std::string(VAMORA_EXAMPLES_DIR) + "/" + name;
}

/// Everything a window test needs; the window is built on first use of window().
struct WindowFixture {
    RecordingMessages messages;
    MemorySettings settings;
    std::deque<std::optional<std::string>> chooserAnswers;  // consumed front to back
    std::vector<FileDialogRequest> chooserRequests;
    std::unique_ptr<ui::MainWindow> window;
    QTemporaryDir dataDir;  // the per-user data folder (catalogue files of opened projects)

    WindowFixture() {
        settings.writeString("ProgramDataDir", dataDir.path().toStdString() + "/");
        ui::WindowServices s;
        s.messages = &messages;
        s.settings = &settings;
        s.chooseFile = [this](const FileDialogRequest& r) -> std::optional<std::string> {
            chooserRequests.push_back(r);
            if (chooserAnswers.empty()) return std::nullopt;
            auto a = chooserAnswers.front();
            chooserAnswers.pop_front();
            return a;
        };
        window = std::make_unique<ui::MainWindow>(s);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    ui::ProjectDocument& doc() { return window->document(); }
    ui::StructureView* area() { return window->parts().area; }
    const TModel& model() { return window->document().model(); }

    template <typename T>
    T* find(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* action(const char* name) { return find<QAction>(name); }

    /// Waits, in the event loop, until the runner has delivered its outcome.
    void waitForRun() {
        ui::AnalysisRunner& runner = window->runner();
        if (!runner.running()) return;
        QEventLoop loop;
        QObject::connect(&runner, &ui::AnalysisRunner::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// The project's file bytes as they are now.
    std::vector<std::uint8_t> bytes() { return SerializeProject(model()); }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window.get(), k, mods);
    }
};

/// The screen picture drawn independently of the window's cache: the panel colour, then
/// DrawStructure in screen mode on a copy of the model and of the view.
inline QImage ReferencePicture(const TModel& model, const TCrtez& view, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(160, 160, 164));
    QPainter painter(&image);
    DrawParams p;
    p.W = size.width();
    p.H = size.height();
    p.print = false;
    DrawStructure(painter, model, view, p);
    return image;
}

}  // namespace vamora::uitest
