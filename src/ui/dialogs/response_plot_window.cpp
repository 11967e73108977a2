/*
 * Builds the window that plots one response series of the time history, together with its plot
 * widget and its window of numerical values. Choosing Joint or Member refills the number list;
 * choosing a number relabels and enables the six component buttons; both paths, and a change of
 * component, end in refreshSeries. refreshSeries takes the values from ResponseSeries, pairs each
 * with the time k × TimeStep, hands both to ResponsePlotWidget and fills the four extreme labels.
 * series_ is the state shared with showNumericalValues, which formats exactly the series last
 * plotted.
 */
#include "ui/dialogs/response_plot_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "draw/function_plot.h"
#include "report/number_text.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

ResponsePlotWidget::ResponsePlotWidget(QWidget* parent) : FunctionPlotWidget(parent) {
    setMinimumSize(300, 200);
    setObjectName(QStringLiteral("PaintBox1"));
}

// The separator is stored before setFunction, so every overlay drawn for the new series formats
// its numbers with it.
void ResponsePlotWidget::setSeries(std::vector<double> time, std::vector<double> value,
                                   char decimalSeparator) {
    separator_ = decimalSeparator;
    setFunction(std::move(time), std::move(value));
}

// Draws grey labels over the inherited plot: the value 0, and the largest and smallest values only
// when they are nonzero, so a series with vmax = 0 gets a single "0" label rather than two at the
// same height. Each value label sits just right of the axis line, raised by half the ascent so it
// is centred on its height; empty geometry draws nothing.
void ResponsePlotWidget::drawOverlay(QPainter& p, const FunctionPlotGeometry& g) {
    if (g.empty) return;
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(192, 192, 192));
    const QFontMetrics fm(font);
    const auto valueLabel = [&](double v) {
        // Zero is written as a plain "0" instead of going through the exponent form.
        const QString s = v == 0 ? QStringLiteral("0")
                                 : QString::fromStdString(ExponentText(v, 4, 2, separator_));
        p.drawText(g.axis.x1() + 4, g.yOf(v) + fm.ascent() / 2, s);
    };
    valueLabel(0);
    if (g.vmax != 0) valueLabel(g.vmax);
    if (g.vmin != 0) valueLabel(g.vmin);
    const QString end = QString::fromStdString(FixedText(g.tEnd, 15, 2, separator_));
    // The end time is right-aligned on the x of tEnd and placed one line height below the zero
    // line.
    p.drawText(g.xOf(g.tEnd) - fm.horizontalAdvance(end), g.zeroLine.y1() + fm.height(), end);
}

NumericalValuesWindow::NumericalValuesWindow(const QString& text, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmDynamicnumericalValues"));
    setWindowTitle(tr("Numerical Values"));
    auto* column = new QVBoxLayout(this);
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setAccessibleName(tr("Numerical values"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    memo->setFont(fixed);
    // One paragraph per line of the listing.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one trailing newline is dropped: "a\r\nb\r\n" becomes "a\nb", which keeps the memo from
    // ending in an empty paragraph, while "a\n\n" becomes "a\n".
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    memo->setPlainText(lines);
    column->addWidget(memo);
    resize(320, 420);
}

// The layout is a column of controls on the left and the plot on the right, which takes all the
// extra width. The signals are connected only after every widget exists, and the first fill is the
// explicit elementChanged call at the end.
ResponsePlotWindow::ResponsePlotWindow(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TfrmCrtanjeDinFunkcije"));
    setWindowTitle(tr("Plot Response Function"));
    auto* row = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    row->addLayout(side);

    auto* elementBox = new QGroupBox(tr(" Element "), this);
    elementBox->setObjectName(QStringLiteral("rdgElement"));
    auto* elementColumn = new QVBoxLayout(elementBox);
    rdbJoint = new QRadioButton(tr("Joint"), elementBox);
    rdbJoint->setObjectName(QStringLiteral("rdbJoint"));
    rdbMember = new QRadioButton(tr("Member"), elementBox);
    rdbMember->setObjectName(QStringLiteral("rdbMember"));
    elementColumn->addWidget(rdbJoint);
    elementColumn->addWidget(rdbMember);
    // Joint is checked before the toggled connection below exists, so this does not run
    // elementChanged early.
    rdbJoint->setChecked(true);
    side->addWidget(elementBox);

    auto* numberBox = new QGroupBox(tr(" Number "), this);
    cboNumber = new QComboBox(numberBox);
    cboNumber->setObjectName(QStringLiteral("cboNumber"));
    cboNumber->setAccessibleName(tr("Number"));
    (new QVBoxLayout(numberBox))->addWidget(cboNumber);
    side->addWidget(numberBox);

    auto* vectorBox = new QGroupBox(tr(" Vector type "), this);
    vectorBox->setObjectName(QStringLiteral("rdgVector"));
    auto* vectorColumn = new QVBoxLayout(vectorBox);
    vectorGroup_ = new QButtonGroup(this);
    // The ids 0 to 5 in the group are what component() returns; they also index the component
    // names and the enabled checks.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(vectorBox);
        b->setObjectName(QStringLiteral("rdbVector%1").arg(i));
        vectorGroup_->addButton(b, i);
        vectorColumn->addWidget(b);
        rdgVector.push_back(b);
    }
    side->addWidget(vectorBox);

    auto* resultsBox = new QGroupBox(tr(" Results [ kN-m ] "), this);
    auto* results = new QGridLayout(resultsBox);
    lblMax = new QLabel(resultsBox);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    lblMaxTime = new QLabel(resultsBox);
    lblMaxTime->setObjectName(QStringLiteral("lblMaxTime"));
    lblMin = new QLabel(resultsBox);
    lblMin->setObjectName(QStringLiteral("lblMin"));
    lblMinTime = new QLabel(resultsBox);
    lblMinTime->setObjectName(QStringLiteral("lblMinTime"));
    results->addWidget(lblMax, 0, 0);
    results->addWidget(lblMaxTime, 1, 0);
    results->addWidget(lblMin, 2, 0);
    results->addWidget(lblMinTime, 3, 0);
    side->addWidget(resultsBox);

    btnValues = new QPushButton(tr("Get Numerical Values"), this);
    btnValues->setObjectName(QStringLiteral("btnValues"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    side->addWidget(btnValues);
    side->addWidget(btnClose);
    side->addStretch(1);
    // Room for the longest value label ("Min Value: " and a value with six decimals).
    resultsBox->setMinimumWidth(
        resultsBox->fontMetrics().horizontalAdvance(QStringLiteral("Min Value: -000000.000000")) +
        24);

    plot = new ResponsePlotWidget(this);
    row->addWidget(plot, 1);

    // Only Joint's toggle is connected: picking Member unchecks Joint, which fires the same
    // signal, so one handler covers both directions.
    connect(rdbJoint, &QRadioButton::toggled, this, [this] { elementChanged(); });
    connect(cboNumber, &QComboBox::currentIndexChanged, this, [this] {
        refreshComponents();
        refreshSeries();
    });
    // idToggled fires for the button that is unchecked as well as for the one that is checked;
    // acting only on `on` keeps one switch to a single refresh.
    connect(vectorGroup_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) refreshSeries();
    });
    connect(btnValues, &QPushButton::clicked, this, &ResponsePlotWindow::showNumericalValues);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    elementChanged();
    resize(760, 480);
}

ResponseElement ResponsePlotWindow::element() const {
    return rdbMember->isChecked() ? ResponseElement::Member : ResponseElement::Joint;
}

int ResponsePlotWindow::number() const {
    // This is -1 when the list is empty, that is, when the model has no joints or no members.
    return cboNumber->currentIndex();
}

int ResponsePlotWindow::component() const {
    return vectorGroup_->checkedId();
}

void ResponsePlotWindow::elementChanged() {
    const TModel& m = document_.model();
    const bool joint = element() == ResponseElement::Joint;
    // While the list is cleared and refilled its signals are blocked, so the number handler never
    // runs on an intermediate index; this method calls both refreshes itself once the list is
    // complete.
    const QSignalBlocker block(cboNumber);
    cboNumber->clear();
    const std::size_t n = joint ? m.Konstrukcija.Cvor.size() : m.Konstrukcija.Stap.size();
    for (std::size_t i = 0; i < n; ++i)
        cboNumber->addItem(
            (joint ? QStringLiteral("Joint %1") : QStringLiteral("Member %1")).arg(i));
    cboNumber->setCurrentIndex(n > 0 ? 0 : -1);
    refreshComponents();
    refreshSeries();
}

void ResponsePlotWindow::refreshComponents() {
    const TModel& m = document_.model();
    const int index = number();
    // With no number chosen (index -1), the names of element 0 still label the buttons, while the
    // enabled check below turns every button off.
    const auto names = ResponseComponentNames(m, element(), std::max(index, 0));
    // The chosen component stays when it is still there, else the first enabled one.
    const int was = component();
    // An exclusive group does not let the checked button be unchecked, so exclusivity is lifted
    // while all buttons are cleared and one is rechecked.
    vectorGroup_->setExclusive(false);
    for (int i = 0; i < 6; ++i) {
        QRadioButton* b = rdgVector[static_cast<std::size_t>(i)];
        const QSignalBlocker block(b);
        b->setText(QString::fromStdString(names[static_cast<std::size_t>(i)]));
        b->setEnabled(index >= 0 && ResponseComponentEnabled(m, element(), index, i));
        b->setChecked(false);
    }
    int chosen = -1;
    // For example, with was = 4 and button 4 still enabled, component 4 stays. If it became
    // disabled and only 2 and 5 are enabled, the loop picks 2. If none is enabled, nothing is
    // checked, component() returns -1 and refreshSeries plots an empty series.
    if (was >= 0 && rdgVector[static_cast<std::size_t>(was)]->isEnabled()) chosen = was;
    for (int i = 0; i < 6 && chosen < 0; ++i)
        if (rdgVector[static_cast<std::size_t>(i)]->isEnabled()) chosen = i;
    if (chosen >= 0) {
        // The blocker keeps this check from firing idToggled and refreshing the series; every
        // caller refreshes it right after.
        const QSignalBlocker block(rdgVector[static_cast<std::size_t>(chosen)]);
        rdgVector[static_cast<std::size_t>(chosen)]->setChecked(true);
    }
    vectorGroup_->setExclusive(true);
}

void ResponsePlotWindow::refreshSeries() {
    const TModel& m = document_.model();
    const char sep = LocaleDecimalChar();
    const int index = number();
    const int c = component();
    // Without a number or a component the series is empty, which leaves empty geometry in the
    // plot.
    series_ = index >= 0 && c >= 0 ? ResponseSeries(m, element(), index, c) : std::vector<double>{};
    std::vector<double> time(series_.size());
    // The times start at 0: with TimeStep 0.01 and three values they are 0, 0.01 and 0.02.
    for (std::size_t k = 0; k < time.size(); ++k)
        time[k] = static_cast<double>(k) * m.Sistem.TimeStep;
    plot->setSeries(time, series_, sep);
    const ResponseExtremeLabels labels = ResponseExtremes(m, series_, sep);
    lblMax->setText(QString::fromStdString(labels.maxValue));
    lblMaxTime->setText(QString::fromStdString(labels.maxTime));
    lblMin->setText(QString::fromStdString(labels.minValue));
    lblMinTime->setText(QString::fromStdString(labels.minTime));
}

NumericalValuesWindow* ResponsePlotWindow::showNumericalValues() {
    const auto text =
        ResponseValuesText(document_.model(), series_, LocaleDecimalChar(), document_.messages());
    // When ResponseValuesText yields no text, no window opens and nullptr is returned.
    if (!text) return nullptr;
    // values_ is a QPointer and becomes null once a WA_DeleteOnClose window is deleted, so only a
    // values window that is still open gets closed before being replaced.
    if (values_) values_->close();
    values_ = new NumericalValuesWindow(QString::fromStdString(*text), this);
    values_->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once, so the pointer is handed back
    // while it is still visible.
    values_->open();
    return values_;
}

}  // namespace vamora::ui
