#pragma once
// The system matrix and the two vectors of the study window as table models, so that a table
// with fixed row and column headers scrolls through matrices of any size and formats only the
// cells it shows. Free equations are blue; the six rows (and in the matrix the 36 cells) of the
// selected member are marked with the placement colour; the matrix as its profile is stored is
// green on black, one row from its diagonal leftwards.

#include <QAbstractTableModel>
#include <QColor>
#include <array>
#include <cstdint>

namespace vamora {
class StudySession;
}

namespace vamora::ui {

/// Background of the selected member's placement.
inline const QColor kPlacementColour{164, 255, 209};

class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { SystemMatrix, Forces, Displacements };
    StudyTableModel(Kind kind, const StudySession& session, char decimalSeparator, QObject* parent);

    /// The matrix as its profile is stored (SystemMatrix only).
    void setStored(bool stored);
    bool stored() const { return stored_; }
    /// Shows the session as it is now (values, profile, the selected member's placement).
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool placement(std::int32_t equation) const;
    QString cellText(int row, int column) const;

    Kind kind_;
    const StudySession& session_;
    char sep_;
    bool stored_ = false;
    int storedColumns_ = 1;
    bool shapeKnown_ = false;
    std::array<std::int32_t, 6> code_{-1, -1, -1, -1, -1, -1};
};

}  // namespace vamora::ui
