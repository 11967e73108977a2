#pragma once
// The four lists of the toolbars: the load case whose loads are drawn, the result set (load
// cases, combinations, "DYNAMIC"), the mode and the time step of the dynamic results. Each list
// is white while it matters for the shown picture and silver otherwise.

#include <QComboBox>
#include <QLabel>
#include <QObject>

#include "ui/window_parts.h"

namespace vamora::ui {

class ResultLists : public QObject {
    Q_OBJECT
public:
    ResultLists(WindowParts& parts, QWidget* parent);

    QComboBox* loadCases() const { return cboLoadCase_; }
    QComboBox* results() const { return cboKomb_; }
    QComboBox* modes() const { return cboMod_; }
    QComboBox* timeSteps() const { return cboTimeStep_; }
    QLabel* timeLabel() const { return pnlTime_; }

    /// Load-case names, keeping the shown case when it still exists.
    void fillLoadCases();
    /// Result list from the current results; `first` selects the first entry, else the last.
    void fillResultList(bool first);
    /// Mode list from the modal results ("MODE1" alone and disabled without them).
    void fillModeList();
    /// Time list from the dynamic results ("0.00" alone and disabled without them).
    void fillTimeList();
    /// Whether the result list shows the dynamic results.
    bool dynamicShown() const;
    /// White for the lists that matter for the shown picture, silver for the others.
    void updateColours();

private:
    void resultChanged();
    void setSilent(QComboBox* box, const QStringList& items, int index, bool enabled);

    WindowParts& parts_;
    QComboBox* cboLoadCase_;
    QComboBox* cboKomb_;
    QComboBox* cboMod_;
    QComboBox* cboTimeStep_;
    QLabel* pnlTime_;
};

}  // namespace vamora::ui
