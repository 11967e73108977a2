/*
 * Edits the drawing settings held in the view of WindowParts and the document's points per member,
 * on two tabs. The Show tab is a check list built from kShowItems and turned back into the
 * crtPrikaz bitmask on OK. On the Diagram Settings tab, each row picks one of three stacked
 * editors. Colours are stored and repainted when chosen, and numbers when Change is clicked, so
 * Cancel leaves them in place. A chosen font waits for Apply or OK, and the show bits wait for OK.
 */
#include "ui/dialogs/settings_dialog.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "draw/draw_structure.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// The check list of the "Show" page: caption and bit, in the order of the page.
struct ShowItem {
    const char* caption;
    std::uint32_t bit;
};
// Array index equals the row in showList_; accept relies on this to map checked rows back to bits.
constexpr ShowItem kShowItems[] = {
    {"Joint  (J)", kShowJoints},
    {"Joint Number", kShowJointNumbers},
    {"Member Number", kShowMemberNumbers},
    {"Member Type  (P)", kShowMemberTypes},
    {"Load  (L)", kShowLoads},
    {"Numerical Values  (N)", kShowValues},
    {"Masses", kShowMasses},
    {"Local coord. system  (C)", kShowLocalAxes},
};

// The enumerator values are the row numbers of diagramList_'s items, in the order they are added.
enum DiagramItem { kFont, kTension, kCompression, kZoomRatio, kJointRadius, kPoints };

}  // namespace

const std::array<QColor, 19>& SettingsDialog::Swatches() {
    // Built once on first call; swatch i is combo item i, and itemSelected finds a stored colour's
    // item by value.
    static const std::array<QColor, 19> swatches = {
        QColor(166, 202, 240), QColor(128, 0, 0),    QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128),  QColor(0, 128, 128), QColor(128, 128, 128),
        QColor(192, 192, 192), QColor(255, 0, 0),    QColor(255, 153, 0), QColor(0, 255, 0),
        QColor(255, 255, 0),   QColor(0, 0, 255),    QColor(255, 0, 255), QColor(0, 255, 255),
        QColor(255, 255, 255), QColor(28, 142, 255), QColor(217, 217, 0)};
    return swatches;
}

SettingsDialog::SettingsDialog(WindowParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("TfrmSkaliranje"));
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pgcSettings"));
    layout->addWidget(pages_);

    showList_ = new QListWidget(pages_);
    showList_->setObjectName(QStringLiteral("lstShow"));
    showList_->setAccessibleName(tr("Show"));
    for (const ShowItem& item : kShowItems) {
        auto* w = new QListWidgetItem(tr(item.caption), showList_);
        w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
        // Each box starts from the view's current bitmask.
        w->setCheckState((parts_.view->crtPrikaz & item.bit) ? Qt::Checked : Qt::Unchecked);
    }
    pages_->addTab(showList_, tr(" Show "));

    auto* diagram = new QWidget(pages_);
    auto* row = new QHBoxLayout(diagram);
    diagramList_ = new QListWidget(diagram);
    diagramList_->setObjectName(QStringLiteral("lstDiagramSettings"));
    diagramList_->setAccessibleName(tr("Diagram Settings"));
    diagramList_->addItems({tr("Font"), tr("Colour of Axial Tension Forces"),
                            tr("Colour of Axial Compression Forces"), tr("Zoom Ratio"),
                            tr("Joint Radius (pixel)"), tr("Number of Points on Member")});
    row->addWidget(diagramList_);
    editors_ = new QStackedWidget(diagram);
    row->addWidget(editors_);

    // The stacked pages are font button 0, colours 1 and number page 2; itemSelected switches by
    // these indices.
    font_ = new QPushButton(tr("Font..."), editors_);
    font_->setObjectName(QStringLiteral("btnFont"));
    editors_->addWidget(font_);

    colours_ = new QComboBox(editors_);
    colours_->setObjectName(QStringLiteral("cboColour"));
    colours_->setAccessibleName(tr("Colour"));
    for (const QColor& c : Swatches()) {
        QPixmap swatch(32, 14);
        swatch.fill(c);
        // The item text is the colour's #rrggbb name.
        colours_->addItem(QIcon(swatch), c.name());
    }
    editors_->addWidget(colours_);

    auto* numberPage = new QWidget(editors_);
    auto* numberRow = new QHBoxLayout(numberPage);
    number_ = new NumberEdit(numberPage);
    number_->setObjectName(QStringLiteral("edtNumber"));
    number_->setAccessibleName(tr("Value"));
    change_ = new QPushButton(tr("Change"), numberPage);
    change_->setObjectName(QStringLiteral("btnChange"));
    numberRow->addWidget(number_);
    numberRow->addWidget(change_);
    editors_->addWidget(numberPage);
    pages_->addTab(diagram, tr(" Diagram Settings "));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    // Apply only applies a chosen font; the show bits are read only on OK.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &SettingsDialog::applyFont);
    connect(diagramList_, &QListWidget::currentRowChanged, this, &SettingsDialog::itemSelected);
    connect(change_, &QPushButton::clicked, this, &SettingsDialog::changeValue);
    connect(font_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The font dialog opens on the current drawing font; a chosen font is only remembered
        // here, and cancelling keeps any earlier choice.
        const QFont f = QFontDialog::getFont(&ok, DrawingFont(*parts_.view), this);
        if (ok) {
            chosenFont_ = f;
            fontChosen_ = true;
        }
    });
    // activated comes only from the user, so showing a stored colour in itemSelected writes
    // nothing back; the swatch goes to tension or compression by the current row.
    connect(colours_, &QComboBox::activated, this, [this](int i) {
        if (i < 0) return;
        const int item = diagramList_->currentRow();
        if (item == kTension) parts_.view->BojaPoz = Swatches()[i];
        if (item == kCompression) parts_.view->BojaNeg = Swatches()[i];
        parts_.repaint();
    });
    // Starting on a colour row emits currentRowChanged and opens the colour page.
    diagramList_->setCurrentRow(kTension);
}

void SettingsDialog::itemSelected(int row) {
    const TCrtez& v = *parts_.view;
    if (row == kFont) {
        editors_->setCurrentIndex(0);
    } else if (row == kTension || row == kCompression) {
        editors_->setCurrentIndex(1);
        const QColor c = row == kTension ? v.BojaPoz : v.BojaNeg;
        const auto& s = Swatches();
        const auto it = std::find(s.begin(), s.end(), c);
        // A stored colour that is not a swatch shows the first swatch without changing the stored
        // colour.
        colours_->setCurrentIndex(it == s.end() ? 0 : static_cast<int>(it - s.begin()));
    } else {
        editors_->setCurrentIndex(2);
        const double value = row == kZoomRatio     ? v.procSkaliranja
                             : row == kJointRadius ? v.r_cvora
                                                   : parts_.document->model().Sistem.BrTacNaSt;
        // The zoom ratio is shown with one decimal and the other numbers as integers.
        number_->setValue(value, row == kZoomRatio ? 1 : 0);
    }
}

// Each value is clamped before it is stored; for example, a joint radius of 3.6 rounds to 4, a
// zoom ratio of 60 becomes 50, 25 points become 20, and empty text reads 0 and becomes the
// minimum. Font and colour rows return without a repaint.
void SettingsDialog::changeValue() {
    const double v = number_->value().value_or(0);
    switch (diagramList_->currentRow()) {
        case kZoomRatio:
            parts_.view->procSkaliranja = std::clamp(v, 5.0, 50.0);
            break;
        case kJointRadius:
            parts_.view->r_cvora = static_cast<int>(std::clamp(std::round(v), 2.0, 10.0));
            break;
        case kPoints:
            parts_.document->setPointsPerMember(
                static_cast<int>(std::clamp(std::round(v), 4.0, 20.0)));
            break;
        default:
            return;
    }
    // Rereading shows the clamped value rather than the typed one.
    itemSelected(diagramList_->currentRow());  // show the value as stored
    parts_.repaint();
}

void SettingsDialog::applyFont() {
    if (!fontChosen_) return;
    TCrtez& v = *parts_.view;
    v.FontFamily = chosenFont_.family().toStdString();
    // The pixel size is taken only when the font has one; a font given in points reports no
    // positive pixel size, and the stored size stays.
    if (chosenFont_.pixelSize() > 0) v.FontPixelSize = chosenFont_.pixelSize();
    v.FontBold = chosenFont_.bold();
    v.FontItalic = chosenFont_.italic();
    parts_.repaint();
}

void SettingsDialog::accept() {
    std::uint32_t bits = 0;
    for (int i = 0; i < showList_->count(); ++i)
        if (showList_->item(i)->checkState() == Qt::Checked) bits |= kShowItems[i].bit;
    parts_.view->crtPrikaz = bits;  // the degree-of-freedom bit is not on the page: cleared
    applyFont();
    QDialog::accept();
}

}  // namespace vamora::ui
