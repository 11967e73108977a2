#pragma once
// A field for a decimal number: digits, backspace and one decimal separator. A typed "," or
// "." becomes the locale's separator; a second separator is refused with a beep.

#include <QLineEdit>
#include <optional>

namespace vamora::ui {

class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr, bool allowMinus = false);
    /// The value, or nullopt when the text is not a number.
    std::optional<double> value() const;
    void setValue(double v, int decimals);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool allowMinus_;
};

}  // namespace vamora::ui
