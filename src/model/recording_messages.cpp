/*
 * Implements the recording message sink. Each call appends an entry tagged with its kind to
 * `entries`, in call order. Both kinds of question take their answer from `scriptedAnswers`, so a
 * test can script a dialog and then check what was said.
 */
#include "model/recording_messages.h"

namespace vamora {

void RecordingMessages::information(const std::string& text) {
    entries.push_back({MessageKind::Information, text});
}
void RecordingMessages::warning(const std::string& text) {
    entries.push_back({MessageKind::Warning, text});
}
void RecordingMessages::error(const std::string& text) {
    entries.push_back({MessageKind::Error, text});
}

Answer RecordingMessages::nextAnswer() {
    // An empty script answers Yes. Each answer is removed from the front, so scripted answers
    // serve the questions in the order they are asked.
    if (scriptedAnswers.empty()) return Answer::Yes;
    Answer a = scriptedAnswers.front();
    scriptedAnswers.erase(scriptedAnswers.begin());
    return a;
}

bool RecordingMessages::askYesNo(const std::string& text) {
    entries.push_back({MessageKind::Question, text});
    // Any scripted answer other than Yes, Cancel included, counts as No here.
    return nextAnswer() == Answer::Yes;
}

Answer RecordingMessages::askYesNoCancel(const std::string& text) {
    entries.push_back({MessageKind::Question, text});
    return nextAnswer();
}

std::string RecordingMessages::last() const {
    return entries.empty() ? "" : entries.back().text;
}

bool RecordingMessages::contains(const std::string& text) const {
    for (const auto& e : entries)
        if (e.text == text) return true;
    return false;
}

int RecordingMessages::count(MessageKind kind) const {
    int n = 0;
    for (const auto& e : entries)
        if (e.kind == kind) ++n;
    return n;
}

}  // namespace vamora
