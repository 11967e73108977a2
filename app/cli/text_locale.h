#pragma once
// The decimal separator of the result texts: the one of the locale the program runs in, as in
// the program's windows.

#include <QLocale>

namespace vamora::cli {

/// The locale's decimal separator; '.' when it is not a single ASCII character.
inline char LocaleDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 128) return static_cast<char>(point[0].unicode());
    return '.';
}

}  // namespace vamora::cli
