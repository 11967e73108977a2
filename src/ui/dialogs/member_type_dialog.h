#pragma once
// "Cross Sections": the member types. A type is defined, changed or deleted on a working copy of
// the type list; OK takes the copy back as one undo step, Cancel leaves the project alone.
// "Calculate ..." fills the area and the moment of inertia from the section calculator.

#include <QDialog>

#include "model/member_types.h"
#include "model/model.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vamora::ui {

class NumberEdit;
class ProjectDocument;
class SectionCalculatorDialog;

class MemberTypeDialog : public QDialog {
    Q_OBJECT
public:
    MemberTypeDialog(ProjectDocument& document, QWidget* parent);

    QListWidget* lstTipovi;
    QLineEdit* edtNaziv;
    QTabWidget* pages;  // "General Section", "RC Section"
    NumberEdit *edtE, *edtAlpha, *edtA, *edtI;
    // The reinforced-concrete page (dimensions in cm), offered when the project has such a type.
    QComboBox *cboPropisi, *cboOblik, *cboSim;
    NumberEdit *edtB, *edtB0, *edtH, *edtH0, *edtD1, *edtD2, *edtZastSloj;
    QSpinBox *spnBeton, *spnCelik;  // positions in the concrete and steel lists
    QPushButton *btnDefinisi, *btnPromijeni, *btnIzbrisi, *btnCalc, *btnOK, *btnCancel;

    /// The working copy (types and the members' type indices).
    const TModel& working() const { return work_; }

    void define();
    void change();
    void remove();
    /// Opens the section calculator; its result goes into the area and inertia fields.
    SectionCalculatorDialog* openCalculator();
    /// Writes a calculator result (m2, m4) into the fields in display units.
    void takeSection(double A, double I);
    void accept() override;

private:
    void fillList(int select);
    void showType(int iTip);
    bool readFields(GeneralSectionInput& out);
    bool readRC(RCSectionInput& out);
    bool rcPage() const;

    ProjectDocument& document_;
    TModel work_;
};

}  // namespace vamora::ui
