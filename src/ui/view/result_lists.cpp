/*
 * Builds the four toolbar combo boxes and keeps them in step with the project document and the
 * shared view in WindowParts. The fill methods rebuild a list through setSilent with its signals
 * blocked. The connected slots write the user's choice into parts_.view, update display-only state
 * through the document's changeDisplayState and repaint. resultChanged maps the result list's
 * entry to either the dynamic table or a Kombinacija index, then recomputes the result scales.
 * updateColours compares the shown picture with the available results to colour each list.
 */
#include "ui/view/result_lists.h"

#include <QLocale>
#include <QSignalBlocker>
#include <cmath>

#include "model/units.h"
#include "report/modal_dynamic_text.h"

#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"

namespace vamora::ui {

namespace {

QComboBox* MakeList(QWidget* parent, const char* name, int width, const QString& hint) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(width);
    box->setEditable(false);
    box->setToolTip(hint);
    box->setStatusTip(hint);
    box->setAccessibleName(hint.trimmed());
    // With click focus only, tabbing does not move into the lists. The accessible name drops the
    // trailing space the hint texts carry.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

void SetBase(QComboBox* box, bool matters) {
    QPalette p = box->palette();
    // The base and button colours are set together, white when the list matters and silver
    // otherwise.
    const QColor c = matters ? QColor(Qt::white) : QColor(192, 192, 192);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    box->setPalette(p);
}

}  // namespace

ResultLists::ResultLists(WindowParts& parts, QWidget* parent) : QObject(parent), parts_(parts) {
    cboLoadCase_ = MakeList(parent, "cboLoadCase", 90, tr("Draw Load Case: "));
    cboKomb_ = MakeList(parent, "cboKomb", 107, tr("Draw Results For Load Combinations: "));
    cboMod_ = MakeList(parent, "cboMod", 148, tr("Draw Mode No.:"));
    cboTimeStep_ = MakeList(parent, "cboTimeStep", 68, tr("Time "));
    pnlTime_ = new QLabel(tr("Time: "), parent);
    pnlTime_->setObjectName(QStringLiteral("pnlTime"));
    pnlTime_->setBuddy(cboTimeStep_);

    connect(cboLoadCase_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 is sent when a list is cleared or empty and is ignored in every slot.
        if (i < 0) return;
        parts_.view->SlucajOpt = i;
        parts_.repaint();
    });
    connect(cboKomb_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) resultChanged();
    });
    connect(cboMod_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        parts_.view->Mode = i;
        // A new mode recomputes only the mode-shape scale before the repaint.
        parts_.document->changeDisplayState([this](TModel& m) { ModeScale(m, *parts_.view); });
        parts_.repaint();
    });
    connect(cboTimeStep_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Without dynamic results the only entry is the placeholder "0.00", and choosing it does
        // nothing.
        if (i < 0 || !parts_.document->model().Sistem.ProracunatDinSistem) return;
        parts_.view->TimeStep = i;
        parts_.document->changeDisplayState(
            [this, i](TModel& m) { DynamicStepPoints(m, i, parts_.document->messages()); });
        resultChanged();
    });
}

void ResultLists::setSilent(QComboBox* box, const QStringList& items, int index, bool enabled) {
    // Blocking signals keeps refills from running the slots, so each caller runs any follow-up
    // itself.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(index);
    box->setEnabled(enabled);
}

void ResultLists::fillLoadCases() {
    const TModel& m = parts_.document->model();
    QStringList names;
    for (const auto& c : m.SlucajOpterecenja)
        names << QString::fromStdString(c.Naziv);
    int& shown = parts_.view->SlucajOpt;
    // shown refers to the view's field, so an out-of-range case is reset to 0 in the view too.
    if (shown < 0 || shown >= names.size()) shown = 0;
    // An empty case list gets index -1.
    setSilent(cboLoadCase_, names, names.isEmpty() ? -1 : shown, true);
}

void ResultLists::fillResultList(bool first) {
    const TModel& m = parts_.document->model();
    QStringList items;
    if (m.Sistem.ProracunatSistem) {
        for (const auto& c : m.SlucajOpterecenja)
            items << QString::fromStdString(c.Naziv);
        for (const auto& c : m.KombOpterecenja)
            items << QString::fromStdString(c.Naziv);
    }
    // DYNAMIC comes after the cases and combinations, so selecting the last entry picks it when
    // dynamic results exist.
    if (m.Sistem.ProracunatDinSistem) items << QStringLiteral("DYNAMIC");
    const bool any = !items.isEmpty();
    // The placeholder is shown in a disabled list.
    if (!any) items << QStringLiteral("RES EMPTY");
    setSilent(cboKomb_, items, first ? 0 : static_cast<int>(items.size()) - 1, any);
    // This call is explicit because setSilent blocked the index signal.
    resultChanged();
}

void ResultLists::fillModeList() {
    const TModel& m = parts_.document->model();
    QStringList items;
    const bool modal = m.Sistem.ProracunatModalSistem && m.ModalResults;
    if (modal) {
        // The texts of the result tables and copies: "MODE1 T1= 0.123456".
        const QString point = QLocale().decimalPoint();
        // The locale's decimal point is used when it is a single character, otherwise '.'. A
        // non-Latin-1 point converts to 0 and is also replaced by '.' below.
        const char sep = point.size() == 1 ? point.at(0).toLatin1() : '.';
        const int count = static_cast<int>(m.ModalResults->VALUES.size());
        for (int i = 0; i < count; ++i)
            items << QString::fromStdString(ModeListItem(m, i, sep ? sep : '.'));
    }
    if (items.isEmpty()) items << QStringLiteral("MODE1");
    setSilent(cboMod_, items, 0, modal);
    // The view's mode is reset to match the selected first entry.
    parts_.view->Mode = 0;
}

void ResultLists::fillTimeList() {
    const TModel& m = parts_.document->model();
    QStringList items;
    const bool dyn = m.Sistem.ProracunatDinSistem;
    if (dyn)
        for (int k = 0; k <= m.Sistem.BrTimeStep; ++k)
            items << QString::number(k * m.Sistem.TimeStep, 'f', 2);
    else
        items << QStringLiteral("0.00");
    setSilent(cboTimeStep_, items, 0, dyn);
    pnlTime_->setEnabled(dyn);
    parts_.view->TimeStep = 0;
}

bool ResultLists::dynamicShown() const {
    // The dynamic entry is recognised by its text, not by its position.
    return cboKomb_->currentText() == QLatin1String("DYNAMIC");
}

void ResultLists::resultChanged() {
    TCrtez& v = *parts_.view;
    if (dynamicShown()) {
        v.DinamickeTacke = true;
        v.Kombinacija = 0;
    } else {
        v.DinamickeTacke = false;
        // The index is clamped to 0 so that an empty list never leaves -1 in the view. Case
        // entries come before combinations, so the index counts both.
        v.Kombinacija = std::max(0, cboKomb_->currentIndex());
    }
    parts_.document->changeDisplayState([&v](TModel& m) { ResultScales(m, v); });
    parts_.repaint();
}

void ResultLists::updateColours() {
    const TModel& m = parts_.document->model();
    const TCrtez& v = *parts_.view;
    const bool results = m.Sistem.ProracunatSistem || m.Sistem.ProracunatDinSistem;
    // Every picture other than icKonstr and icMod counts as a result picture.
    const bool resultPicture = v.IndexCrteza != icKonstr && v.IndexCrteza != icMod;
    SetBase(cboKomb_, resultPicture && results);
    SetBase(cboLoadCase_, v.IndexCrteza == icKonstr && (v.crtPrikaz & kShowLoads));
    // The time list matters only when dynamic results are both shown and computed.
    SetBase(cboTimeStep_, dynamicShown() && resultPicture && m.Sistem.ProracunatDinSistem);
    SetBase(cboMod_, v.IndexCrteza == icMod);
}

}  // namespace vamora::ui
