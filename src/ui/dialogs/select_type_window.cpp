/*
 * Shows a frameless tool window that lists the model's member types and holds a foldable panel of
 * end-release boxes. fillTypes refills the list at start and on every modelChanged, but only when
 * the names differ. typeChosen is emitted only when the user activates an entry; typeIndex,
 * showType and releaseByte let the caller read or show values without that signal. The last
 * position is read from the settings store in the constructor and written back in the destructor.
 * Mouse presses and moves on the window and on its labels drag it.
 */
#include "ui/dialogs/select_type_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/entities.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {
// Settings keys for the window's last screen position.
constexpr const char* kLeft = "SelectTipLeft";
constexpr const char* kTop = "SelectTipTop";
}  // namespace

SelectTypeWindow::SelectTypeWindow(ProjectDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      document_(document),
      settings_(document.settings()) {
    setObjectName(QStringLiteral("TfrmSelectTip"));
    setWindowTitle(tr("Type"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);

    auto* head = new QHBoxLayout;
    auto* title = new QLabel(tr("Type"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    btnFold = new QToolButton(this);
    btnFold->setObjectName(QStringLiteral("btnFold"));
    btnFold->setAutoRaise(true);
    btnFold->setToolTip(tr("Show or hide the end releases"));
    btnFold->setAccessibleName(tr("End releases"));
    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoRaise(true);
    btnClose->setText(QStringLiteral("\u00d7"));
    btnClose->setToolTip(tr("Close"));
    btnClose->setAccessibleName(tr("Close"));
    head->addWidget(title, 1);
    head->addWidget(btnFold);
    head->addWidget(btnClose);
    column->addLayout(head);

    cboTip = new QComboBox(this);
    cboTip->setObjectName(QStringLiteral("cboTip"));
    cboTip->setAccessibleName(tr("Member type"));
    cboTip->setMinimumWidth(150);
    column->addWidget(cboTip);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlReleases"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 0);
    auto* heading = new QLabel(tr("End Releases"), panel);
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    grid->addWidget(heading, 0, 0, 1, 3);
    releases = MakeReleaseBoxes(panel, grid, 1, tr("Joint I"), tr("Joint J"), 0);
    column->addWidget(panel);

    connect(btnFold, &QToolButton::clicked, this, [this] { setFolded(!folded_); });
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);
    // activated, not currentIndexChanged: only a choice of the user retypes the selection.
    connect(cboTip, &QComboBox::activated, this, &SelectTypeWindow::typeChosen);
    connect(&document_, &ProjectDocument::modelChanged, this, &SelectTypeWindow::fillTypes);

    // Dragging by the labels and the margins moves the window.
    for (QLabel* l : findChildren<QLabel*>())
        l->installEventFilter(this);
    fillTypes();
    // setCurrentIndex does not emit activated, so this first selection retypes nothing.
    if (cboTip->count() > 0) cboTip->setCurrentIndex(0);
    setFolded(true);

    const auto left = settings_.readInt(kLeft), top = settings_.readInt(kTop);
    // A position is restored only when both coordinates are stored; otherwise the window opens 60,
    // 90 px from the parent's top-left corner, or where Qt places it when there is no parent.
    if (left && top) {
        move(*left, *top);
    } else if (parent) {
        move(parent->mapToGlobal(QPoint(60, 90)));
    }
}

// Writes through settings_ and does not use document_, whose lifetime the header comment covers.
SelectTypeWindow::~SelectTypeWindow() {
    settings_.writeInt(kLeft, x());
    settings_.writeInt(kTop, y());
}

void SelectTypeWindow::fillTypes() {
    const auto& types = document_.model().TipStapa;
    const int keep = cboTip->currentIndex();
    QStringList names;
    for (const TTipStapa& t : types)
        names << QString::fromStdString(t.NazivTipa);
    // Leaving an identical list alone keeps the user's current index and avoids a needless clear.
    bool same = names.size() == cboTip->count();
    for (int i = 0; same && i < names.size(); ++i)
        same = cboTip->itemText(i) == names[i];
    if (same) return;
    cboTip->clear();
    cboTip->addItems(names);
    // The previous index is kept if it is still in range, otherwise 0, or -1 for an empty list;
    // for example, with index 2 of three types and one type deleted, the index becomes 0. None of
    // these calls emits activated.
    cboTip->setCurrentIndex(keep >= 0 && keep < names.size() ? keep : names.isEmpty() ? -1 : 0);
}

int SelectTypeWindow::typeIndex() const {
    // An empty list (index -1) reads as 0.
    return std::max(cboTip->currentIndex(), 0);
}

void SelectTypeWindow::showType(int iTip) {
    // Out-of-range indices are ignored; setCurrentIndex does not emit activated, so no member is
    // retyped.
    if (iTip >= 0 && iTip < cboTip->count()) cboTip->setCurrentIndex(iTip);
}

std::uint8_t SelectTypeWindow::releaseByte() const {
    return releases.mask();
}

void SelectTypeWindow::setFolded(bool folded) {
    folded_ = folded;
    // The panel is looked up by the object name set in the constructor.
    if (QWidget* panel = findChild<QWidget*>(QStringLiteral("pnlReleases")))
        panel->setVisible(!folded);
    btnFold->setText(folded ? QStringLiteral("\u25bc") : QStringLiteral("\u25b2"));
    // adjustSize shrinks or grows the window to fit the folded or unfolded contents.
    adjustSize();
}

void SelectTypeWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // Stores the cursor's offset from the window's top-left in global coordinates; each move
        // keeps that offset.
        dragOffset_ = event->globalPosition().toPoint() - pos();
    }
}

void SelectTypeWindow::mouseMoveEvent(QMouseEvent* event) {
    // A move that arrives without the left button ends the drag.
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset_);
    else
        dragging_ = false;
}

// Mouse presses and moves from the filtered labels go to the window's own handlers. These use
// global positions, so the label's local coordinates do not matter. Returning true keeps the
// labels from handling the events themselves.
bool SelectTypeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(e);
        else
            mouseMoveEvent(e);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vamora::ui
