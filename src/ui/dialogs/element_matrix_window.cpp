/*
 * Shows a member's 6×6 local stiffness matrix, or its six-entry equivalent load vector for one
 * load case, in a read-only table. The two static factories check the indices, compute the numbers
 * with Form_MKe or Form_VektOpt, and report a failure through msg with a nullptr return. Otherwise
 * each factory builds the window through the private constructor and fills every cell through
 * setValue. Headers pairs three quantity names with the member's two joint numbers to label the
 * six columns.
 */
#include "ui/dialogs/element_matrix_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/member_loads.h"
#include "analysis/member_stiffness.h"
#include "model/model.h"
#include "report/number_text.h"
#include "ui/dialogs/dialog_widgets.h"

namespace vamora::ui {

namespace {

// Example: JI = 3, JJ = 7 and names u, v, fi give "u3", "v3", "fi3", "u7", "v7", "fi7", so columns
// 0–2 belong to end JI and 3–5 to end JJ.
QStringList Headers(const TStap& s, const QString (&names)[3]) {
    QStringList h;
    for (int end = 0; end < 2; ++end)
        for (const QString& n : names)
            h << n + QString::number(end == 0 ? s.JI : s.JJ);
    return h;
}

}  // namespace

ElementMatrixWindow::ElementMatrixWindow(const QString& caption, const QStringList& headers,
                                         int rows, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmMKe"));
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);
    // There are always six columns; rows is 6 for the matrix and 1 for the load vector.
    stgMKe = new QTableWidget(rows, 6, this);
    stgMKe->setObjectName(QStringLiteral("stgMKe"));
    stgMKe->setAccessibleName(caption);
    stgMKe->setHorizontalHeaderLabels(headers);
    stgMKe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgMKe->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    stgMKe->horizontalHeader()->setMinimumSectionSize(110);
    column->addWidget(stgMKe);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // Width is 6 * 120 + 60 = 780; height is 290 for the six-row matrix and 130 for the single
    // load row.
    resize(6 * 120 + 60, rows > 1 ? 290 : 130);
}

void ElementMatrixWindow::setValue(int row, int column, double value) {
    auto* item =
        new QTableWidgetItem(QString::fromStdString(FixedText(value, 12, 2, LocaleDecimalChar())));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stgMKe->setItem(row, column, item);
}

ElementMatrixWindow* ElementMatrixWindow::StiffnessMatrix(const TModel& m, int iStap, Messages& msg,
                                                          QWidget* parent) {
    // An out-of-range member gives nullptr with no message, unlike a member for which Form_MKe
    // fails.
    if (iStap < 0 || iStap >= static_cast<int>(m.Konstrukcija.Stap.size())) return nullptr;
    TMatrica66 Ke{};
    const MemberResult r = Form_MKe(m, iStap, Ke);
    if (r != MemberResult::Ok) {
        msg.error(MemberResultText(r, iStap));
        return nullptr;
    }
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    static const QString names[3] = {QStringLiteral("u"), QStringLiteral("v"),
                                     QStringLiteral("fi")};
    auto* w = new ElementMatrixWindow(
        tr("Stiffness Matrix, Member ") + QString::number(iStap) + QStringLiteral(",  [kN-m]"),
        Headers(s, names), 6, parent);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            w->setValue(i, j, Ke[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    return w;
}

ElementMatrixWindow* ElementMatrixWindow::EquivalentLoad(const TModel& m, int iStap, int loadCase,
                                                         Messages& msg, QWidget* parent) {
    if (iStap < 0 || iStap >= static_cast<int>(m.Konstrukcija.Stap.size())) return nullptr;
    // A load case outside SlucajOpterecenja is also refused silently, before any load vector is
    // formed.
    if (loadCase < 0 || loadCase >= static_cast<int>(m.SlucajOpterecenja.size())) return nullptr;
    TVektor6 f{};
    const MemberResult r = Form_VektOpt(m, iStap, loadCase, f, msg);
    if (r != MemberResult::Ok) {
        msg.error(MemberResultText(r, iStap));
        return nullptr;
    }
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    static const QString names[3] = {tr("Axial "), tr("Shear "), tr("Moment ")};
    const QString caseName =
        QString::fromStdString(m.SlucajOpterecenja[static_cast<std::size_t>(loadCase)].Naziv);
    auto* w =
        new ElementMatrixWindow(tr("Equivalent Load,  Member = ") + QString::number(iStap) +
                                    QStringLiteral(",  ") + caseName + QStringLiteral(",  [kN-m]"),
                                Headers(s, names), 1, parent);
    for (int j = 0; j < 6; ++j)
        w->setValue(0, j, f[static_cast<std::size_t>(j)]);
    return w;
}

}  // namespace vamora::ui
