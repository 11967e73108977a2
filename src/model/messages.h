#pragma once
// The two small interfaces through which core code talks to the user: messages (with their
// exact texts) and progress of a long run. The GUI shows boxes and a progress bar, the command
// line prints to standard error, tests record.

#include <string>
#include <vector>

namespace vamora {

/// Answer to a Yes/No(/Cancel) question.
enum class Answer { Yes, No, Cancel };

/// Message sink for information, warnings, errors and questions.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void information(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    /// Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    virtual Answer askYesNoCancel(const std::string& text) = 0;
};

/// Progress of a long operation; the user may ask it to stop.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void step(int count = 1) = 0;
    /// Whether the user asked to stop (e.g. "Stop Analysis").
    virtual bool stopRequested() = 0;
    /// Lets the caller process pending window events.
    virtual void processEvents() = 0;
};

/// Kind of a recorded message.
enum class MessageKind { Information, Warning, Error, Question };

/// Records every message; questions are answered from a script (default Yes / Yes).
class RecordingMessages : public Messages {
public:
    struct Entry {
        MessageKind kind;
        std::string text;
    };
    std::vector<Entry> entries;
    std::vector<Answer> scriptedAnswers;  // consumed front to back; default Yes when empty

    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;

    /// Text of the last message ("" when none).
    std::string last() const;
    /// Whether some message has exactly this text.
    bool contains(const std::string& text) const;
    /// Number of messages of one kind.
    int count(MessageKind kind) const;

private:
    Answer nextAnswer();
};

/// Progress that counts steps and never asks to stop (unless told to after a number of steps).
class CountingProgress : public Progress {
public:
    int maximum = 0;
    int position = 0;
    int stopAfterSteps = -1;  // -1: never ask to stop
    void setMaximum(int m) override {
        maximum = m;
        position = 0;
    }
    void step(int count = 1) override { position += count; }
    bool stopRequested() override { return stopAfterSteps >= 0 && position >= stopAfterSteps; }
    void processEvents() override {}
};

}  // namespace vamora
