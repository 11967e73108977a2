/*
 * Restricts a line edit to typing a decimal number and reads its text back as a double. The key
 * filter lets digits through, turns a typed "," or "." into the locale's separator unless one is
 * already present, allows a leading minus only when the field was made with allowMinus, beeps at
 * any other printable character, and passes editing keys and Ctrl or Alt shortcuts on to
 * QLineEdit.
 */
#include "ui/dialogs/number_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

namespace vamora::ui {

NumberEdit::NumberEdit(QWidget* parent, bool allowMinus)
    : QLineEdit(parent), allowMinus_(allowMinus) {}

// Parses with the current locale first and falls back to the C locale, so a point-separated number
// is still accepted when the locale's own parse fails.
std::optional<double> NumberEdit::value() const {
    bool ok = false;
    const double v = QLocale().toDouble(text(), &ok);
    if (ok) return v;
    const double c = QLocale::c().toDouble(text(), &ok);
    if (ok) return c;
    return std::nullopt;
}

// Written in the current locale, so value() reads it back with its first parse.
void NumberEdit::setValue(double v, int decimals) {
    setText(QLocale().toString(v, 'f', decimals));
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    // Keys with no single character, such as arrows, and Ctrl or Alt shortcuts, such as copy and
    // paste, bypass the filter.
    if (t.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QLineEdit::keyPressEvent(event);  // editing and navigation keys
        return;
    }
    const QChar c = t.at(0);
    if (c.isDigit()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString sep = QLocale().decimalPoint();
    // The check ignores the selected text, because the inserted separator replaces it: with "1,5"
    // fully selected, a typed "." leaves an empty remainder and is accepted.
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        QString without = text();
        without.remove(selectionStart() >= 0 ? selectionStart() : 0,
                       selectionStart() >= 0 ? selectedText().size() : 0);
        if (without.contains(sep)) {
            QApplication::beep();
            return;
        }
        insert(sep);
        return;
    }
    // A minus is kept only at the very start and only when the rest does not already begin with
    // one; otherwise it falls through to the beep below.
    if (allowMinus_ && c == QLatin1Char('-')) {
        // Typed over a selection (a field entered with Tab), the minus replaces it.
        const int at = hasSelectedText() ? selectionStart() : cursorPosition();
        QString rest = text();
        if (hasSelectedText()) rest.remove(selectionStart(), selectedText().size());
        if (at == 0 && !rest.startsWith(QLatin1Char('-'))) {
            QLineEdit::keyPressEvent(event);
            return;
        }
    }
    // Non-printing keys such as Backspace and Enter are still passed on below.
    if (c.isPrint()) {
        QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace vamora::ui
