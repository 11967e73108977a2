#pragma once
// Runs an analysis on a copy of the document's model in a worker thread. The GUI thread stays
// free: progress is polled from the worker's counters, messages the run produced are shown on
// the GUI thread once it ends, and the results are adopted only when the model did not change
// meanwhile (editing is locked while a run is under way).

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

#include "ui/document/analysis_adapter.h"

namespace vamora::ui {

class ProjectDocument;

class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    explicit AnalysisRunner(ProjectDocument& document, QObject* parent = nullptr);
    ~AnalysisRunner() override;

    /// Starts a run; false when one is already running.
    bool start(AnalysisKind kind);
    bool running() const { return running_; }
    /// Stops the run: the worker is asked to stop at its next check and no longer awaited; the
    /// results are at once those of a stopped run, and finished() is emitted.
    void requestStop();
    /// Blocks until the worker ends and delivers its outcome (used at close and by tests).
    void waitForFinished();

    /// Counters the worker writes and the GUI thread reads.
    struct Shared {
        std::atomic<int> maximum{0};
        std::atomic<int> position{0};
        std::atomic<bool> stop{false};
    };

signals:
    void started(AnalysisKind kind);
    void progressChanged(int position, int maximum);
    /// `ok`: results were formed and adopted.
    void finished(AnalysisKind kind, bool ok);

private:
    struct Outcome;
    void deliver();

    ProjectDocument& document_;
    std::shared_ptr<Shared> shared_;
    QFutureWatcher<std::shared_ptr<Outcome>> watcher_;
    QTimer poll_;
    AnalysisKind kind_ = AnalysisKind::Static;
    quint64 generation_ = 0;
    bool running_ = false;
};

}  // namespace vamora::ui
