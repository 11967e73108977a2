/*
 * Builds the copy/print dialogs of result data from document_'s model. The constructor lays out
 * one column per item list and a row of section boxes, sized into a CopyChoices that holds every
 * selection and how they are coupled. Each widget signal updates choices_, and showChoices writes
 * the whole state back to the widgets. buildText turns choices_ into the report text for the kind.
 * copyOrPrint sends it to the clipboard or through PrintPlainTextWithDialog to a printer,
 * accepting the dialog only after a copy or a finished print.
 */
#include "ui/dialogs/copy_results_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "draw/report_print.h"
#include "model/report_layout.h"
#include "report/copy_selection.h"
#include "report/modal_dynamic_text.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// One list column: the list's object name and label, its select-all box's object name and caption,
// and the item texts.
struct ListLayout {
    const char* name;
    const char* label;
    const char* allName;
    const char* allCaption;
    QStringList items;
};

// One section check box: its object name and caption.
struct SectionLayout {
    const char* name;
    const char* caption;
};

// One entry per member, labelled by its index from 0.
QStringList MemberItems(const TModel& m) {
    QStringList items;
    for (std::size_t i = 0; i < m.Konstrukcija.Stap.size(); ++i)
        items << QString::number(i);
    return items;
}

}  // namespace

CopyResultsDialog::CopyResultsDialog(Kind kind, ProjectDocument& document, int timePoint,
                                     bool printMode, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      document_(document),
      timePoint_(timePoint),
      printMode_(printMode),
      choices_({}, 0) {
    // The order of lists and sections set here is what buildText reads back by index. Modal has
    // list 0 for modes and section 0 for results. Static and dynamic have list 0 for result sets,
    // 1 for member ends and 2 for along members, with section 0 for displacements and 1 for
    // reactions.
    const TModel& m = document_.model();
    std::vector<ListLayout> lists;
    std::vector<SectionLayout> sections;
    const char* name = "TfrmCopyToClip";
    if (kind == Kind::Modal) {
        name = "TfrmCopyModalToClip";
        QStringList modes;
        if (m.ModalResults) {
            // The mode count is capped by the size of VALUES, so ModeListItem is never asked past
            // the stored values; e.g. 12 found modes with 10 values lists 10.
            const int found = std::min<int>(m.ModalResults->MFoundModes,
                                            static_cast<int>(m.ModalResults->VALUES.size()));
            for (int i = 0; i < found; ++i)
                modes << QString::fromStdString(ModeListItem(m, i, LocaleDecimalChar()));
        }
        lists.push_back(
            {"lstMode", "Eigenvectors:", "chkSelectAllModes", "Select All Modes:", modes});
        sections.push_back({"chkResults", "Results"});
    } else {
        QStringList sets;
        // The dynamic kind has a single result set, the time history.
        if (kind == Kind::Dynamic) {
            name = "TfrmCopyDinToClip";
            sets << QStringLiteral("DYNAMIC");
        } else {
            // Load cases come first, then combinations, so an item index below the case count is a
            // case.
            for (const auto& c : m.SlucajOpterecenja)
                sets << QString::fromStdString(c.Naziv);
            for (const auto& c : m.KombOpterecenja)
                sets << QString::fromStdString(c.Naziv);
        }
        lists.push_back(
            {"lstComb", "Combinations:", "chkSelectAllComb", "Select All combinations", sets});
        lists.push_back({"lstMembEnd", "Displ. And Force on memb End",
                         "chkSelectAllDisplAndForcOnEnd", "Select All members", MemberItems(m)});
        lists.push_back({"lstAlongMemb", "Displ And Force along Memb", "chkSelectAllAlongMemb",
                         "Select All members", MemberItems(m)});
        sections.push_back({"chkDisplacements", "Joint Displacements"});
        sections.push_back({"chkReactions", "Reactions"});
    }
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(printMode ? tr("Print") : tr("Copy To Clipboard"));
    std::vector<int> sizes;
    for (const ListLayout& l : lists)
        sizes.push_back(static_cast<int>(l.items.size()));
    // choices_ is rebuilt here, once the list sizes and the section count are known; list i of
    // choices_ is grid column i.
    choices_ = CopyChoices(sizes, static_cast<int>(sections.size()));

    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const ListLayout& entry = lists[i];
        auto* label = new QLabel(tr(entry.label), this);
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(entry.name));
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->addItems(entry.items);
        label->setBuddy(list);
        auto* all = new QCheckBox(tr(entry.allCaption), this);
        all->setObjectName(QString::fromLatin1(entry.allName));
        const int col = static_cast<int>(i);
        grid->addWidget(label, 0, col);
        grid->addWidget(list, 1, col);
        grid->addWidget(all, 2, col);
        lists_.push_back(list);
        listAll_.push_back(all);
        // The list's whole selection is handed to choices_, which decides any effect on the other
        // boxes; showChoices then mirrors the resulting state.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, col, list] {
            std::vector<bool> selected(static_cast<std::size_t>(list->count()), false);
            for (int r = 0; r < list->count(); ++r)
                selected[static_cast<std::size_t>(r)] = list->item(r)->isSelected();
            choices_.setListSelection(col, selected);
            showChoices();
        });
        connect(all, &QCheckBox::clicked, this, [this, col](bool on) {
            choices_.setListAll(col, on);
            showChoices();
        });
    }
    auto* boxes = new QHBoxLayout;
    column->addLayout(boxes);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        auto* box = new QCheckBox(tr(sections[s].caption), this);
        box->setObjectName(QString::fromLatin1(sections[s].name));
        boxes->addWidget(box);
        sections_.push_back(box);
        const int index = static_cast<int>(s);
        connect(box, &QCheckBox::clicked, this, [this, index](bool on) {
            choices_.setSection(index, on);
            showChoices();
        });
    }
    chkAll = new QCheckBox(tr("Select All"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    chkDeselectAll = new QCheckBox(tr("Deselect All"), this);
    chkDeselectAll->setObjectName(QStringLiteral("chkDeselectAll"));
    boxes->addWidget(chkAll);
    boxes->addWidget(chkDeselectAll);
    boxes->addStretch(1);
    connect(chkAll, &QCheckBox::clicked, this, [this](bool on) {
        choices_.setSelectAll(on);
        showChoices();
    });
    connect(chkDeselectAll, &QCheckBox::clicked, this, [this](bool on) {
        choices_.setDeselectAll(on);
        showChoices();
    });

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addStretch(1);
    btnCopy = new QPushButton(printMode ? tr("Print") : tr("Copy to clipboard"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnCancel);
    connect(btnCopy, &QPushButton::clicked, this, &CopyResultsDialog::copyOrPrint);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    showChoices();
}

void CopyResultsDialog::showChoices() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        QListWidget* list = lists_[i];
        const QSignalBlocker block(list);
        // selection(i) has one entry per item because choices_ was sized from these same lists.
        // The blockers keep these writes from re-entering the handlers connected above.
        const auto& selected = choices_.selection(static_cast<int>(i));
        for (int r = 0; r < list->count(); ++r)
            list->item(r)->setSelected(selected[static_cast<std::size_t>(r)]);
        const QSignalBlocker blockAll(listAll_[i]);
        listAll_[i]->setChecked(choices_.listAll(static_cast<int>(i)));
    }
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const QSignalBlocker block(sections_[s]);
        sections_[s]->setChecked(choices_.section(static_cast<int>(s)));
    }
    const QSignalBlocker b1(chkAll), b2(chkDeselectAll);
    chkAll->setChecked(choices_.selectAll());
    chkDeselectAll->setChecked(choices_.deselectAll());
}

std::optional<std::string> CopyResultsDialog::buildText() {
    const TModel& m = document_.model();
    Messages& msg = document_.messages();
    const char sep = LocaleDecimalChar();
    if (kind_ == Kind::Modal)
        return ModalCopyDialogText(m, choices_.section(0), choices_.selectedItems(0), sep, msg);
    StaticCopySelection s;
    s.resultSets = choices_.selectedItems(0);
    s.jointDisplacements = choices_.section(0);
    s.reactions = choices_.section(1);
    s.endMembers = choices_.selectedItems(1);
    s.alongMembers = choices_.selectedItems(2);
    if (kind_ == Kind::Dynamic)
        return DynamicCopyDialogText(m, choices_.anySelected(0), timePoint_, s, sep, msg);
    return StaticCopyDialogText(m, s, sep, msg);
}

void CopyResultsDialog::copyOrPrint() {
    const auto text = buildText();
    // No text means a warning was already shown; the dialog stays open for another choice.
    if (!text) return;
    const QString t = QString::fromStdString(*text);
    if (!printMode_) {
        QGuiApplication::clipboard()->setText(t);
        accept();
        return;
    }
    // Printing finishes asynchronously. The dialog is accepted only when something was printed and
    // stays open after a cancelled printer dialog.
    PrintPlainTextWithDialog(this, t, [this](bool printed) {
        if (printed) accept();
    });
}

void PrintPlainTextWithDialog(QWidget* parent, const QString& text,
                              const std::function<void(bool)>& done) {
    // The printer is shared with the finished handler, so it outlives this function while the
    // print dialog is open.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer.get(), parent);
    // The print dialog deletes itself once closed; open() shows it window-modal and returns at
    // once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // parent is the connection's context, so the handler is dropped if parent is destroyed before
    // the dialog finishes.
    QObject::connect(dialog, &QDialog::finished, parent, [printer, text, done](int result) {
        if (result != QDialog::Accepted) {
            done(false);
            return;
        }
        // Two empty lines, the text and a line end, in the fixed-pitch font of the report.
        const std::string body = PrintedCopyText(text.toStdString());
        const auto lines = SplitTextLines(body);
        QPainter p;
        // If the painter cannot start on the printer, done(false) reports that nothing was
        // printed.
        if (!p.begin(printer.get())) {
            done(false);
            return;
        }
        QFont font = ReportTextFont();
        p.setFont(font);
        const QFontMetrics fm(p.font());
        const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
        // Lines per page come from the printable height; e.g. 6000 px at 50 px per line gives 120.
        // The result is at least 1 even when a line is taller than the page, and a zero font
        // height cannot divide by zero.
        const int perPage = std::max(1, page.height() / std::max(fm.height(), 1));
        int row = 0;
        for (std::string_view line : lines) {
            if (row == perPage) {
                printer->newPage();
                row = 0;
            }
            QString s = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            // Each tab becomes eight spaces, not a jump to the next tab stop.
            s.replace(QLatin1Char('\t'), QStringLiteral("        "));
            // drawText takes the baseline, so each row is placed one ascent below its top.
            p.drawText(0, row * fm.height() + fm.ascent(), s);
            ++row;
        }
        p.end();
        done(true);
    });
    dialog->open();
}

}  // namespace vamora::ui
