/*
 * Shows the core's Messages as modal QMessageBox dialogs with one fixed title under a parent that
 * can be changed later. The yes/no questions map the pressed button back to the core's answers.
 */
#include "ui/services/message_boxes.h"

#include <QMessageBox>

namespace vamora::ui {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
const QString kTitle = QStringLiteral("Vamora");
}  // namespace

void MessageBoxMessages::information(const std::string& text) {
    QMessageBox::information(parent_, kTitle, Q(text));
}

void MessageBoxMessages::warning(const std::string& text) {
    QMessageBox::warning(parent_, kTitle, Q(text));
}

void MessageBoxMessages::error(const std::string& text) {
    QMessageBox::critical(parent_, kTitle, Q(text));
}

// Only an explicit Yes gives true; every other result counts as no.
bool MessageBoxMessages::askYesNo(const std::string& text) {
    return QMessageBox::question(parent_, kTitle, Q(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Any result other than Yes or No, such as closing the box, falls to Cancel.
Answer MessageBoxMessages::askYesNoCancel(const std::string& text) {
    switch (QMessageBox::question(parent_, kTitle, Q(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

}  // namespace vamora::ui
