#pragma once
// The load dialog. In its full mode it defines loads (point, distributed, temperature, support
// settlement) in a load case, assigns them to the members or joints chosen in its lists,
// removes assigned loads and deletes all loads. In its element mode ("Add Load" on the
// drawing) it shows only the definition pages and "Apply Load", which defines a load and
// assigns it at once to the joints or members selected in the drawing. Every change is one
// undo step of the document.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "model/load_form.h"
#include "ui/dialogs/load_sketch_window.h"
#include "ui/window_parts.h"

namespace vamora::ui {

class ElementTargets;
class NumberEdit;

class LoadDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Full, OnJoints, OnMembers };

    LoadDialog(WindowParts& parts, Mode mode, QWidget* parent);
    ~LoadDialog() override;

    Mode mode() const { return mode_; }

    // Definition pages (pgcOpterecenje) and the controls every page shares.
    QTabWidget* pages;
    QWidget *pointPage, *distributedPage, *temperaturePage, *settlementPage;  // tab order
    QComboBox* loadCase;                                                      // cboSlucajOpt
    QLineEdit* name;                                                          // edtNazivOpt
    QComboBox *pointDirection, *pointPosition;  // cboPravacKonc, cboPolozajK
    NumberEdit *forceX, *forceY, *moment, *pointA;
    QComboBox *distDirection, *distPosition;  // cboPravacKont, cboPolozaj
    NumberEdit *p1, *p2, *a, *b;
    NumberEdit *to, *dth;
    QCheckBox *checkX, *checkY, *checkFi;  // chkPomX, chkPomY, chkRotfi
    NumberEdit *settleX, *settleY, *settleFi;
    // Targets, defined loads and buttons.
    ElementTargets* targets;
    QListWidget* defined;  // lstDefOpterecenja
    QPushButton *define, *deleteAll, *assign, *remove, *help, *ok, *hint;

    /// The values of every page as they stand (a field without a number reads 0).
    LoadForm form() const;
    /// Makes a definition page the active one (the page change proposes its name).
    void showPage(LoadPage page);

    /// "&Define": the load of the active page, when its checks pass; true when defined.
    bool defineLoad();
    /// "&Assign" of the current defined load to the selected members or joints.
    bool assignLoad();
    /// "&Delete" of the selected assigned loads from the selected elements.
    bool removeLoads();
    /// "D&elete All !".
    bool deleteAllLoads();
    /// "Apply Load" of the element mode; closes the dialog with OK when `close` and applied.
    bool applyLoad(bool close);
    /// Key Q: p2 takes p1's text and the distributed position becomes "On member".
    void copyP1ToP2();
    /// "Hint": the load sketch (made once, then shown again).
    LoadSketchWindow* openSketch();
    LoadSketchWindow* sketch() const { return sketch_; }
    /// The lists from the model, keeping what is selected and current.
    void refill();
    /// Shows load `index` in the fields; a point load read from a joint's list reads as
    /// acting in global axes at the joint.
    void showLoad(int index, bool fromJointList);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildPages();
    void buildFullModeParts();
    void enterElementMode();
    void setForm(const LoadForm& f);
    void positionChanged();
    void updateSketch();
    void refreshAssigned();
    bool handleKey(int key);
    int jedinice() const;

    WindowParts& parts_;
    Mode mode_;
    QPointer<LoadSketchWindow> sketch_;
};

}  // namespace vamora::ui
