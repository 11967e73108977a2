#pragma once
// Small builders shared by the definition dialogs: named buttons that never act as the default
// (Enter in a field must not press "Define"), zero-filled number fields, the define/assign
// button block and the help page a dialog's Help button opens.

#include <QGridLayout>
#include <QPushButton>
#include <QString>

namespace vamora::ui {

class NumberEdit;

/// A push button with its object name that Enter does not press.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption);

/// A number field holding "0"; `allowMinus` for quantities that may be negative.
NumberEdit* MakeNumberEdit(QWidget* parent, const char* name, bool allowMinus);

/// The three rows of a definition dialog's buttons: Define/Assign, Delete/Delete All, Help/OK.
QGridLayout* DefinitionButtons(QWidget* define, QWidget* assign, QWidget* remove,
                               QWidget* deleteAll, QWidget* help, QWidget* ok);

/// The locale's decimal separator as the one character the number texts take ('.' when the
/// locale's is not a single ASCII character).
char LocaleDecimalChar();

/// Opens the help window of `parent` at the bundled page `page` (e.g. "main1.htm").
void ShowHelpPage(QWidget* parent, const char* page);

}  // namespace vamora::ui
