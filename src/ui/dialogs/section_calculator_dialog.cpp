/*
 * Lets the user pick one of five section shapes and a unit, type up to six dimensions, and get the
 * area and second moment of area. Choosing a row in the shape list calls shapeChosen, which
 * relabels or hides the six inputs from the caption and hint tables and redraws the picture.
 * Preview only redraws the picture. Compute passes the shape, inputs and unit to
 * SectionPropertiesOf and either reports an error or stores PovrsinaA and MomenatI and accepts.
 * SectionPicture checks the same inputs, falls back to a fixed sketch when they are impossible,
 * and paints the outline scaled to fit.
 */
#include "ui/dialogs/section_calculator_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/messages.h"
#include "ui/dialogs/number_edit.h"

namespace vamora::ui {

namespace {

// Captions of the inputs by shape; an empty caption hides the input.
const char* const kCaptions[5][6] = {
    {"b= ", "d= ", "", "", "", ""},
    {"b= ", "d= ", "bo= ", "do= ", "", ""},
    {"b1= ", "t1= ", "b2= ", "t2= ", "d= ", "br= "},
    {"b= ", "d= ", "t1= ", "t2= ", "br= ", ""},
    {"D= ", "", "", "", "", ""},
};
// Tooltips and accessible names, indexed [shape][input] like kCaptions; the empty entries belong
// to hidden inputs.
const char* const kHints[5][6] = {
    {"width", "depth", "", "", "", ""},
    {"flange width", "total depth", "web width", "flange thickness", "", ""},
    {"top flange width", "top flange thickness", "bottom flange width", "bottom flange thickness",
     "total depth", "web thickness"},
    {"width", "total depth", "top flange thickness", "bottom flange thickness",
     "thickness of one web", ""},
    {"diameter", "", "", "", "", ""},
};
// Dimensions of the sketch of each shape while the typed ones are impossible.
const SectionInputs kSketch[5] = {{30, 50, 0, 0, 0, 0},
                                  {60, 50, 20, 12, 0, 0},
                                  {40, 8, 40, 8, 60, 6},
                                  {40, 60, 8, 8, 6, 0},
                                  {50, 0, 0, 0, 0, 0}};

}  // namespace

SectionCalculatorDialog::SectionCalculatorDialog(Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("TfrmCalcSec"));
    setWindowTitle(tr("Calculation of Cross Section Properties"));
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    lstPresjek = new QListWidget(this);
    lstPresjek->setObjectName(QStringLiteral("lstPresjek"));
    lstPresjek->setAccessibleName(tr("Shape"));
    // The item order must follow SectionShape, because shape() casts the row directly and uses it
    // as the row index of kCaptions, kHints and kSketch.
    lstPresjek->addItems(
        {tr("Rectangular"), tr("T Cross Section"), tr("I Cross Section"), tr("Box"), tr("Round")});
    lstPresjek->setMaximumWidth(150);
    left->addWidget(lstPresjek);
    cboJedinice = new QComboBox(this);
    cboJedinice->setObjectName(QStringLiteral("cboJedinice"));
    cboJedinice->setAccessibleName(tr("Units"));
    cboJedinice->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")});
    // The combo index is cast straight to SectionUnit in compute, so mm, cm and m must stay in
    // that enum's order; cm is the default.
    cboJedinice->setCurrentIndex(1);
    left->addWidget(cboJedinice);
    row->addLayout(left);

    auto* middle = new QGridLayout;
    // Label and edit k share grid row k, and each label is the buddy of its edit, so the caption's
    // mnemonic focuses that edit.
    for (int k = 0; k < 6; ++k) {
        lbl[static_cast<std::size_t>(k)] = new QLabel(this);
        edt[static_cast<std::size_t>(k)] = new NumberEdit(this);
        edt[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("edt%1").arg(k + 1));
        lbl[static_cast<std::size_t>(k)]->setBuddy(edt[static_cast<std::size_t>(k)]);
        middle->addWidget(lbl[static_cast<std::size_t>(k)], k, 0);
        middle->addWidget(edt[static_cast<std::size_t>(k)], k, 1);
    }
    // The stretch in row 6 takes up the spare height, so the visible inputs stay packed at the top
    // when some rows are hidden.
    middle->setRowStretch(6, 1);
    row->addLayout(middle);

    auto* right = new QVBoxLayout;
    picture = new SectionPicture(this);
    picture->setObjectName(QStringLiteral("imgPresjek"));
    right->addWidget(picture, 1);
    auto* buttons = new QDialogButtonBox(this);
    btnCompute = buttons->addButton(tr("&Compute and Close"), QDialogButtonBox::AcceptRole);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));
    btnCompute->setDefault(true);
    btnPreview = buttons->addButton(tr("Preview"), QDialogButtonBox::ActionRole);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    right->addWidget(buttons);
    row->addLayout(right, 1);

    connect(btnCompute, &QPushButton::clicked, this, &SectionCalculatorDialog::compute);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Preview validates nothing and stores nothing; it only repaints with the current inputs.
    connect(btnPreview, &QPushButton::clicked, this, [this] { picture->show(shape(), inputs()); });
    connect(lstPresjek, &QListWidget::currentRowChanged, this,
            &SectionCalculatorDialog::shapeChosen);
    lstPresjek->setCurrentRow(0);
    // The explicit call sets the captions and picture whether or not setCurrentRow emitted
    // currentRowChanged.
    shapeChosen();
    resize(620, 300);
}

SectionShape SectionCalculatorDialog::shape() const {
    // Clamping maps -1 (no current row) to Rectangular and keeps the index inside the five table
    // rows.
    return static_cast<SectionShape>(std::clamp(lstPresjek->currentRow(), 0, 4));
}

SectionInputs SectionCalculatorDialog::inputs() const {
    SectionInputs in{};
    // Hidden edits are read too and keep any text typed for an earlier shape; empty or non-numeric
    // text becomes 0.
    for (std::size_t k = 0; k < 6; ++k)
        in[k] = edt[k]->value().value_or(0.0);
    return in;
}

void SectionCalculatorDialog::shapeChosen() {
    const int s = static_cast<int>(shape());
    for (std::size_t k = 0; k < 6; ++k) {
        // An empty caption hides both label and edit; for example, Round shows only "D= ".
        const QString caption = QString::fromLatin1(kCaptions[s][k]);
        lbl[k]->setText(caption);
        lbl[k]->setVisible(!caption.isEmpty());
        edt[k]->setVisible(!caption.isEmpty());
        edt[k]->setToolTip(tr(kHints[s][k]));
        // The accessible name joins the trimmed caption and the hint, for example "b=" and "width"
        // give "b= width".
        edt[k]->setAccessibleName(caption.trimmed() + QLatin1Char(' ') + tr(kHints[s][k]));
    }
    picture->show(shape(), inputs());
}

// A missing result shows the error and leaves the dialog open with its inputs; on success the
// fields are written before accept(), so the caller can read them once exec returns Accepted.
void SectionCalculatorDialog::compute() {
    const auto p = SectionPropertiesOf(shape(), inputs(),
                                       static_cast<SectionUnit>(cboJedinice->currentIndex()));
    if (!p) {
        messages_.error("Geometry error!");
        return;
    }
    PovrsinaA = p->A;
    MomenatI = p->I;
    accept();
}

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 180);
    setAccessibleName(tr("Picture of the section"));
}

void SectionPicture::show(SectionShape shape, const SectionInputs& in) {
    shape_ = shape;
    // Metres are used only to ask whether the geometry is possible; the drawing itself has no unit
    // because paintEvent scales it to fit.
    const bool possible = SectionPropertiesOf(shape, in, SectionUnit::m).has_value();
    // Impossible inputs draw the shape's sketch instead; for example, an empty Rectangular form
    // draws a 30 by 50 outline.
    in_ = possible ? in : kSketch[static_cast<int>(shape)];
    update();
}

void SectionPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const SectionInputs& v = in_;
    // Outline in section units, y down from the top edge; then scaled into the widget.
    QPainterPath path;
    double width = 0, depth = 0;
    switch (shape_) {
        case SectionShape::Rectangular:
            width = v[0];
            depth = v[1];
            path.addRect(QRectF(0, 0, width, depth));
            break;
        case SectionShape::T: {
            width = v[0];
            depth = v[1];
            // The web is centred under the flange; with the T sketch (60 wide, web 20), x0 = (60 -
            // 20) / 2 = 20.
            const double web = v[2], flange = v[3], x0 = (width - web) / 2;
            path.addRect(QRectF(0, 0, width, flange));
            path.addRect(QRectF(x0, flange, web, depth - flange));
            break;
        }
        case SectionShape::I: {
            width = std::max(v[0], v[2]);
            depth = v[4];
            path.addRect(QRectF((width - v[0]) / 2, 0, v[0], v[1]));
            path.addRect(QRectF((width - v[2]) / 2, depth - v[3], v[2], v[3]));
            path.addRect(QRectF((width - v[5]) / 2, v[1], v[5], depth - v[1] - v[3]));
            break;
        }
        case SectionShape::Box: {
            width = v[0];
            depth = v[1];
            path.addRect(QRectF(0, 0, width, depth));
            QPainterPath hole;
            // The hole is inset by the web thickness v[4] on both sides, by v[2] at the top and by
            // v[3] at the bottom; the box sketch (40 by 60) gives a 28 by 44 hole at (6, 8).
            hole.addRect(QRectF(v[4], v[2], width - 2 * v[4], depth - v[2] - v[3]));
            path = path.subtracted(hole);
            break;
        }
        case SectionShape::Round:
            width = depth = v[0];
            path.addEllipse(QRectF(0, 0, width, depth));
            break;
    }
    // Written as !(x > 0) so that NaN also leaves only the white background.
    if (!(width > 0) || !(depth > 0)) return;
    // This keeps a 10 px margin on every side, and the smaller ratio keeps the whole outline
    // inside; for example, a 200 by 180 widget and a 30 by 50 outline give min(6, 3.2) = 3.2.
    const double scale = std::min((this->width() - 20) / width, (height() - 20) / depth);
    // Centres the scaled outline; with the numbers above it moves by (200 - 96) / 2 = 52 and (180
    // - 160) / 2 = 10.
    p.translate((this->width() - width * scale) / 2, (height() - depth * scale) / 2);
    p.scale(scale, scale);
    // The pen width is divided by the scale so the line stays 1.5 px wide after scaling.
    p.setPen(QPen(Qt::black, 1.5 / scale));
    p.setBrush(QColor(200, 200, 200));
    // simplified() merges the separately added rectangles into one outline, so the seams between
    // flanges and web are not stroked.
    p.drawPath(path.simplified());
}

}  // namespace vamora::ui
