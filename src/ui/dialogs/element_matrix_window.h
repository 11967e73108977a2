#pragma once
// The member's local stiffness matrix (without releases) or its equivalent load vector of one
// load case, as a grid of numbers with two decimals.

#include <QDialog>

class QTableWidget;

namespace vamora {
struct TModel;
class Messages;
}  // namespace vamora

namespace vamora::ui {

class ElementMatrixWindow : public QDialog {
    Q_OBJECT
public:
    QTableWidget* stgMKe;

    /// "Stiffness Matrix, Member n,  [kN-m]"; nullptr (after an error message when the member
    /// cannot form one) for an invalid member.
    static ElementMatrixWindow* StiffnessMatrix(const TModel& m, int iStap, Messages& msg,
                                                QWidget* parent);
    /// "Equivalent Load,  Member = n,  <case>,  [kN-m]" of load case `loadCase`.
    static ElementMatrixWindow* EquivalentLoad(const TModel& m, int iStap, int loadCase,
                                               Messages& msg, QWidget* parent);

private:
    ElementMatrixWindow(const QString& caption, const QStringList& headers, int rows,
                        QWidget* parent);
    void setValue(int row, int column, double value);
};

}  // namespace vamora::ui
