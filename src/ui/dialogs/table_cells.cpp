/*
 * Prints a cell number in fixed notation, drops trailing fractional zeros and a bare point, and
 * uses the locale's decimal separator.
 */
#include "ui/dialogs/table_cells.h"

#include <QLocale>

namespace vamora::ui {

QString CellNumber(double value, int decimals) {
    QString s = QString::number(value, 'f', decimals);
    // Zeros are trimmed only after a point, so 100 with 0 decimals keeps its zeros.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A tiny negative such as -0.0000001 at 6 decimals prints -0.000000, trims to -0 and is shown
    // as 0.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace vamora::ui
