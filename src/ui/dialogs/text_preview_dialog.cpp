/*
 * Builds the import preview window: delimiter and decimal-character choices, a mode box that
 * differs between time-function and joint/member use, a help label, the coloured view, and Import
 * and Cancel. The text is split into trimmed lines once, in the constructor. Every change of
 * delimiter or decimal entry runs ParseTextTable again on those lines and points the view at the
 * new table_. After accepted(), callers read table() and replaceExisting() for joints and members,
 * or timeFunction() for time functions, which parses the lines again with the current options.
 * accept() keeps the window open while an equal-interval interval is missing or not positive.
 */
#include "ui/dialogs/text_preview_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/text_preview_view.h"

namespace vamora::ui {

namespace {

const char* const kJointHelp =
    "Coordinates of joints have to be in two columns, first column representing coordinate X "
    "and second Y. \r\nOptionally you can define reactions in the third column with three "
    "character string, for three DOFs, FFF where F is 1 if there is reaction and zero if its "
    "free DOF.For example: \r\n0 0 110\r\nmeans pinned node at (0,0)\r\nData that program "
    "recognizes as numbers are written in green colour, and only that data will be imported. "
    "\r\nData in red colour will not be imported. ";

const char* const kMemberHelp =
    "End nodes of elements have to be in two columns, first column representing node I and "
    "second node J. \r\nOptionally you can define element type in the third column.\r\n"
    "Optionally you can define element releases in the fourth column with six character string "
    "FFFFFF for six releases:\r\nnode I\r\n1: axial\r\n2: shear\r\n3: moment\r\nnode J\r\n"
    "4: axial\r\n5: shear\r\n6: moment\r\nwhere F is 0 for released connection and F is 1 for "
    "fixed connection. For example: \r\n0 1 0 110110\r\nwould be element with nodes 0 and 1, "
    "type 0, and released moments on both ends.\r\nData that program recognizes as numbers are "
    "written in green colour, and only that data will be imported. \r\nData in red colour will "
    "not be imported. ";

// Radio button carrying `name` as its object name.
QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QLineEdit* OneCharacter(QWidget* parent, const char* name, const QString& text,
                        const QString& accessible) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(4);  // more than one character is allowed to be typed, and then parses nothing
    e->setFixedWidth(40);
    e->setAccessibleName(accessible);
    return e;
}

}  // namespace

TextPreviewDialog::TextPreviewDialog(Mode mode, const QString& text, Messages& messages,
                                     QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      messages_(messages),
      lines_(SplitTrimmedLines(text.toStdString())) {
    setObjectName(QStringLiteral("TfrmPreviewTekst"));
    setWindowTitle(tr("Preview Text"));
    auto* column = new QVBoxLayout(this);

    auto* options = new QHBoxLayout;
    auto* delimiters = new QGroupBox(tr("Delimiter"), this);
    auto* dl = new QHBoxLayout(delimiters);
    rbSpace = Radio(delimiters, "rbSpace", tr("Space"));
    rbTab = Radio(delimiters, "rbTab", tr("Tab"));
    rbOther = Radio(delimiters, "rbOther", tr("Other"));
    // Starts empty, so choosing Other before typing a character gives no lines in the preview.
    edtOther = OneCharacter(delimiters, "edtOther", QString(), tr("Other delimiter"));
    for (QWidget* w : std::initializer_list<QWidget*>{rbSpace, rbTab, rbOther, edtOther})
        dl->addWidget(w);
    options->addWidget(delimiters);

    auto* decimalBox = new QGroupBox(tr("Decimal Point Character"), this);
    auto* decl = new QHBoxLayout(decimalBox);
    edtDecChar =
        OneCharacter(decimalBox, "edtDecChar", QStringLiteral("."), tr("Decimal Point Character"));
    decl->addWidget(edtDecChar);
    options->addWidget(decimalBox);

    auto* modeBox = new QGroupBox(this);
    auto* ml = new QVBoxLayout(modeBox);
    // Time-function mode defaults to values at equal intervals and a space delimiter; joint and
    // member modes default to adding and a tab delimiter.
    if (mode_ == Mode::TimeFunction) {
        modeBox->setTitle(tr(" Values in File are "));
        rbTimeValue = Radio(modeBox, "rbTimeValue", tr("Time and Function Values"));
        rbEqualInterval = Radio(modeBox, "rbEqualInterval", tr("Values at Equal Interval of"));
        edtInterval = new NumberEdit(modeBox);
        edtInterval->setObjectName(QStringLiteral("edtInterval"));
        edtInterval->setAccessibleName(tr("Interval"));
        rbEqualInterval->setChecked(true);
        auto* row = new QHBoxLayout;
        row->addWidget(rbEqualInterval);
        row->addWidget(edtInterval);
        ml->addWidget(rbTimeValue);
        ml->addLayout(row);
        // These defaults are checked before the toggled connections further down exist, so no
        // reparse runs before the view is created; the single reparse() at the end parses the
        // initial choice.
        rbSpace->setChecked(true);
    } else {
        const bool joints = mode_ == Mode::Joints;
        rbAdd = Radio(modeBox, "rbAdd",
                      joints ? tr(" Add to existing joints ") : tr(" Add to existing elements "));
        rbReplace =
            Radio(modeBox, "rbReplace",
                  joints ? tr(" Replace existing joints ") : tr(" Replace existing elements "));
        rbAdd->setChecked(true);
        ml->addWidget(rbAdd);
        ml->addWidget(rbReplace);
        rbTab->setChecked(true);
    }
    options->addWidget(modeBox);
    column->addLayout(options);

    if (mode_ != Mode::TimeFunction) {
        // The help strings use \r\n line ends; removing \r leaves plain \n breaks for the label.
        help = new QLabel(QString::fromLatin1(mode_ == Mode::Joints ? kJointHelp : kMemberHelp)
                              .remove(QLatin1Char('\r')),
                          this);
        help->setObjectName(QStringLiteral("lblHelp"));
        help->setWordWrap(true);
        column->addWidget(help);
    }

    view = new TextPreviewView(this);
    view->setObjectName(QStringLiteral("memo"));
    view->setMinimumSize(560, 300);
    // Stretch factor 1 gives all extra height to the view.
    column->addWidget(view, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnImport = new QPushButton(tr("Import "), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    // Enter triggers Import.
    btnImport->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnImport);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
    // Import goes through the overridden accept(), so its interval check applies.
    connect(btnImport, &QPushButton::clicked, this, &TextPreviewDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TextPreviewDialog::reject);

    // Switching radios emits toggled(false) on the old one and toggled(true) on the new one; only
    // the latter reparses, so each change parses once.
    for (QRadioButton* r : {rbSpace, rbTab, rbOther})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) reparse();
        });
    // Each keystroke in either entry reparses the whole text.
    connect(edtOther, &QLineEdit::textChanged, this, [this] { reparse(); });
    connect(edtDecChar, &QLineEdit::textChanged, this, [this] { reparse(); });
    reparse();
}

// Space and Tab are tested first; any other state, including no radio checked, falls back to the
// Other entry's text.
std::string TextPreviewDialog::delimiter() const {
    if (rbSpace->isChecked()) return " ";
    if (rbTab->isChecked()) return "\t";
    return edtOther->text().toStdString();
}

void TextPreviewDialog::reparse() {
    // table_ is replaced in place while the view keeps a pointer to it, so setTable is called
    // again to recompute the column widths.
    table_ = ParseTextTable(lines_, delimiter(), edtDecChar->text().toStdString());
    view->setTable(&table_);
}

TimeFunctionLayout TextPreviewDialog::layout() const {
    // rbTimeValue is null outside time-function mode, which then reports EqualInterval.
    return rbTimeValue && rbTimeValue->isChecked() ? TimeFunctionLayout::TimeValue
                                                   : TimeFunctionLayout::EqualInterval;
}

std::optional<double> TextPreviewDialog::interval() const {
    // nullopt outside time-function mode, where edtInterval is null.
    return edtInterval ? edtInterval->value() : std::nullopt;
}

TimeFunctionImport TextPreviewDialog::timeFunction() const {
    // Parses lines_ afresh with the current options instead of using table_; a missing interval is
    // passed as 0.
    return ImportTimeFunctionLines(lines_, delimiter(), edtDecChar->text().toStdString(), layout(),
                                   interval().value_or(0));
}

bool TextPreviewDialog::replaceExisting() const {
    // False in time-function mode, where rbReplace is null.
    return rbReplace && rbReplace->isChecked();
}

void TextPreviewDialog::accept() {
    // Only time-function imports with equal intervals are checked; every other mode closes at
    // once.
    if (mode_ == Mode::TimeFunction && layout() == TimeFunctionLayout::EqualInterval) {
        const auto d = interval();
        if (!d) {
            messages_.warning("Input value for Interval");
            return;
        }
        // A zero interval would put every point at time 0; the table needs increasing times.
        if (!(*d > 0)) {
            // Reached for zero, for negatives and for NaN, because the test is negated rather than
            // written as d <= 0.
            messages_.warning("The interval must be greater than zero.");
            return;
        }
    }
    // Only here does accepted() fire, and PasteTable's handler waits on that signal.
    QDialog::accept();
}

}  // namespace vamora::ui
