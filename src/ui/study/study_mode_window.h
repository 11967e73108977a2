#pragma once
// The study window "Study Mode" (TfStudyMode): a student carries out the static analysis of
// the model by hand. Left, the members as tiles; in the middle, the steps of the selected
// member and the global steps with the element matrices and vectors of the last step; right,
// the system stiffness matrix (in full, or as its profile is stored together with a zoomable
// picture of its pattern), the force vector and the displacement vector. The arithmetic is the
// StudySession's; this window only shows it and passes the clicks on.

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "analysis/study_session.h"
#include "draw/view.h"
#include "model/messages.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QWidget;

namespace vamora::ui {

class DofEditDialog;
class ElementTiles;
class MatrixPatternView;
class StudyHelpWindow;
class StudyTableModel;

class StudyModeWindow : public QDialog {
    Q_OBJECT
public:
    /// A study of a copy of `model` (which has passed the static pre-check).
    StudyModeWindow(const TModel& model, Messages& messages, const TCrtez& view, QWidget* parent);
    ~StudyModeWindow() override;

    StudySession& session() { return *session_; }
    /// Whether closing formed the results (every member post-processed).
    bool resultsFormed() const { return resultsFormed_; }

    /// The last balloon hint: its text and the button it pointed at (for tests).
    QString lastHint() const { return lastHint_; }
    QWidget* lastHintTarget() const { return lastHintTarget_; }

    ElementTiles* tiles() const { return tiles_; }
    MatrixPatternView* pattern() const { return pattern_; }
    /// Opens the equation-number dialog (window-modal, no nested loop).
    DofEditDialog* openDofEditor();
    StudyHelpWindow* showHelp();

    void done(int result) override;

private:
    void fitPattern();
    QPushButton* button(const char* name, const QString& caption);
    QWidget* buildMiddle();
    QWidget* buildTabs();
    QTableView* table(StudyTableModel* model, const char* name);

    void select(int member);
    void preStep(int n);
    void postStep(int n);
    void addNodalForces();
    void formFixedDisplacements();
    void solve();
    void reset();
    /// Shows the next step as a hint, when every member is added.
    void suggest();
    void hint(QWidget* at, const QString& text);

    void showMatrix(const TMatrica66& k);
    void showLoads(const TNizVektor6& loads);
    void clearMemos();
    /// Buttons, labels, tiles and the three tables as the session stands.
    void refresh();
    void scrollTablesToMember();

    std::unique_ptr<StudySession> session_;
    Messages& messages_;
    TCrtez view_;
    char sep_;
    bool resultsFormed_ = false, finished_ = false;
    QString lastHint_;
    QWidget* lastHintTarget_ = nullptr;

    ElementTiles* tiles_ = nullptr;
    QLabel *lblSelected_ = nullptr, *lblProcessed_ = nullptr, *lblPostProcessed_ = nullptr;
    QWidget *pnlPre_ = nullptr, *pnlPost_ = nullptr, *pnlPrints_ = nullptr;
    std::array<QPushButton*, 4> btnStep_{}, btnPostStep_{};
    QPushButton *btnAddNodalLoads_ = nullptr, *btnSupportDisplVect_ = nullptr,
                *btnSolveEquations_ = nullptr;
    QPushButton *btnPrintLocalMatrix_ = nullptr, *btnPrintTansformationMatrix_ = nullptr,
                *btnPrintGlobalStiffnessMatrix_ = nullptr, *btnPrintLocalLoad_ = nullptr,
                *btnPrintGlobalLoad_ = nullptr;
    QPushButton *btnEditDof_ = nullptr, *btnReset_ = nullptr, *btnHelp_ = nullptr,
                *btnClose_ = nullptr;
    QPlainTextEdit *memElMatrix_ = nullptr, *memElLoadVector_ = nullptr;
    QLabel *lblElMatrix_ = nullptr, *lblElLoadVector_ = nullptr;
    QTabWidget* pgc_ = nullptr;
    QCheckBox* chkPlotStiffMat_ = nullptr;
    StudyTableModel *matrixModel_ = nullptr, *forceModel_ = nullptr, *displModel_ = nullptr;
    QTableView *redtSysStiffMat_ = nullptr, *redtGlobForceVec_ = nullptr,
               *redtGlobalDisplVect_ = nullptr;
    QWidget* patternPanel_ = nullptr;
    MatrixPatternView* pattern_ = nullptr;
    QScrollArea* patternScroll_ = nullptr;
    QPointer<StudyHelpWindow> help_;
};

}  // namespace vamora::ui
