#pragma once
// "Type": the small window that goes with the Member tool. It names the member type and the end
// releases of the members drawn next, and a type chosen from its list by the user retypes the
// selected members. It has no frame, stays over the main window, is moved by dragging any part
// of it, and folds to its type list.

#include <QWidget>
#include <cstdint>

#include "model/settings.h"
#include "ui/dialogs/release_boxes.h"

class QCheckBox;
class QComboBox;
class QToolButton;

namespace vamora::ui {

class ProjectDocument;

class SelectTypeWindow : public QWidget {
    Q_OBJECT
public:
    SelectTypeWindow(ProjectDocument& document, QWidget* parent);
    ~SelectTypeWindow() override;

    QComboBox* cboTip;
    /// The six end-release boxes and "No Releases".
    ReleaseBoxes releases;
    QToolButton* btnFold;
    QToolButton* btnClose;

    /// The type for new members (0 when the list is empty).
    int typeIndex() const;
    /// Shows a type without retyping anything (the member under a click).
    void showType(int iTip);
    /// The release mask of the six boxes (kRelease... bits).
    std::uint8_t releaseByte() const;
    bool folded() const { return folded_; }
    void setFolded(bool folded);

signals:
    /// The user chose a type from the list (not a change made by the program).
    void typeChosen(int iTip);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTypes();

    ProjectDocument& document_;
    // The window may outlive the document when the main window closes with it open.
    SettingsStore& settings_;
    bool folded_ = true;
    QPoint dragOffset_;
    bool dragging_ = false;
};

}  // namespace vamora::ui
