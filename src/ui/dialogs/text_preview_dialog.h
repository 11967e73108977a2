#pragma once
// "Preview Text": shows a text that is about to be imported (a time-function file, a pasted
// joint or member table), lets the user choose its delimiter and decimal character, marks what
// will be read as numbers and hands the split lines back. The splitting is the core's one rule
// for text tables (model/text_table_parse.h); this window only chooses its inputs and shows it.
//
//   TextPreviewDialog d(TextPreviewDialog::Mode::Joints, clipboardText, messages, parent);
//   connect(&d, &QDialog::accepted, ...);   // then d.table(), d.replaceExisting()
//   d.open();

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/text_table_parse.h"
#include "model/time_function_text.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vamora::ui {

class NumberEdit;
class TextPreviewView;

class TextPreviewDialog : public QDialog {
    Q_OBJECT
public:
    /// Who opened the preview: the time-function "Open" of the dynamic loads, or the "Paste"
    /// of the joint or member table. They differ only in the default delimiter and the options.
    enum class Mode { TimeFunction, Joints, Members };

    TextPreviewDialog(Mode mode, const QString& text, Messages& messages, QWidget* parent);

    Mode mode() const { return mode_; }

    QRadioButton *rbSpace, *rbTab, *rbOther;
    QLineEdit* edtOther;    // the "Other" delimiter, one character
    QLineEdit* edtDecChar;  // "Decimal Point Character", one character
    // Time-function mode only (nullptr otherwise).
    QRadioButton *rbTimeValue = nullptr, *rbEqualInterval = nullptr;
    NumberEdit* edtInterval = nullptr;
    // Joint and member modes only (nullptr otherwise).
    QRadioButton *rbAdd = nullptr, *rbReplace = nullptr;
    QLabel* help = nullptr;
    TextPreviewView* view;
    QPushButton *btnImport, *btnCancel;

    /// The text's lines, trimmed of leading and trailing blanks.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The split lines (dText), the first data line (StartFromLine) and the decimal character
    /// (DecChar); no lines at all while either entry does not hold exactly one character.
    const TextTable& table() const { return table_; }
    int startFromLine() const { return table_.StartFromLine; }
    char decimalChar() const { return table_.DecChar; }
    /// The delimiter as chosen: " ", "\t" or the "Other" entry (may be empty or longer).
    std::string delimiter() const;

    /// Time-function mode: the layout chosen and the interval typed (nullopt when not a number).
    TimeFunctionLayout layout() const;
    std::optional<double> interval() const;
    /// Time-function mode: the points the chosen options read from the text.
    TimeFunctionImport timeFunction() const;

    /// Joint and member modes: "Replace existing ..." chosen.
    bool replaceExisting() const;

public slots:
    /// "Import ": with values at equal intervals the interval must be a number greater than
    /// zero ("Input value for Interval" otherwise, and the window stays open).
    void accept() override;

private:
    void reparse();

    Mode mode_;
    Messages& messages_;
    std::vector<std::string> lines_;
    TextTable table_;
};

}  // namespace vamora::ui
