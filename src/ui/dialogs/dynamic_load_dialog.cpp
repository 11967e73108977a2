/*
 * Edits the model's dynamic loads through a working time function, table_, shown in stgFunc with
 * one extra empty row for a new point and drawn by the plot. Typing, Open, Scale, Del and Clear
 * change only table_. Define, Change and Delete pass table_ and the chosen case to
 * document_.apply, one undo step each, and refreshFromModel then rebuilds the load list and the
 * lock state. Once a load exists, the load type follows the model's type; lifting the lock deletes
 * all loads. filling_ marks fillTable's own cell writes so itemChanged does not commit them.
 */
#include "ui/dialogs/dynamic_load_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "files/peer_record.h"
#include "model/dynamic_load_edits.h"
#include "model/time_function_rows.h"
#include "ui/dialogs/function_plot_widget.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/text_preview_dialog.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

/// Cells take digits, one decimal separator and a leading minus sign.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Every cell, time or value, is edited in a NumberEdit that allows a minus sign.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return new NumberEdit(parent, true);
    }
};

/// A number typed in the locale's notation or with a point; nullopt otherwise.
std::optional<double> ReadCell(const QString& text) {
    // The user's locale is tried first; text it rejects gets a second try in C notation, with '.'
    // as separator. Infinite and NaN results are refused.
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

DynamicLoadDialog::DynamicLoadDialog(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TfrmDinamickoOpterecenje"));
    setWindowTitle(tr("Dynamic Loads"));
    auto* grid = new QGridLayout(this);

    // Load type, its lock and the load case.
    auto* typeRow = new QHBoxLayout;
    auto* typeLabel = new QLabel(tr("Load Type"), this);
    cboLoadType = new QComboBox(this);
    cboLoadType->setObjectName(QStringLiteral("cboLoadType"));
    cboLoadType->addItems({tr("Load"), tr("Acceleration")});
    typeLabel->setBuddy(cboLoadType);
    btnLock = new QToolButton(this);
    btnLock->setObjectName(QStringLiteral("btnLock"));
    btnLock->setCheckable(true);
    btnLock->setText(tr("Lock"));
    btnLock->setToolTip(
        tr("In this version of Vamora you can consider either Dynamic Load Forces or "
           "Acceleration Load."));
    btnLock->setAccessibleName(tr("Load type lock"));
    auto* caseLabel = new QLabel(tr("Load Case"), this);
    cboSlucaj = new QComboBox(this);
    cboSlucaj->setObjectName(QStringLiteral("cboSlucaj"));
    caseLabel->setBuddy(cboSlucaj);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(cboLoadType);
    typeRow->addWidget(btnLock);
    typeRow->addSpacing(12);
    typeRow->addWidget(caseLabel);
    typeRow->addWidget(cboSlucaj, 1);
    grid->addLayout(typeRow, 0, 0, 1, 2);

    // The time-function table with its buttons, and the plot.
    auto* functionBox = new QGroupBox(tr("Time History Function"), this);
    auto* fl = new QVBoxLayout(functionBox);
    stgFunc = new QTableWidget(1, 2, functionBox);
    stgFunc->setObjectName(QStringLiteral("stgFunc"));
    stgFunc->setAccessibleName(tr("Time History Function"));
    stgFunc->setHorizontalHeaderLabels({tr("Time"), tr("Value")});
    stgFunc->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    stgFunc->setItemDelegate(new CellDelegate(stgFunc));
    stgFunc->setContextMenuPolicy(Qt::CustomContextMenu);
    fl->addWidget(stgFunc, 1);
    auto* tableButtons = new QHBoxLayout;
    // Same as MakeButton: named and never auto-default, so Enter typed in a cell presses none of
    // these buttons.
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    btnOpen = button("btnOpen", tr("Open"));
    btnScale = button("btnScale", tr("Scale"));
    btnDel = button("btnDel", tr("Del"));
    btnClear = button("btnClear", tr("Clear"));
    for (QPushButton* b : {btnOpen, btnScale, btnDel, btnClear})
        tableButtons->addWidget(b);
    fl->addLayout(tableButtons);
    grid->addWidget(functionBox, 1, 0);
    pb = new FunctionPlotWidget(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setMinimumSize(320, 220);
    pb->setAccessibleName(tr("Plot of the time function"));
    grid->addWidget(pb, 1, 1);

    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("popup"));
    connect(popup->addAction(tr("Delete ")), &QAction::triggered, this,
            &DynamicLoadDialog::deleteRow);
    connect(popup->addAction(tr("Clear")), &QAction::triggered, this,
            &DynamicLoadDialog::clearTable);
    connect(popup->addAction(tr("Scale")), &QAction::triggered, this, &DynamicLoadDialog::askScale);
    // The request's position is in viewport coordinates, hence the mapping through the viewport to
    // place the menu.
    connect(stgFunc, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { popup->popup(stgFunc->viewport()->mapToGlobal(pos)); });

    // The applied dynamic loads.
    auto* appliedBox = new QGroupBox(tr("Applied Dynamic Loads"), this);
    auto* al = new QHBoxLayout(appliedBox);
    lstDinOpt = new QListWidget(appliedBox);
    lstDinOpt->setObjectName(QStringLiteral("lstDinOpt"));
    lstDinOpt->setAccessibleName(tr("Applied Dynamic Loads"));
    al->addWidget(lstDinOpt, 1);
    auto* loadButtons = new QVBoxLayout;
    btnDefine = button("btnDefine", tr("Define"));
    btnChange = button("btnChange", tr("Change"));
    btnDelete = button("btnDelete", tr("Delete"));
    btnOK = button("btnOK", tr("OK"));
    for (QPushButton* b : {btnDefine, btnChange, btnDelete})
        loadButtons->addWidget(b);
    loadButtons->addStretch();
    loadButtons->addWidget(btnOK);
    al->addLayout(loadButtons);
    grid->addWidget(appliedBox, 2, 0, 1, 2);

    // activated fires only on the user's choice, not on setCurrentIndex, so the code that changes
    // the type itself also calls fillCases.
    connect(cboLoadType, &QComboBox::activated, this, &DynamicLoadDialog::loadTypeChosen);
    connect(btnLock, &QToolButton::clicked, this, [this](bool down) { setLockDown(down); });
    connect(btnOpen, &QPushButton::clicked, this, &DynamicLoadDialog::openFile);
    connect(btnScale, &QPushButton::clicked, this, &DynamicLoadDialog::askScale);
    connect(btnDel, &QPushButton::clicked, this, &DynamicLoadDialog::deleteRow);
    connect(btnClear, &QPushButton::clicked, this, &DynamicLoadDialog::clearTable);
    connect(btnDefine, &QPushButton::clicked, this, &DynamicLoadDialog::define);
    connect(btnChange, &QPushButton::clicked, this, &DynamicLoadDialog::change);
    connect(btnDelete, &QPushButton::clicked, this, &DynamicLoadDialog::deleteLoad);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Clicking a load replaces table_ with its points, discarding any table edits not yet defined
    // or changed.
    connect(lstDinOpt, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showLoad(lstDinOpt->row(item)); });
    connect(stgFunc, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // filling_ is true while fillTable writes cells, so only the user's edits reach commitRow.
        if (!filling_) commitRow(item->row());
    });

    const TModel& m = document_.model();
    // Order matters: the type decides what fillCases lists, and refreshFromModel may correct the
    // type. showLoad needs the case list to select the load's case. The final fillTable gives the
    // single empty row when there is no load.
    cboLoadType->setCurrentIndex(m.Sistem.DinLoadType == 1 ? 1 : 0);
    fillCases();
    refreshFromModel(0);
    if (!m.DinamickoOpterecenje.empty()) showLoad(0);
    fillTable();
}

int DynamicLoadDialog::slucaj() const {
    // Acceleration loads always use case 0; otherwise an empty case list (-1) also gives 0.
    return cboLoadType->currentIndex() == 1 ? 0 : std::max(0, cboSlucaj->currentIndex());
}

void DynamicLoadDialog::fillCases() {
    cboSlucaj->clear();
    const bool acceleration = cboLoadType->currentIndex() == 1;
    // An acceleration load has one fixed entry, and the case box is disabled.
    if (acceleration) {
        cboSlucaj->addItem(QStringLiteral("Mass Mx"));
    } else {
        for (const auto& c : document_.model().SlucajOpterecenja)
            cboSlucaj->addItem(QString::fromStdString(c.Naziv));
    }
    cboSlucaj->setCurrentIndex(cboSlucaj->count() > 0 ? 0 : -1);
    cboSlucaj->setEnabled(!acceleration);
    stgFunc->setHorizontalHeaderLabels(
        {tr("Time"), acceleration ? QStringLiteral("Accel.[m/s2]") : tr("Value")});
}

void DynamicLoadDialog::loadTypeChosen(int) {
    fillCases();
}

void DynamicLoadDialog::refreshFromModel(int selectLoad) {
    const TModel& m = document_.model();
    lstDinOpt->clear();
    for (const auto& d : m.DinamickoOpterecenje)
        lstDinOpt->addItem(QString::fromStdString(d.Naziv));
    // The selection is clamped; e.g. refreshFromModel(3) with 3 loads selects row 2.
    if (lstDinOpt->count() > 0)
        lstDinOpt->setCurrentRow(std::clamp(selectLoad, 0, lstDinOpt->count() - 1));
    const bool any = !m.DinamickoOpterecenje.empty();
    // The lock is shown down exactly when a load exists, and the type can be changed only while
    // none does.
    btnLock->setChecked(any);
    cboLoadType->setEnabled(!any);
    // With loads present, the combo follows the model's type and the case list is refilled for it.
    if (any && cboLoadType->currentIndex() != m.Sistem.DinLoadType) {
        cboLoadType->setCurrentIndex(m.Sistem.DinLoadType == 1 ? 1 : 0);
        fillCases();
    }
    // Define stays enabled with no loads or with type 0 loads; with type 1 loads present it is
    // disabled.
    btnDefine->setEnabled(!any || m.Sistem.DinLoadType == 0);
}

void DynamicLoadDialog::showLoad(int index) {
    const auto& loads = document_.model().DinamickoOpterecenje;
    // An out-of-range index, e.g. -1 from an empty list, does nothing.
    if (index < 0 || index >= static_cast<int>(loads.size())) return;
    const TDinamickoOpterecenje& d = loads[static_cast<std::size_t>(index)];
    std::vector<TTimeValue> t;
    // Points are paired up to the shorter of Time and Value.
    for (std::size_t i = 0; i < std::min(d.Time.size(), d.Value.size()); ++i)
        t.push_back({d.Time[i], d.Value[i]});
    // The load's case is shown only for the "Load" type, and only when it names an existing case.
    if (cboLoadType->currentIndex() == 0 && d.SlucajOpt >= 0 && d.SlucajOpt < cboSlucaj->count())
        cboSlucaj->setCurrentIndex(d.SlucajOpt);
    setTable(std::move(t));
}

void DynamicLoadDialog::setTable(std::vector<TTimeValue> table) {
    table_ = std::move(table);
    fillTable();
}

void DynamicLoadDialog::fillTable() {
    filling_ = true;
    // The extra last row is where a new point is typed.
    const int rows = static_cast<int>(table_.size()) + 1;  // and the empty row
    stgFunc->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        QString t, v;
        if (r < static_cast<int>(table_.size())) {
            const TTimeValue& p = table_[static_cast<std::size_t>(r)];
            // Times show 2 decimals and values 5, in the locale's notation; e.g. 0.1234 s appears
            // as "0.12". table_ keeps the full values, and the plot is drawn from table_.
            t = QLocale().toString(p.Time, 'f', 2);
            v = QLocale().toString(p.Value, 'f', 5);
        }
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? t : v);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            stgFunc->setItem(r, c, item);
        }
    }
    filling_ = false;
    std::vector<double> time, value;
    for (const TTimeValue& p : table_) {
        time.push_back(p.Time);
        value.push_back(p.Value);
    }
    pb->setFunction(std::move(time), std::move(value));
}

void DynamicLoadDialog::commitRow(int row) {
    auto cell = [this, row](int c) -> std::optional<double> {
        const QTableWidgetItem* item = stgFunc->item(row, c);
        // A missing item or a text that does not read as a finite number passes nullopt;
        // CommitTimeFunctionRow decides what the row then holds.
        return item ? ReadCell(item->text()) : std::nullopt;
    };
    if (CommitTimeFunctionRow(table_, row, cell(0), cell(1)) == RowCommit::Unchanged) return;
    // fillTable recreates every item, so the current cell is saved first and set again afterwards.
    const int current = stgFunc->currentRow(), column = stgFunc->currentColumn();
    fillTable();
    if (current >= 0) stgFunc->setCurrentCell(current, std::max(0, column));
}

void DynamicLoadDialog::deleteRow() {
    const int row = stgFunc->currentRow();
    // A false return leaves the table alone. After a delete the cursor stays on the same row
    // index, or on the last row if that index is now past the end.
    if (DeleteTimeFunctionRow(table_, row)) {
        fillTable();
        stgFunc->setCurrentCell(std::min(row, stgFunc->rowCount() - 1), 0);
    }
}

void DynamicLoadDialog::clearTable() {
    setTable({});
}

QInputDialog* DynamicLoadDialog::askScale() {
    // Opened non-modally and deleted on close. Cancel emits no textValueSelected, so the table is
    // unchanged. The pointer is returned to the caller.
    auto* ask = new QInputDialog(this);
    ask->setObjectName(QStringLiteral("ScaleValues"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(tr("Scale Values"));
    ask->setLabelText(tr("Scale Factor:"));
    ask->setTextValue(QStringLiteral("1"));
    connect(ask, &QInputDialog::textValueSelected, this,
            [this](const QString& answer) { scaleBy(answer); });
    ask->open();
    return ask;
}

bool DynamicLoadDialog::scaleBy(const QString& answer) {
    const auto factor = ReadCell(answer);
    // A factor that does not read as a finite number is dropped without a message, and the table
    // stays as it was.
    if (!factor) return false;
    ScaleTimeFunction(table_, *factor);
    fillTable();
    return true;
}

QDialog* DynamicLoadDialog::openFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.filter = "Time History (*.TH,*.TXT,*.AT2)|*.TH;*.TXT;*.AT2|Any file (*.*)|*.*";
    request.defaultExtension = "";
    request.startDir = document_.settings().readString("ProgramDataDir").value_or("");
    request.mustExist = true;
    // With no chooser, or when it gives nothing or an empty name, no file is opened and nullptr is
    // returned.
    const auto name = document_.chooser() ? document_.chooser()(request) : std::nullopt;
    if (!name || name->empty()) return nullptr;
    return openPath(QString::fromStdString(*name));
}

QDialog* DynamicLoadDialog::openPath(const QString& path) {
    Messages& msg = document_.messages();
    const std::string file = path.toStdString();
    // A PEER record says its interval and units itself: only the scale is asked.
    if (QFileInfo(path).suffix().compare(QLatin1String("at2"), Qt::CaseInsensitive) == 0 &&
        ReadPeerHeader(file)) {
        PeerRecord record = ReadPeerRecord(file);
        if (!record.error.empty()) {
            msg.error(record.error);
            return nullptr;
        }
        if (!record.warning.empty()) msg.warning(record.warning);
        auto* ask = new QInputDialog(this);
        ask->setObjectName(QStringLiteral("ScaleValues"));
        ask->setAttribute(Qt::WA_DeleteOnClose);
        ask->setWindowTitle(tr("Scale Values"));
        ask->setLabelText(QString::fromStdString(record.header.description()) +
                          tr(".\nScale Factor to m/s2:"));
        // The proposed factor is the record's own conversion to m/s2, with up to 10 significant
        // digits in the locale's notation.
        ask->setTextValue(QLocale().toString(record.header.toMetresPerSecond2(), 'g', 10));
        // The points move into a vector owned by the handler, so they survive until the answer
        // arrives; if the dialog is cancelled, they are freed along with the handler.
        auto points = std::make_shared<std::vector<TTimeValue>>(std::move(record.points));
        connect(ask, &QInputDialog::textValueSelected, this, [this, points](const QString& a) {
            const auto factor = ReadCell(a);
            if (!factor) {
                // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + s.
                std::string text(1, '\'');
                text += a.toStdString();
                text += "' is not a number.";
                document_.messages().warning(text);
                return;
            }
            ScaleTimeFunction(*points, *factor);
            setTable(std::move(*points));
        });
        ask->open();
        return ask;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        msg.error("Cannot open file " + file + ": " + f.errorString().toStdString());
        return nullptr;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (f.size() > static_cast<qint64>(kMaxTimeFunctionBytes)) {
        msg.error(file + " is larger than a time function of at most " +
                  std::to_string(kMaxTimeFunctionPoints) + " points can be.");
        return nullptr;
    }
    // Decoded as Latin-1, one character per byte.
    const QString text = QString::fromLatin1(f.readAll());
    auto* preview = new TextPreviewDialog(TextPreviewDialog::Mode::TimeFunction, text, msg, this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The preview's result is read only on accept; a rejected preview changes nothing.
    connect(preview, &QDialog::accepted, this, [this, preview] {
        TimeFunctionImport r = preview->timeFunction();
        Messages& m = document_.messages();
        if (!r.error.empty()) {
            m.warning(r.error);
            return;
        }
        if (!r.warning.empty()) m.warning(r.warning);
        // Nothing read: the table stays as it was.
        if (!r.points.empty()) setTable(std::move(r.points));
    });
    preview->open();
    return preview;
}

void DynamicLoadDialog::define() {
    const int type = cboLoadType->currentIndex() == 1 ? 1 : 0;
    const int c = slucaj();
    // The table and case are copied before apply, so the edit uses the values shown when Define
    // was pressed.
    const std::vector<TTimeValue> t = table_;
    const bool done = document_.apply(
        tr("Define Dynamic Load"), EditKind::DynamicLoads, [&](TModel& m, Messages& msg) {
            if (t.size() < 2) {
                msg.warning("At least two points are required!");
                return false;
            }
            // The first load also fixes the model's load type; if that is refused, the whole edit
            // is abandoned.
            if (m.DinamickoOpterecenje.empty() && !SetDynamicLoadType(m, type, msg)) return false;
            return DefineDynamicLoad(m, c, t, msg) >= 0;
        });
    // On success the new load, last in the list, is selected; e.g. with 4 loads after the define,
    // row 3.
    if (done) refreshFromModel(static_cast<int>(document_.model().DinamickoOpterecenje.size()) - 1);
}

void DynamicLoadDialog::change() {
    const int index = lstDinOpt->currentRow();
    // Change and Delete act on the selected load and only warn when none is selected.
    if (index < 0) {
        document_.messages().warning("Select Dynamic Load, please!");
        return;
    }
    const int c = slucaj();
    const std::vector<TTimeValue> t = table_;
    if (document_.apply(
            tr("Change Dynamic Load"), EditKind::DynamicLoads,
            [&](TModel& m, Messages& msg) { return ChangeDynamicLoad(m, index, c, t, msg); }))
        refreshFromModel(index);
}

void DynamicLoadDialog::deleteLoad() {
    const int index = lstDinOpt->currentRow();
    if (index < 0) {
        document_.messages().warning("Select Dynamic Load, please!");
        return;
    }
    if (document_.apply(tr("Delete Dynamic Load"), EditKind::DynamicLoads,
                        [&](TModel& m, Messages&) { return DeleteDynamicLoad(m, index); })) {
        // refreshFromModel(index) selects the load that moved into the deleted row, or the new
        // last one. Define is then enabled even where the refresh turned it off.
        refreshFromModel(index);
        btnDefine->setEnabled(true);
    }
}

void DynamicLoadDialog::setLockDown(bool down) {
    const bool any = !document_.model().DinamickoOpterecenje.empty();
    if (down) {
        // The lock goes down by defining the first dynamic load, not by hand.
        btnLock->setChecked(any);
        return;
    }
    // Lifting the lock while loads exist needs a yes; "No" puts the lock back down and keeps every
    // load.
    if (any) {
        if (!document_.messages().askYesNo("All dynamic loads will be deleted! Continue anyway?")) {
            btnLock->setChecked(true);
            return;
        }
        // All loads go in one undo step, and the working table is cleared as well.
        document_.apply(tr("Delete All Dynamic Loads"), EditKind::DynamicLoads,
                        [](TModel& m, Messages&) {
                            DeleteAllDynamicLoads(m);
                            return true;
                        });
        clearTable();
    }
    // The list, the lock, the type combo and the Define button are set again from the model,
    // whatever happened above.
    refreshFromModel(0);
    btnLock->setChecked(!document_.model().DinamickoOpterecenje.empty());
    cboLoadType->setEnabled(!btnLock->isChecked());
    btnDefine->setEnabled(!btnLock->isChecked() || document_.model().Sistem.DinLoadType == 0);
}

}  // namespace vamora::ui
