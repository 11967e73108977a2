/*
 * Edits the view's construction grid. The fields show the stored values converted to display
 * length units. accept() converts them back, checks them and only then writes them into the view
 * and repaints the window.
 */
#include "ui/dialogs/grid_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "model/units.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

GridDialog::GridDialog(WindowParts& parts, QWidget* parent) : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("TfrmMreza"));
    setWindowTitle(tr("Define Grid"));
    auto* form = new QFormLayout(this);
    // Stored lengths are multiplied by fL for display and divided by it on OK. Only the two origin
    // fields accept a minus sign.
    const double fL = LengthUnitFactor(parts_.document->model().Sistem.Jedinice);
    const TCrtez& v = *parts_.view;
    auto field = [&](const char* name, const QString& label, double value, bool minus) {
        auto* e = new NumberEdit(this, minus);
        e->setObjectName(QString::fromLatin1(name));
        // Values are shown with two decimals.
        e->setValue(value * fL, 2);
        form->addRow(label, e);
        return e;
    };
    width = field("edtSirina", tr("System Width  "), v.SirinaMreze, false);
    height = field("edtVisina", tr("System Height  "), v.VisinaMreze, false);
    spacingX = field("edtRasterX", tr("Grid Spacing X  "), v.RasterX, false);
    spacingY = field("edtRasterY", tr("Grid Spacing Y  "), v.RasterY, false);
    originX = field("edtKoordPocX", tr("X= "), v.KoordPocX, true);
    originY = field("edtKoordPocY", tr("Y= "), v.KoordPocY, true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &GridDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GridDialog::reject);
}

void GridDialog::accept() {
    const double fL = LengthUnitFactor(parts_.document->model().Sistem.Jedinice);
    // An empty or unreadable field falls back to 10 for a size, 1 for a spacing and 0 for an
    // origin. These defaults are in display units, since the division comes after.
    const double w = width->value().value_or(10) / fL;
    const double h = height->value().value_or(10) / fL;
    const double rx = spacingX->value().value_or(1) / fL;
    const double ry = spacingY->value().value_or(1) / fL;
    const double x0 = originX->value().value_or(0) / fL;
    const double y0 = originY->value().value_or(0) / fL;
    Messages& msg = parts_.document->messages();
    // The checks are negated comparisons, so a NaN field also fails and nothing is stored.
    if (!(w > 0) || !(h > 0) || !(rx > 0) || !(ry > 0)) {
        msg.warning("The grid's width, height and spacing must be greater than zero.");
        return;
    }
    // Both values are divided by the same factor, so the ratio is the same in any unit. Example: a
    // width of 10 with spacing 0.001 gives 10000 points, which is refused. A spacing of 0.005
    // gives exactly 2000, which passes.
    if (w / rx > kMaxPointsPerSide || h / ry > kMaxPointsPerSide) {
        msg.warning(
            "The grid spacing is too fine for the grid's size: at most 2000 grid points "
            "along a side.");
        return;
    }
    TCrtez& v = *parts_.view;
    v.SirinaMreze = w;
    v.VisinaMreze = h;
    v.RasterX = rx;
    v.RasterY = ry;
    v.KoordPocX = x0;
    v.KoordPocY = y0;
    parts_.repaint();
    QDialog::accept();
}

}  // namespace vamora::ui
