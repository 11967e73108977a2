#pragma once
// Messages of the core shown as message boxes (the program; tests inject scripted answers).

#include <QWidget>

#include "model/messages.h"

namespace vamora::ui {

class MessageBoxMessages : public Messages {
public:
    explicit MessageBoxMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;

private:
    QWidget* parent_;
};

}  // namespace vamora::ui
