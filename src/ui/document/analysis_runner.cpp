#include "ui/document/analysis_runner.h"

#include <QtConcurrent/QtConcurrent>

#include "model/recording_messages.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// Progress of the worker: plain atomic counters, no events.
class SharedProgress : public Progress {
public:
    explicit SharedProgress(AnalysisRunner::Shared& s) : s_(s) {}
    void setMaximum(int maximum) override {
        s_.maximum = maximum;
        s_.position = 0;
    }
    void step(int count) override { s_.position += count; }
    bool stopRequested() override { return s_.stop; }
    void processEvents() override {}

private:
    AnalysisRunner::Shared& s_;
};

}  // namespace

struct AnalysisRunner::Outcome {
    TModel model;
    RecordingMessages messages;
    bool ok = false;
};

AnalysisRunner::AnalysisRunner(ProjectDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    poll_.setInterval(40);
    connect(&poll_, &QTimer::timeout, this, [this] {
        if (shared_) emit progressChanged(shared_->position, shared_->maximum);
    });
    connect(&watcher_, &QFutureWatcher<std::shared_ptr<Outcome>>::finished, this,
            &AnalysisRunner::deliver);
}

AnalysisRunner::~AnalysisRunner() {
    if (running_) {
        shared_->stop = true;
        watcher_.waitForFinished();
    }
}

bool AnalysisRunner::start(AnalysisKind kind) {
    if (running_) return false;
    running_ = true;
    kind_ = kind;
    generation_ = document_.generation();
    shared_ = std::make_shared<Shared>();
    auto outcome = std::make_shared<Outcome>();
    outcome->model = document_.model();
    document_.setEditingLocked(true);

    auto shared = shared_;
    watcher_.setFuture(QtConcurrent::run([outcome, shared, kind] {
        SharedProgress progress(*shared);
        outcome->ok = RunAnalysis(outcome->model, kind, outcome->messages, progress);
        return outcome;
    }));
    poll_.start();
    emit started(kind);
    return true;
}

void AnalysisRunner::requestStop() {
    if (!running_) return;
    shared_->stop = true;
    // The run sees the flag at its next check, which inside a large factorisation can be most
    // of a second away. The window does not wait for it: the worker's copy is dropped when it
    // ends (deliver() ignores it), and the model's results are left as a stopped run leaves
    // them, at once.
    running_ = false;
    poll_.stop();
    document_.setEditingLocked(false);
    TModel stopped = document_.model();
    DiscardStoppedRun(stopped, kind_, document_.messages());
    document_.adoptResults(std::move(stopped), generation_);
    emit finished(kind_, false);
}

void AnalysisRunner::waitForFinished() {
    if (!running_) return;
    watcher_.waitForFinished();
    // The watcher's signal arrives through the event loop; deliver now instead.
    deliver();
}

void AnalysisRunner::deliver() {
    if (!running_) return;
    running_ = false;
    poll_.stop();
    std::shared_ptr<Outcome> outcome = watcher_.result();
    emit progressChanged(shared_->position, shared_->maximum);
    document_.setEditingLocked(false);
    // Messages of the run are shown on this thread, in the order the run produced them.
    Messages& msg = document_.messages();
    for (const auto& e : outcome->messages.entries) {
        switch (e.kind) {
            case MessageKind::Information:
            case MessageKind::Question:  // answered in the worker; shown as what was asked
                msg.information(e.text);
                break;
            case MessageKind::Warning:
                msg.warning(e.text);
                break;
            case MessageKind::Error:
                msg.error(e.text);
                break;
        }
    }
    const bool adopted = document_.adoptResults(std::move(outcome->model), generation_);
    emit finished(kind_, outcome->ok && adopted);
}

}  // namespace vamora::ui
