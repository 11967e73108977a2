/*
 * Shows one joint's displacements and the caption of the shown result in a small dialog placed at
 * the mouse. DisplacementText reads either the dynamic time-step series or the static combination
 * series, as the view selects, and formats the three values. The constructor puts that line and
 * the given result text above an OK button. It then sizes the window and keeps it inside the
 * screen's work area.
 */
#include "ui/dialogs/joint_displacement_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "draw/view.h"
#include "model/model.h"
#include "model/units.h"
#include "report/number_text.h"
#include "report/text_common.h"
#include "ui/dialogs/dialog_widgets.h"

namespace vamora::ui {

namespace {

// Formats a value 15 characters wide with 6 decimals, using the locale's decimal separator.
QString Fixed6(double v) {
    return QString::fromStdString(FixedText(v, 15, 6, LocaleDecimalChar()));
}

}  // namespace

QString JointDisplacementWindow::DisplacementText(const TModel& m, const TCrtez& view, int iCvor) {
    // An out-of-range joint index gives an empty line rather than an error.
    if (iCvor < 0 || iCvor >= static_cast<int>(m.Konstrukcija.Cvor.size())) return {};
    const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(iCvor)];
    const double fL = LengthUnitFactor(m.Sistem.Jedinice);
    const bool dynamic = view.DinamickeTacke;
    // In the dynamic view the index is the time step, otherwise the load combination. The same
    // index reads all three series.
    const int k = dynamic ? view.TimeStep : view.Kombinacija;
    const double u = ValueAt(dynamic ? c.dinU : c.u, k), v = ValueAt(dynamic ? c.dinV : c.v, k),
                 fi = ValueAt(dynamic ? c.dinfi : c.fi, k);
    // Only dX and dY are converted with the length factor; the rotation dfi is shown as stored.
    return QStringLiteral("dX = ") + Fixed6(u * fL) + QStringLiteral("   dY = ") + Fixed6(v * fL) +
           QStringLiteral("   dfi = ") + Fixed6(fi);
}

JointDisplacementWindow::JointDisplacementWindow(const TModel& m, const TCrtez& view, int iCvor,
                                                 const QString& resultText, QPoint globalPos,
                                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmMessagePomaci"));
    setWindowTitle(tr("Displacement of Joint ") + QString::number(iCvor));
    auto* column = new QVBoxLayout(this);
    lblPomaci = new QLabel(DisplacementText(m, view, iCvor), this);
    lblPomaci->setObjectName(QStringLiteral("lblPomaci"));
    lblPomaci->setAlignment(Qt::AlignCenter);
    lblPomaci->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblRezultat = new QLabel(resultText, this);
    lblRezultat->setObjectName(QStringLiteral("lblRezultat"));
    lblRezultat->setAlignment(Qt::AlignCenter);
    column->addWidget(lblPomaci);
    column->addWidget(lblRezultat);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // The window is sized first, so the frame size used for placing it below is already final.
    adjustSize();
    // Top-left corner at the mouse, moved left and up as far as the screen's work area needs.
    QRect g(globalPos, frameGeometry().size());
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    // A position outside every screen falls back to the primary screen. With no screen at all, the
    // window stays at the mouse.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect work = screen->availableGeometry();
        // Example: with a work area from 0 to 1919, a window 300 wide opened at x = 1800 moves to
        // min(1800, 1620) = 1620. The outer max keeps a window wider than the area at its left
        // edge.
        g.moveLeft(std::max(work.left(), std::min(g.left(), work.right() + 1 - g.width())));
        g.moveTop(std::max(work.top(), std::min(g.top(), work.bottom() + 1 - g.height())));
    }
    move(g.topLeft());
}

}  // namespace vamora::ui
