#pragma once
// The masses dialog: point masses are defined by name, Mx, My and the rotational inertia,
// assigned to the selected joints, removed from them, or all deleted. Masses sit on joints
// only: the "Distributed" and "Member" tabs stay hidden and the pages cannot be changed. Every
// change is one undo step of the document.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "model/mass_form.h"
#include "ui/window_parts.h"

namespace vamora::ui {

class ElementTargets;
class NumberEdit;

class MassDialog : public QDialog {
    Q_OBJECT
public:
    MassDialog(WindowParts& parts, QWidget* parent);

    QTabWidget* pages;  // pgcOpterecenje: "Point" (tbsKoncentrisano), "Distributed" hidden
    QLineEdit* name;    // edtNazivOpt
    NumberEdit *massX, *massY, *inertia, *positionA;  // edtSilaX, edtSilaY, edtMomenatM, edtaSile
    QComboBox *direction, *position;                  // cboPravac, cboPolozajK (disabled)
    ElementTargets* targets;                          // "Member" hidden, "Node" shown
    QListWidget* defined;                             // lstDefMase
    QPushButton *define, *assign, *remove, *deleteAll, *ok, *help;

    MassForm form() const;
    /// Shows mass `index`; from an assigned list, a = 0 and "Absolute".
    void showMass(int index, bool fromAssignedList);
    bool defineMass();
    bool assignMass();
    bool removeMasses();
    bool deleteAllMasses();
    /// The lists from the model, keeping what is selected and current.
    void refill();

    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    void refreshAssigned();
    void keepPage(QTabWidget* tabs, QWidget* page);

    WindowParts& parts_;
};

}  // namespace vamora::ui
