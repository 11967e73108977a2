#pragma once
// "New System": the structure templates of "New From Template" (continuous beam, multi-storey
// frame, truss). Choosing a template shows its picture and the fields it needs with their
// defaults, lengths in display units; "OK" generates the structure into the (new) project as
// one undo step, or warns and stays open.

#include <QDialog>
#include <optional>

#include "model/generators.h"
#include "ui/window_parts.h"

class QLabel;
class QListWidget;

namespace vamora::ui {

class NumberEdit;

class NewSystemDialog : public QDialog {
    Q_OBJECT
public:
    NewSystemDialog(WindowParts& parts, QWidget* parent);

    QListWidget* lstTemplate;  // "Continual Beam", "Multi-Storey Frame", "Truss"
    QLabel* imgTemplate;       // the chosen template as it will be drawn
    NumberEdit *edtSpanWidth, *edtStoreyHeight, *edtSpans, *edtStoreys;

    TemplateKind kind() const;
    /// The four fields read (lengths in metres); nullopt when one of them, shown or hidden, is
    /// not a number (the counts must be whole numbers).
    std::optional<TemplateInput> input() const;

public slots:
    /// Generates the structure and closes, or warns "    Type numbers!            " (or why
    /// the numbers cannot make a structure) and stays open.
    void accept() override;

private:
    void chooseTemplate(int row);
    void showPicture();

    WindowParts& parts_;
    QLabel *lblStoreyHeight, *lblStoreys;
};

}  // namespace vamora::ui
