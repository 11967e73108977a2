#pragma once
// The copy/print dialogs of the result windows: TfrmCopyToClip (static results),
// TfrmCopyDinToClip (the time history at the drawing's time point) and TfrmCopyModalToClip
// (periods and mode shapes). Lists with a "select all" box each, section boxes, "Select All"
// and "Deselect All", coupled as CopyChoices says. "Copy to clipboard" puts the fixed-width text
// on the clipboard, or, in print mode, sends it to a printer in a fixed-pitch font; the dialog
// stays open after a warning or a cancelled printer dialog.
//
//   auto* d = new CopyResultsDialog(CopyResultsDialog::Kind::Static, doc, timePoint, false, w);
//   d->open();

#include <QDialog>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

#include "report/copy_choices.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vamora::ui {

class ProjectDocument;

class CopyResultsDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Static, Dynamic, Modal };

    /// `timePoint`: the time point of the dynamic text (ignored otherwise); `printMode`: the
    /// button prints instead of copying.
    CopyResultsDialog(Kind kind, ProjectDocument& document, int timePoint, bool printMode,
                      QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    bool printMode() const { return printMode_; }
    const CopyChoices& choices() const { return choices_; }
    /// The text the button would copy now (nothing after the dialog's warnings, shown to the
    /// document's messages).
    std::optional<std::string> buildText();

    QPushButton* btnCopy = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkAll = nullptr;
    QCheckBox* chkDeselectAll = nullptr;

private:
    void copyOrPrint();
    /// Puts the state of choices_ into the widgets without their signals.
    void showChoices();

    Kind kind_;
    ProjectDocument& document_;
    int timePoint_;
    bool printMode_;
    CopyChoices choices_;
    std::vector<QListWidget*> lists_;
    std::vector<QCheckBox*> listAll_;
    std::vector<QCheckBox*> sections_;
};

/// Prints a fixed-width text on a printer chosen in the platform's print dialog (window-modal,
/// without a nested loop); `done(true)` after printing, `done(false)` when cancelled.
void PrintPlainTextWithDialog(QWidget* parent, const QString& text,
                              const std::function<void(bool)>& done);

}  // namespace vamora::ui
