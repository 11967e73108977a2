#include "ui/dialogs/element_targets.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace vamora::ui {

namespace {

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
    std::vector<int> selected;
    for (const QListWidgetItem* item : list->selectedItems())
        selected.push_back(list->row(item));
    const int current = list->currentRow();
    const QSignalBlocker block(list);
    list->clear();
    for (int i = 0; i < n; ++i)
        list->addItem(QString::number(i));
    if (n > 0)
        list->setCurrentRow(current >= 0 && current < n ? current : 0,
                            QItemSelectionModel::NoUpdate);
    list->clearSelection();
    for (int r : selected)
        if (r < n) list->item(r)->setSelected(true);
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
    return currentWidget() == jointPage ? ElementKind::Joint : ElementKind::Member;
}

QListWidget* ElementTargets::elementList(ElementKind k) const {
    return k == ElementKind::Joint ? joints : members;
}

QListWidget* ElementTargets::assignedList(ElementKind k) const {
    return k == ElementKind::Joint ? jointAssigned : memberAssigned;
}

std::vector<int> ElementTargets::selectedElements(ElementKind k) const {
    const QListWidget* list = elementList(k);
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<int> ElementTargets::selectedAssigned(ElementKind k) const {
    const QListWidget* list = assignedList(k);
    const std::vector<int>& shown = k == ElementKind::Joint ? jointFiltered_ : memberFiltered_;
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    std::vector<int> indices;
    for (int r : rows)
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
    {
        const QSignalBlocker block(list);
        list->clearSelection();
        for (int r : rows)
            if (r >= 0 && r < list->count()) list->item(r)->setSelected(true);
    }
    emit elementsChanged();
}

}  // namespace vamora::ui
