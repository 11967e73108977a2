#pragma once
// The target pages shared by the load and mass dialogs: "Member" with the member list and the
// loads (masses) every selected member carries, "Node" with the same for joints. All four lists
// take several selected entries; the assigned lists keep the indices of what they show.

#include <QListWidget>
#include <QTabWidget>
#include <vector>

#include "model/assignment.h"

namespace vamora::ui {

class ElementTargets : public QTabWidget {
    Q_OBJECT
public:
    /// `memberAssigned` and `jointAssigned` name the two assigned lists, `assignedCaption` labels
    /// them.
    ElementTargets(const char* memberAssigned, const char* jointAssigned,
                   const QString& assignedCaption, QWidget* parent);

    QWidget *memberPage, *jointPage;  // tbsStap, tbsCvor
    QListWidget *members, *memberAssigned, *joints, *jointAssigned;

    /// The kind of the page shown.
    ElementKind kind() const;
    QListWidget* elementList(ElementKind kind) const;
    QListWidget* assignedList(ElementKind kind) const;
    /// Selected rows of the element list of `kind`, in index order.
    std::vector<int> selectedElements(ElementKind kind) const;
    /// The load (mass) indices of the selected entries of the assigned list of `kind`.
    std::vector<int> selectedAssigned(ElementKind kind) const;

    /// Numbers 0 ... n-1 in both element lists; selections and current rows that still exist
    /// are kept, item 0 is current otherwise.
    void fillElements(int joints, int members);
    /// Shows `names` in the assigned list of `kind`, keeping `indices` behind them.
    void setAssigned(ElementKind kind, const std::vector<int>& indices, const QStringList& names);
    /// Selects exactly `rows` of the element list of `kind`, in one change of the selection.
    void selectElements(ElementKind kind, const std::vector<int>& rows);

signals:
    /// The selection of an element list changed (also when the page changed and cleared both).
    void elementsChanged();
    /// The selection of an assigned list changed by the user.
    void assignedChosen(ElementKind kind);

private:
    std::vector<int> memberFiltered_, jointFiltered_;  // what each assigned list shows
};

}  // namespace vamora::ui
