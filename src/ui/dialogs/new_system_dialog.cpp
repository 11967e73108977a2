/*
 * Creates a new project from one of three templates in the list, mapped from the row to
 * TemplateKind by kind(). Choosing a row fills the fields with that template's defaults in display
 * units and shows only the fields it uses. Every field edit redraws a preview by generating the
 * template into a throwaway model. OK first generates the input into a reset copy of the project,
 * then starts a new project and applies the template to it as one edit. Any failure along the way
 * leaves the dialog open.
 */
#include "ui/dialogs/new_system_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "model/model.h"
#include "model/recording_messages.h"
#include "model/units.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"

namespace vamora::ui {

namespace {

// Size of both the preview label and the image drawn into it.
constexpr int kPictureWidth = 260, kPictureHeight = 190;

/// A count typed in a field: a whole number within the integer range.
std::optional<int> Count(const NumberEdit* e) {
    // Rejects non-numbers, fractions and magnitudes beyond int: 3.0 gives 3, while 3.5 and 1e10
    // give nothing. Negative whole numbers pass, and GenerateTemplate judges them.
    const auto v = e->value();
    if (!v || std::floor(*v) != *v || std::fabs(*v) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

NewSystemDialog::NewSystemDialog(WindowParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("TfrmNoviSistem"));
    setWindowTitle(tr("New System"));
    auto* row = new QHBoxLayout(this);

    lstTemplate = new QListWidget(this);
    lstTemplate->setObjectName(QStringLiteral("lstTemplate"));
    lstTemplate->setAccessibleName(tr("Template"));
    lstTemplate->addItems({tr("Continual Beam"), tr("Multi-Storey Frame"), tr("Truss")});
    lstTemplate->setFixedWidth(160);
    row->addWidget(lstTemplate);

    auto* right = new QVBoxLayout;
    imgTemplate = new QLabel(this);
    imgTemplate->setObjectName(QStringLiteral("imgTemplate"));
    imgTemplate->setFixedSize(kPictureWidth, kPictureHeight);
    imgTemplate->setFrameShape(QFrame::StyledPanel);
    imgTemplate->setAccessibleName(tr("Template picture"));
    right->addWidget(imgTemplate);

    auto* form = new QFormLayout;
    // Every field redraws the preview on each text change, so the picture follows typing.
    auto field = [this, form](const char* name, const QString& caption, QLabel** label) {
        auto* e = new NumberEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        auto* l = new QLabel(caption, this);
        l->setBuddy(e);
        form->addRow(l, e);
        if (label) *label = l;
        connect(e, &QLineEdit::textChanged, this, &NewSystemDialog::showPicture);
        return e;
    };
    edtSpanWidth = field("edtSpanWidth", tr("Span Width "), nullptr);
    edtStoreyHeight = field("edtStoreyHeight", tr("Storey Height "), &lblStoreyHeight);
    edtSpans = field("edtSpans", tr("Number of Spans"), nullptr);
    edtStoreys = field("edtStoreys", tr("Number of Storeys "), &lblStoreys);
    right->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    right->addWidget(buttons);
    row->addLayout(right);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewSystemDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewSystemDialog::reject);
    connect(lstTemplate, &QListWidget::currentRowChanged, this, &NewSystemDialog::chooseTemplate);
    // Every field holds a value from the start: OK reads the hidden ones too.
    const TemplateInput frame = DefaultTemplateInput(TemplateKind::MultiStoreyFrame);
    const double fL = LengthUnitFactor(parts_.document->model().Sistem.Jedinice);
    edtStoreyHeight->setValue(frame.StoreyHeight * fL, 2);
    edtStoreys->setText(QString::number(frame.Storeys));
    // The connection is already made, so selecting row 0 goes through chooseTemplate, filling the
    // beam defaults and drawing the first picture.
    lstTemplate->setCurrentRow(0);
}

TemplateKind NewSystemDialog::kind() const {
    // Any row other than 1 or 2, including -1 with nothing selected, means the continuous beam.
    switch (lstTemplate->currentRow()) {
        case 1:
            return TemplateKind::MultiStoreyFrame;
        case 2:
            return TemplateKind::Truss;
        default:
            return TemplateKind::ContinualBeam;
    }
}

void NewSystemDialog::chooseTemplate(int row) {
    // -1 arrives when there is no current row; the fields then keep their values.
    if (row < 0) return;
    const TemplateInput d = DefaultTemplateInput(kind());
    const double fL = LengthUnitFactor(parts_.document->model().Sistem.Jedinice);
    const bool frame = d.Kind == TemplateKind::MultiStoreyFrame;
    const bool beam = d.Kind == TemplateKind::ContinualBeam;
    // The fields keep one value each; only the ones the template uses are shown.
    const QSignalBlocker b1(edtSpanWidth), b2(edtStoreyHeight), b3(edtSpans), b4(edtStoreys);
    edtSpanWidth->setValue(d.SpanWidth * fL, 2);
    // Hidden fields keep what they held: going from frame to beam leaves the frame's storey height
    // in its field.
    if (!beam) edtStoreyHeight->setValue(d.StoreyHeight * fL, 2);
    edtSpans->setText(QString::number(d.Spans));
    if (frame) edtStoreys->setText(QString::number(d.Storeys));
    lblStoreyHeight->setText(d.Kind == TemplateKind::Truss ? tr("Truss Height ")
                                                           : tr("Storey Height "));
    for (QWidget* w :
         {static_cast<QWidget*>(lblStoreyHeight), static_cast<QWidget*>(edtStoreyHeight)})
        w->setVisible(!beam);
    for (QWidget* w : {static_cast<QWidget*>(lblStoreys), static_cast<QWidget*>(edtStoreys)})
        w->setVisible(frame);
    showPicture();
}

// All four fields are read whatever the template, so a hidden field with bad text also makes
// input() fail.
std::optional<TemplateInput> NewSystemDialog::input() const {
    const auto span = edtSpanWidth->value();
    const auto storey = edtStoreyHeight->value();
    const auto spans = Count(edtSpans);
    const auto storeys = Count(edtStoreys);
    if (!span || !storey || !spans || !storeys) return std::nullopt;
    const double fL = LengthUnitFactor(parts_.document->model().Sistem.Jedinice);
    TemplateInput in;
    in.Kind = kind();
    in.Spans = *spans;
    in.Storeys = *storeys;
    // Dividing by the unit factor undoes the display scaling used when the fields were filled.
    in.SpanWidth = *span / fL;
    in.StoreyHeight = *storey / fL;
    return in;
}

void NewSystemDialog::showPicture() {
    // The template drawn as it will be made; an input that makes no structure shows none.
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const auto in = input();
    TModel preview;
    RecordingMessages quiet;
    // When a template has more joints than this, the preview stays blank.
    constexpr int kMostPreviewJoints = 2000;  // a larger template is drawn when it is made
    if (in && GenerateTemplate(preview, *in, quiet) &&
        preview.Konstrukcija.Cvor.size() <= static_cast<std::size_t>(kMostPreviewJoints)) {
        // Drawn at the size of a picture for the clipboard (whose margins suit it), joints and
        // supports without numbers, then made small.
        TCrtez view;
        view.Mreza = false;
        view.crtPrikaz = kShowJoints;
        constexpr int kDrawScale = 3;
        // Rendered at three times the label size, then shrunk with smoothing to fit the label
        // while keeping the aspect ratio.
        picture =
            RenderPicture(preview, view, kPictureWidth * kDrawScale, kPictureHeight * kDrawScale)
                .scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
    }
    imgTemplate->setPixmap(QPixmap::fromImage(picture));
}

void NewSystemDialog::accept() {
    Messages& msg = parts_.document->messages();
    const auto in = input();
    if (!in) {
        // The warning goes through the document's messages; the dialog stays open.
        msg.warning("    Type numbers!            ");
        return;
    }
    const TemplateInput chosen = *in;
    // Tried on an empty project first: a template that cannot be made leaves the project in
    // memory as it is and the dialog open.
    TModel trial = parts_.document->model();
    ResetToDefaultProject(trial);
    // GenerateTemplate reports its own problems to msg. Only the trial copy is touched.
    if (!GenerateTemplate(trial, chosen, msg)) return;
    // When starting the new project is not done, the dialog stays open.
    if (!parts_.document->newProject(false).done()) return;
    // The template is generated again, now on the new project inside apply, as the single undo
    // step "New From Template". A failure here also keeps the dialog open.
    if (!parts_.document->apply(tr("New From Template"), EditKind::Structure,
                                [chosen](TModel& m, Messages& messages) {
                                    return GenerateTemplate(m, chosen, messages);
                                }))
        return;
    QDialog::accept();
}

}  // namespace vamora::ui
