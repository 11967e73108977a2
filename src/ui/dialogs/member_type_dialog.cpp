#include "ui/dialogs/member_type_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "model/units.h"
#include "report/number_text.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/section_calculator_dialog.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// 4 significant digits and at least 2 exponent digits: 0.0012 reads 1.200E-03.
QString Exponent(double v) {
    return QString::fromStdString(ExponentText(v, 4, 2, LocaleDecimalChar()));
}

// Two absent sections are equal, and one present with one absent differ; otherwise every listed
// field must match, with the doubles compared by ==.
bool SameSection(const std::optional<TABPresjek>& a, const std::optional<TABPresjek>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->b == b->b && a->b0 == b->b0 && a->h == b->h && a->h0 == b->h0 && a->d1 == b->d1 &&
           a->d2 == b->d2 && a->ZastSloj == b->ZastSloj && a->Propisi == b->Propisi &&
           a->Presjek == b->Presjek && a->Opcije == b->Opcije && a->iB == b->iB && a->iC == b->iC &&
           a->Sim == b->Sim;
}

// Catalogue indices of the positions chosen in the concrete and steel lists, by design code.
int ConcreteIndex(TPropisi code, int position) {
    // Under Eurocode the position is offset by 10, e.g. position 2 gives index 12; under PBAB
    // positions 0 to 9 keep their value and later ones add 9, e.g. position 12 gives 21, so
    // indices 10 to 18 are never produced.
    if (code == prEC) return 10 + position;
    return position <= 9 ? position : position + 9;
}
int SteelIndex(TPropisi code, int position) {
    // Same pattern for steel: Eurocode adds 3 (position 1 gives 4); PBAB keeps 0 to 2 and adds 1
    // above that (position 5 gives 6).
    if (code == prEC) return 3 + position;
    return position <= 2 ? position : position + 1;
}
int ConcretePosition(TPropisi code, int index) {
    // Inverse of ConcreteIndex, clamped so no position goes below the first of its range: PBAB
    // index 21 gives 12, and an index in the skipped range, e.g. 15, gives max(6, 10) = 10;
    // Eurocode index 3 gives 0.
    if (code == prEC) return std::max(index - 10, 0);
    return index <= 9 ? std::max(index, 0) : std::max(index - 9, 10);
}
int SteelPosition(TPropisi code, int index) {
    // Inverse of SteelIndex with the same clamping: PBAB index 6 gives 5, the skipped index 3
    // gives 3, and Eurocode index 1 gives 0.
    if (code == prEC) return std::max(index - 3, 0);
    return index <= 2 ? std::max(index, 0) : std::max(index - 1, 3);
}

// A value for editing: twelve significant digits, the locale's decimal separator and no group
// separators (the field reads what it shows).
QString Editable(double v) {
    // The 'g' format switches to exponent notation for very large or small values; e.g. 0.5 with a
    // decimal comma locale reads 0,5.
    QString t = QString::number(v, 'g', 12);
    t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return t;
}

/// Letters become capitals as they are typed.
class UpperCaseEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        // Only text that changes when capitalised is rewritten: a copy of the event carrying the
        // upper-case text goes to QLineEdit instead, while digits, control keys and capitals take
        // the normal path.
        if (!t.isEmpty() && t != t.toUpper()) {
            QKeyEvent upper(e->type(), e->key(), e->modifiers(), t.toUpper(), e->isAutoRepeat(),
                            static_cast<ushort>(e->count()));
            QLineEdit::keyPressEvent(&upper);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

MemberTypeDialog::MemberTypeDialog(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document), work_(document.model()) {
    setObjectName(QStringLiteral("TfrmTipStapa"));
    setWindowTitle(tr("Cross Sections"));
    const int units = work_.Sistem.Jedinice;
    // The low two bits of the unit setting pick a name of the form force-length, and its two
    // halves build the unit labels, e.g. E in [force/length²].
    const QString u = QString::fromLatin1(kUnitNames[units & 3]);
    const QString force = u.section(QLatin1Char('-'), 0, 0),
                  length = u.section(QLatin1Char('-'), 1, 1);

    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Member Types"), this));
    lstTipovi = new QListWidget(this);
    lstTipovi->setObjectName(QStringLiteral("lstTipovi"));
    lstTipovi->setAccessibleName(tr("Member Types"));
    left->addWidget(lstTipovi);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* nameRow = new QFormLayout;
    edtNaziv = new UpperCaseEdit(this);
    edtNaziv->setObjectName(QStringLiteral("edtNaziv"));
    edtNaziv->setMaxLength(20);
    nameRow->addRow(tr("Name :"), edtNaziv);
    right->addLayout(nameRow);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcTip"));
    auto* general = new QWidget(pages);
    auto* form = new QFormLayout(general);
    auto field = [&](const char* name, const QString& caption, const QString& unit) {
        auto* e = new NumberEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(140);
        auto* line = new QHBoxLayout;
        line->addWidget(e, 1);
        auto* unitLabel = new QLabel(unit, this);
        unitLabel->setMinimumWidth(unitLabel->sizeHint().width() + 4);
        line->addWidget(unitLabel);
        form->addRow(caption, line);
        // The caption without its padding spaces becomes the field's accessible name.
        e->setAccessibleName(caption.trimmed());
        return e;
    };
    edtE = field("edtE", tr("Modulus of Elasticity E = "),
                 QLatin1Char('[') + force + QLatin1Char('/') + length + QStringLiteral("\u00b2]"));
    edtAlpha = field("edtAlpha", tr("Thermal Expansion alpha  = "), QStringLiteral("[1/K]"));
    edtA = field("edtA", tr("Cross Section Area  A= "),
                 QLatin1Char('[') + length + QStringLiteral("\u00b2]"));
    edtI = field("edtI", tr("Moment of Inertia  I= "),
                 QLatin1Char('[') + length + QStringLiteral("\u2074]"));
    btnCalc = new QPushButton(tr("Calculate ..."), this);
    btnCalc->setObjectName(QStringLiteral("btnCalc"));
    form->addRow(QString(), btnCalc);
    pages->addTab(general, tr("General Section"));

    auto* rc = new QWidget(pages);
    auto* rcForm = new QGridLayout(rc);
    auto combo = [rc](const char* name, const QStringList& items) {
        auto* c = new QComboBox(rc);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        return c;
    };
    auto cm = [rc](const char* name) {
        auto* e = new NumberEdit(rc);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(60);
        return e;
    };
    cboPropisi = combo("cboPropisi", {QStringLiteral("PBAB"), QStringLiteral("Eurocode2")});
    cboOblik = combo("cboOblik", {tr("Rectangular"), tr("T Section")});
    cboSim = combo("cboSim", {tr("Simple"), tr("Symetric")});
    edtB = cm("edtB");
    edtB0 = cm("edtB0");
    edtH = cm("edtH");
    edtH0 = cm("edtH0");
    edtD1 = cm("edtD1");
    edtD2 = cm("edtD2");
    edtZastSloj = cm("edtZastSloj");
    spnBeton = new QSpinBox(rc);
    spnBeton->setObjectName(QStringLiteral("spnBeton"));
    spnBeton->setRange(0, 99);
    spnCelik = new QSpinBox(rc);
    spnCelik->setObjectName(QStringLiteral("spnCelik"));
    spnCelik->setRange(0, 99);
    const std::pair<QString, QWidget*> cells[] = {
        {tr("Code"), cboPropisi},           {tr("Shape"), cboOblik},
        {QStringLiteral("b [cm]"), edtB},   {QStringLiteral("b0 [cm]"), edtB0},
        {QStringLiteral("h [cm]"), edtH},   {QStringLiteral("h0 [cm]"), edtH0},
        {QStringLiteral("d1 [cm]"), edtD1}, {QStringLiteral("d2 [cm]"), edtD2},
        {tr("Cover [cm]"), edtZastSloj},    {tr("Reinforcement"), cboSim},
        {tr("Concrete"), spnBeton},         {tr("Steel"), spnCelik}};
    // Cells go two to a grid row, label then field: cell k sits at row k / 2 and columns 2·(k % 2)
    // and one more, e.g. k = 3 (b0) is row 1, columns 2 and 3.
    for (int k = 0; k < 12; ++k) {
        auto* label = new QLabel(cells[k].first, rc);
        label->setBuddy(cells[k].second);
        rcForm->addWidget(label, k / 2, (k % 2) * 2);
        rcForm->addWidget(cells[k].second, k / 2, (k % 2) * 2 + 1);
    }
    // A rectangle is a T whose web is the whole section.
    connect(cboOblik, &QComboBox::currentIndexChanged, this, [this](int shape) {
        edtB0->setEnabled(shape == prTPresjek);
        edtH0->setEnabled(shape == prTPresjek);
    });
    pages->addTab(rc, tr("RC Section"));
    // The RC page is shown only when the model already has at least one RC type, decided once
    // here; without it, rcPage() is false and every define or change uses the general page.
    bool anyRC = false;
    for (const TTipStapa& t : work_.TipStapa)
        anyRC = anyRC || t.Tip == tipAB;
    pages->setTabVisible(1, anyRC);
    right->addWidget(pages);
    auto* buttons = new QGridLayout;
    btnDefinisi = MakeButton(this, "btnDefinisi", tr("&Define"));
    btnPromijeni = MakeButton(this, "btnPromijeni", tr("&Change"));
    btnIzbrisi = MakeButton(this, "btnIzbrisi", tr("&Delete"));
    btnOK = MakeButton(this, "btnOK", tr("&OK"));
    btnCancel = MakeButton(this, "btnCancel", tr("Cancel"));
    buttons->addWidget(btnDefinisi, 0, 0);
    buttons->addWidget(btnPromijeni, 0, 1);
    buttons->addWidget(btnIzbrisi, 0, 2);
    buttons->addWidget(btnOK, 1, 1);
    buttons->addWidget(btnCancel, 1, 2);
    right->addStretch(1);
    right->addLayout(buttons);
    row->addLayout(right, 1);

    connect(btnDefinisi, &QPushButton::clicked, this, &MemberTypeDialog::define);
    connect(btnPromijeni, &QPushButton::clicked, this, &MemberTypeDialog::change);
    connect(btnIzbrisi, &QPushButton::clicked, this, &MemberTypeDialog::remove);
    connect(btnCalc, &QPushButton::clicked, this, [this] { openCalculator(); });
    connect(btnOK, &QPushButton::clicked, this, &MemberTypeDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstTipovi, &QListWidget::currentRowChanged, this, &MemberTypeDialog::showType);
    fillList(0);
    resize(640, 380);
}

void MemberTypeDialog::fillList(int select) {
    // Signals are blocked while the list is rebuilt, so showType runs once, explicitly, for the
    // final row instead of for each intermediate row.
    QSignalBlocker block(lstTipovi);
    lstTipovi->clear();
    for (const TTipStapa& t : work_.TipStapa)
        lstTipovi->addItem(QString::fromStdString(t.NazivTipa));
    // The requested row is capped at the last one; with an empty list the row is -1, nothing is
    // current and showType returns at once.
    lstTipovi->setCurrentRow(std::min(select, lstTipovi->count() - 1));
    showType(lstTipovi->currentRow());
}

void MemberTypeDialog::showType(int iTip) {
    if (iTip < 0 || iTip >= static_cast<int>(work_.TipStapa.size())) return;
    const TTipStapa& t = work_.TipStapa[static_cast<std::size_t>(iTip)];
    const int units = work_.Sistem.Jedinice;
    const double fL = LengthUnitFactor(units), fF = ForceUnitFactor(units);
    edtNaziv->setText(QString::fromStdString(t.NazivTipa));
    // The RC page is filled only for an RC type that has a stored section and only while that page
    // is visible; otherwise the general page is brought forward. The general fields are filled in
    // both cases.
    if (t.Tip == tipAB && t.ABpresjek && pages->isTabVisible(1)) {
        const TABPresjek& p = *t.ABpresjek;
        cboPropisi->setCurrentIndex(p.Propisi == prEC ? 1 : 0);
        cboOblik->setCurrentIndex(p.Presjek == prTPresjek ? 1 : 0);
        edtB0->setEnabled(p.Presjek == prTPresjek);
        edtH0->setEnabled(p.Presjek == prTPresjek);
        cboSim->setCurrentIndex(p.Sim == 1 ? 1 : 0);
        edtB->setText(Editable(p.b));
        edtB0->setText(Editable(p.b0));
        edtH->setText(Editable(p.h));
        edtH0->setText(Editable(p.h0));
        edtD1->setText(Editable(p.d1));
        edtD2->setText(Editable(p.d2));
        edtZastSloj->setText(Editable(p.ZastSloj));
        spnBeton->setValue(ConcretePosition(p.Propisi, p.iB));
        spnCelik->setValue(SteelPosition(p.Propisi, p.iC));
        pages->setCurrentIndex(1);
    } else {
        pages->setCurrentIndex(0);
    }
    edtE->setText(Editable(t.E * fF / (fL * fL)));
    edtAlpha->setText(Editable(t.alpha));
    edtA->setText(Editable(t.A * fL * fL));
    edtI->setText(Editable(t.I * fL * fL * fL * fL));
}

bool MemberTypeDialog::readFields(GeneralSectionInput& in) {
    in.Naziv = edtNaziv->text().toStdString();
    in.E = edtE->value().value_or(0);
    in.alpha = edtAlpha->value().value_or(0);
    in.A = edtA->value().value_or(0);
    in.I = edtI->value().value_or(0);
    // A member of no stiffness or no section cannot be analysed: refused here, where the
    // typing can still be corrected.
    if (!(in.E > 0) || !(in.A > 0) || !(in.I > 0)) {
        document_.messages().warning("E, A and I must be greater than zero!");
        return false;
    }
    return true;
}

bool MemberTypeDialog::rcPage() const {
    return pages->isTabVisible(1) && pages->currentIndex() == 1;
}

bool MemberTypeDialog::readRC(RCSectionInput& in) {
    in.Naziv = edtNaziv->text().toStdString();
    TABPresjek& p = in.presjek;
    p.Propisi = cboPropisi->currentIndex() == 1 ? prEC : prPBAB;
    p.Presjek = cboOblik->currentIndex() == 1 ? prTPresjek : prPravougaoni;
    // Sections built here always get opDimenzioniranje as their option.
    p.Opcije = opDimenzioniranje;
    p.Sim = cboSim->currentIndex() == 1 ? 1 : 0;
    p.b = edtB->value().value_or(0);
    p.h = edtH->value().value_or(0);
    // A rectangle stores b0 = b and h0 = h, so the whole section is its web and the check below
    // passes for it.
    p.b0 = p.Presjek == prTPresjek ? edtB0->value().value_or(0) : p.b;
    p.h0 = p.Presjek == prTPresjek ? edtH0->value().value_or(0) : p.h;
    p.d1 = edtD1->value().value_or(0);
    p.d2 = edtD2->value().value_or(0);
    p.ZastSloj = edtZastSloj->value().value_or(0);
    p.iB = ConcreteIndex(p.Propisi, spnBeton->value());
    p.iC = SteelIndex(p.Propisi, spnCelik->value());
    // A web wider than the flange, or a flange deeper than the section, has no valid area.
    const double dims[] = {p.b, p.h, p.b0, p.h0};
    // For example b = 30 with b0 = 40 fails because the web is wider, and b0 = 0 in a T section
    // fails the positive test.
    bool ok = p.b0 <= p.b && p.h0 <= p.h;
    for (double d : dims)
        ok = ok && std::isfinite(d) && d > 0;
    if (!ok) document_.messages().warning("Geometry error!");
    return ok;
}

void MemberTypeDialog::define() {
    if (rcPage()) {
        RCSectionInput rc;
        if (!readRC(rc)) return;
        // A negative index from DefineRCType leaves the list as it was, with no message here.
        const int i = DefineRCType(work_, rc);
        if (i >= 0) fillList(i);
        return;
    }
    GeneralSectionInput in;
    if (!readFields(in)) return;
    const int i = DefineGeneralType(work_, in);
    // readFields has already refused non-positive values, so a negative index here is reported as
    // a non-finite value.
    if (i < 0) {
        document_.messages().error("A, I or E is not a finite number!");
        return;
    }
    fillList(i);
}

void MemberTypeDialog::change() {
    if (rcPage()) {
        RCSectionInput rc;
        const int i = lstTipovi->currentRow();
        // readRC runs first, so a geometry error stops before ChangeRCType; the helper reports its
        // own refusals through the messages.
        if (readRC(rc) && ChangeRCType(work_, i, rc, document_.messages())) fillList(i);
        return;
    }
    GeneralSectionInput in;
    if (!readFields(in)) return;
    const int i = lstTipovi->currentRow();
    if (ChangeGeneralType(work_, i, in, document_.messages())) fillList(i);
}

void MemberTypeDialog::remove() {
    const int i = lstTipovi->currentRow();
    // After a deletion the row above becomes current, or row 0 when the first row was deleted.
    if (DeleteMemberType(work_, i, document_.messages())) fillList(std::max(i - 1, 0));
}

SectionCalculatorDialog* MemberTypeDialog::openCalculator() {
    auto* calc = new SectionCalculatorDialog(document_.messages(), this);
    calc->setAttribute(Qt::WA_DeleteOnClose);
    connect(calc, &QDialog::accepted, this,
            [this, calc] { takeSection(calc->PovrsinaA, calc->MomenatI); });
    calc->open();
    return calc;
}

void MemberTypeDialog::takeSection(double A, double I) {
    const double f = LengthUnitFactor(work_.Sistem.Jedinice);
    // Calculator results are scaled by the length factor the same way showType scales stored
    // values, then written in exponent form.
    edtA->setText(Exponent(A * f * f));
    edtI->setText(Exponent(I * f * f * f * f));
}

void MemberTypeDialog::accept() {
    const TModel& now = document_.model();
    const auto& stapNow = now.Konstrukcija.Stap;
    const auto& stapWork = work_.Konstrukcija.Stap;
    // Results go stale only when a member's type or a type some member uses changed.
    bool analysed = stapNow.size() != stapWork.size();
    for (std::size_t i = 0; !analysed && i < stapNow.size(); ++i) {
        const int a = stapNow[i].BrTipaStapa, b = stapWork[i].BrTipaStapa;
        if (a < 0 || b < 0 || a >= static_cast<int>(now.TipStapa.size()) ||
            b >= static_cast<int>(work_.TipStapa.size())) {
            analysed = true;
            break;
        }
        const TTipStapa& x = now.TipStapa[static_cast<std::size_t>(a)];
        const TTipStapa& y = work_.TipStapa[static_cast<std::size_t>(b)];
        analysed = x.E != y.E || x.A != y.A || x.I != y.I || x.alpha != y.alpha || x.Tip != y.Tip ||
                   !SameSection(x.ABpresjek, y.ABpresjek);
    }
    // changed also covers name-only edits, changes to types no member uses, an added or removed
    // type, and a member moved to an identical type; when none of these occurred the document is
    // not touched.
    bool changed = analysed || now.TipStapa.size() != work_.TipStapa.size();
    for (std::size_t t = 0; !changed && t < now.TipStapa.size(); ++t) {
        const TTipStapa& x = now.TipStapa[t];
        const TTipStapa& y = work_.TipStapa[t];
        changed = x.NazivTipa != y.NazivTipa || x.E != y.E || x.A != y.A || x.I != y.I ||
                  x.alpha != y.alpha || x.Tip != y.Tip || !SameSection(x.ABpresjek, y.ABpresjek);
    }
    for (std::size_t i = 0; !changed && i < stapNow.size(); ++i)
        changed = stapNow[i].BrTipaStapa != stapWork[i].BrTipaStapa;
    if (changed) {
        // work_ is copied before apply, and the lambda refuses when the model's member count no
        // longer matches the copy, so type indices are not written into a different set of
        // members.
        const TModel work = work_;
        // A section change is applied as a structure edit; any other change uses the NoResults
        // kind.
        document_.apply(tr("Cross Sections"), analysed ? EditKind::Structure : EditKind::NoResults,
                        [&work](TModel& m, Messages&) {
                            if (m.Konstrukcija.Stap.size() != work.Konstrukcija.Stap.size())
                                return false;
                            m.TipStapa = work.TipStapa;
                            m.Sistem.BrojTipova = work.Sistem.BrojTipova;
                            for (std::size_t i = 0; i < m.Konstrukcija.Stap.size(); ++i)
                                m.Konstrukcija.Stap[i].BrTipaStapa =
                                    work.Konstrukcija.Stap[i].BrTipaStapa;
                            return true;
                        });
    }
    // The dialog closes whether nothing changed, the edit was applied, or apply refused it.
    QDialog::accept();
}

}  // namespace vamora::ui
