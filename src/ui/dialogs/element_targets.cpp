/*
 * Presents element choices on two tab pages, one for members and one for joints. Each page holds a
 * list of element numbers and a list of assigned entries. fillElements fills the element lists
 * with the numbers 0 … n-1, so a row is its element index. setAssigned fills an assigned list with
 * names plus the model index each row stands for, which selectedAssigned uses to map selected rows
 * back. Element selection changes and page switches emit elementsChanged, and each assigned list
 * emits assignedChosen with its kind. Fills done from code block the list's signals, so listeners
 * hear at most the single emit that follows.
 */
#include "ui/dialogs/element_targets.h"

#include <QItemSelection>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace vamora::ui {

namespace {

// The page must already have a layout; the page lambda in the constructor sets one before this is
// called.
QListWidget* makeList(QWidget* page, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, page);
    auto* list = new QListWidget(page);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    label->setBuddy(list);
    list->setAccessibleName(caption);
    page->layout()->addWidget(label);
    page->layout()->addWidget(list);
    return list;
}

void fillNumbers(QListWidget* list, int n) {
    // Entries are the numbers 0 ... n-1: only the count can change, and the entries that stay
    // keep their selection without being selected again one by one.
    const QSignalBlocker block(list);
    // Example: with 5 entries and n = 3, entries 4 and 3 are removed; with n = 7, "5" and "6" are
    // appended. Rows 0–2 are untouched either way.
    while (list->count() > n)
        delete list->takeItem(list->count() - 1);
    for (int i = list->count(); i < n; ++i)
        list->addItem(QString::number(i));
    // NoUpdate gives the list a current row for keyboard use without changing which entries are
    // selected.
    if (n > 0 && list->currentRow() < 0) list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

/// Selected rows of a list in ascending order, read from the selection model (asking each
/// item for its row costs a search through the list).
std::vector<int> selectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (const QModelIndex& i : list->selectionModel()->selectedIndexes())
        rows.push_back(i.row());
    // selectedIndexes gives no guaranteed order, so the rows are sorted here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

ElementTargets::ElementTargets(const char* memberAssignedName, const char* jointAssignedName,
                               const QString& assignedCaption, QWidget* parent)
    : QTabWidget(parent) {
    setObjectName(QStringLiteral("pgcStapCvor"));
    auto page = [this](const char* name, const QString& title) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(name));
        w->setLayout(new QVBoxLayout);
        addTab(w, title);
        return w;
    };
    memberPage = page("tbsStap", tr("Member"));
    members = makeList(memberPage, "lstStapovi", tr("Members :"));
    memberAssigned = makeList(memberPage, memberAssignedName, assignedCaption);
    jointPage = page("tbsCvor", tr("Node"));
    joints = makeList(jointPage, "lstCvorovi", tr("Joints :"));
    jointAssigned = makeList(jointPage, jointAssignedName, assignedCaption);
    setCurrentIndex(0);

    for (QListWidget* l : {members, joints})
        connect(l, &QListWidget::itemSelectionChanged, this, &ElementTargets::elementsChanged);
    connect(memberAssigned, &QListWidget::itemSelectionChanged, this,
            [this] { emit assignedChosen(ElementKind::Member); });
    connect(jointAssigned, &QListWidget::itemSelectionChanged, this,
            [this] { emit assignedChosen(ElementKind::Joint); });
    // Another page starts from nothing selected.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        {
            const QSignalBlocker a(members), b(joints);
            members->clearSelection();
            joints->clearSelection();
        }
        emit elementsChanged();
    });
}

ElementKind ElementTargets::kind() const {
    // Any page other than the joint page counts as the member page.
    return currentWidget() == jointPage ? ElementKind::Joint : ElementKind::Member;
}

QListWidget* ElementTargets::elementList(ElementKind k) const {
    return k == ElementKind::Joint ? joints : members;
}

QListWidget* ElementTargets::assignedList(ElementKind k) const {
    return k == ElementKind::Joint ? jointAssigned : memberAssigned;
}

std::vector<int> ElementTargets::selectedElements(ElementKind k) const {
    return selectedRows(elementList(k));
}

std::vector<int> ElementTargets::selectedAssigned(ElementKind k) const {
    const QListWidget* list = assignedList(k);
    // Example: shown {4, 9, 12} with rows 0 and 2 selected gives {4, 12}; a selected row beyond
    // shown is skipped.
    const std::vector<int>& shown = k == ElementKind::Joint ? jointFiltered_ : memberFiltered_;
    std::vector<int> indices;
    for (int r : selectedRows(list))
        if (r >= 0 && r < static_cast<int>(shown.size()))
            indices.push_back(shown[static_cast<std::size_t>(r)]);
    return indices;
}

void ElementTargets::fillElements(int jointCount, int memberCount) {
    fillNumbers(joints, jointCount);
    fillNumbers(members, memberCount);
}

void ElementTargets::setAssigned(ElementKind k, const std::vector<int>& indices,
                                 const QStringList& names) {
    QListWidget* list = assignedList(k);
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(names);
    (k == ElementKind::Joint ? jointFiltered_ : memberFiltered_) = indices;
}

void ElementTargets::selectElements(ElementKind k, const std::vector<int>& rows) {
    QListWidget* list = elementList(k);
    std::vector<int> sorted;
    // Rows outside the list are dropped.
    for (int r : rows)
        if (r >= 0 && r < list->count()) sorted.push_back(r);
    std::sort(sorted.begin(), sorted.end());
    // One selection of contiguous ranges instead of one change per entry.
    QItemSelection selection;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        // The <= test also merges duplicates. Example: {5, 2, 3, 3, 9} sorts to 2, 3, 3, 5, 9 and
        // gives the ranges [2,3], [5,5] and [9,9].
        while (j + 1 < sorted.size() && sorted[j + 1] <= sorted[j] + 1)
            ++j;
        selection.select(list->model()->index(sorted[i], 0), list->model()->index(sorted[j], 0));
        i = j + 1;
    }
    {
        const QSignalBlocker block(list);
        // ClearAndSelect replaces the whole previous selection, so an empty rows argument leaves
        // nothing selected.
        list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    emit elementsChanged();
}

}  // namespace vamora::ui
