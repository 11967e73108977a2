#pragma once
// Messages kept instead of shown: for tests, for callers that pass a refusal on in their own
// words (the command line) and for edits that must stay quiet where the user expects no box.

#include <string>
#include <vector>

#include "model/messages.h"

namespace vamora {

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

}  // namespace vamora
