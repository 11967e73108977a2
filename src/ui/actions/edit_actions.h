#pragma once
// Undo and redo of the document's edits (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y), named after the
// step they undo, and refused while an analysis runs on a copy of the model.

#include <QObject>

#include "ui/window_parts.h"

namespace vamora::ui {

class EditActions : public QObject {
    Q_OBJECT
public:
    EditActions(WindowParts& parts, QObject* parent);

    QAction *undo, *redo;

    void updateState();

private:
    WindowParts& parts_;
};

}  // namespace vamora::ui
