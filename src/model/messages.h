#pragma once
// The interface through which core code talks to the user: information, warnings, errors and
// questions, with their exact texts. The window shows message boxes, the command line prints
// to standard error, tests and quiet callers record (recording_messages.h).

#include <string>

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

}  // namespace vamora
