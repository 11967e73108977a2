#pragma once
// Numbers in the cells of the structure tables: shown in the user's decimal separator without
// an exponent (the tables read back only digits, a sign and one separator).

#include <QString>

namespace vamora::ui {

/// `value` with at most `decimals` decimals, trailing zeros dropped, in the locale's separator.
QString CellNumber(double value, int decimals = 6);

}  // namespace vamora::ui
