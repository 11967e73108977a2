/*
 * Dialog for editing the session's equation numbers. On the left, a NumberedStructure drawing
 * reads the numbering from the StudySession on every paint; on the right, a text table from
 * DofTableText holds one line per joint. Apply hands the whole text to
 * StudySession::setEquationNumbers, which reports problems through Messages. On success the table
 * is rewritten from the session, the drawing is repainted and applied is emitted. The editor and
 * Apply are enabled only if dofEditEnabled was true when the dialog was built.
 */
#include "ui/study/dof_edit_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/study_session.h"
#include "draw/draw_structure.h"
#include "report/study_text.h"

namespace vamora::ui {

namespace {

/// The structure with joint and member numbers and the equation numbers at the joints.
class NumberedStructure : public QWidget {
public:
    // Holds a reference to the session, which must outlive the widget, and its own copy of the
    // view, so the settings below leave the caller's view untouched.
    NumberedStructure(const StudySession& session, const TCrtez& view, QWidget* parent)
        : QWidget(parent), session_(session), view_(view) {
        setObjectName(QStringLiteral("pbStructure"));
        setAccessibleName(QObject::tr("Structure with its equation numbers"));
        setMinimumSize(420, 360);
        // Joint numbers, joints, member numbers and equation numbers; no grid, the structure.
        view_.Mreza = false;
        view_.crtPrikaz = 624;
        view_.IndexCrteza = icKonstr;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Triples are built only when the matrix has exactly three rows, with joint j taking
        // ID[0][j], ID[1][j] and ID[2][j]. Otherwise an empty list is passed.
        const TIDMatrica& ID = session_.equationNumbers();
        std::vector<std::array<int, 3>> dofs;
        if (ID.size() == 3)
            for (std::size_t j = 0; j < ID[0].size(); ++j)
                dofs.push_back({ID[0][j], ID[1][j], ID[2][j]});
        // The drawing fills the whole widget, and the dofs pointer stays valid for the whole
        // DrawStructure call.
        DrawParams params;
        params.W = width();
        params.H = height();
        params.dofNumbers = &dofs;
        // The study window cleared the selection of the session's model.
        DrawStructure(p, session_.model(), view_, params);
    }

private:
    const StudySession& session_;
    TCrtez view_;
};

}  // namespace

DofEditDialog::DofEditDialog(StudySession& session, Messages& messages, const TCrtez& view,
                             QWidget* parent)
    : QDialog(parent), session_(session), messages_(messages) {
    setObjectName(QStringLiteral("TfEditDOFs"));
    setWindowTitle(tr("Edit connectivity array"));
    // The drawing gets stretch 1, so widening the dialog widens the drawing while the column keeps
    // its width.
    auto* row = new QHBoxLayout(this);
    drawing_ = new NumberedStructure(session, view, this);
    row->addWidget(drawing_, 1);

    auto* column = new QVBoxLayout;
    auto* memoLabel = new QLabel(tr("Joint, DOF x, DOF y, DOF rotation:"), this);
    memDOFs_ = new QPlainTextEdit(this);
    memDOFs_->setObjectName(QStringLiteral("memDOFs"));
    memDOFs_->setAccessibleName(tr("Equation numbers of the joints"));
    memDOFs_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The table starts from the session's current numbering.
    memDOFs_->setPlainText(QString::fromStdString(DofTableText(session.equationNumbers())));
    memDOFs_->setMinimumWidth(220);
    memoLabel->setBuddy(memDOFs_);
    auto* free = new QLabel(QString::fromStdString(FreeRangeLabel(session)), this);
    free->setObjectName(QStringLiteral("lblFree"));
    auto* fixed = new QLabel(QString::fromStdString(FixedRangeLabel(session)), this);
    fixed->setObjectName(QStringLiteral("lblFixed"));
    auto* note = new QLabel(QString::fromLatin1(kDofEditNote), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    btnApply_ = new QPushButton(tr("Apply"), this);
    btnApply_->setObjectName(QStringLiteral("btnApply"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    column->addWidget(memoLabel);
    column->addWidget(memDOFs_, 1);
    column->addWidget(free);
    column->addWidget(fixed);
    column->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnApply_);
    buttons->addWidget(close);
    column->addLayout(buttons);
    row->addLayout(column);

    // Checked only once, here; the enabled states are not updated if the session changes
    // afterwards.
    const bool editable = session.dofEditEnabled();
    memDOFs_->setReadOnly(!editable);
    memDOFs_->setEnabled(editable);
    btnApply_->setEnabled(editable);
    connect(btnApply_, &QPushButton::clicked, this, &DofEditDialog::apply);
    // Close only accepts the dialog, so edits in the table that were never applied are not passed
    // to the session.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 560);
}

// On a rejected table the editor keeps the typed text for correction, and nothing is repainted or
// emitted.
bool DofEditDialog::apply() {
    if (!session_.setEquationNumbers(memDOFs_->toPlainText().toStdString(), messages_))
        return false;
    // After acceptance the table is rewritten from the session, so it shows the numbering in the
    // session's own layout.
    memDOFs_->setPlainText(QString::fromStdString(DofTableText(session_.equationNumbers())));
    drawing_->update();
    emit applied();
    return true;
}

}  // namespace vamora::ui
