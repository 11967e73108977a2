/*
 * Adapts a StudySession to Qt's table model for three views: the system matrix, the force vector
 * and the displacement vector. refresh() reads the session again. It recomputes the widest stored
 * profile row and the selected member's equation numbers, then either resets the model when the
 * shape changed or signals dataChanged over every cell. data() takes its text from cellText() and
 * picks colours from the free-equation count and the member placement. setStored() switches the
 * matrix view to the stored layout, where columns count leftwards from the diagonal.
 */
#include "ui/study/study_tables.h"

#include <QBrush>
#include <algorithm>

#include "analysis/study_session.h"
#include "report/study_text.h"

namespace vamora::ui {

namespace {

const QColor kFreeColour(0, 0, 255);
const QColor kStoredText(0, 255, 0);

}  // namespace

StudyTableModel::StudyTableModel(Kind kind, const StudySession& session, char decimalSeparator,
                                 QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), session_(session), sep_(decimalSeparator) {
    // shapeKnown_ starts false, so this first refresh always resets the model and sets
    // storedColumns_ and code_ before any view reads them.
    refresh();
}

void StudyTableModel::setStored(bool stored) {
    if (kind_ != Kind::SystemMatrix) return;
    beginResetModel();
    stored_ = stored;
    endResetModel();
}

void StudyTableModel::refresh() {
    // The stored profile's widest row sets the columns of the matrix view only.
    int stored = 1;
    // The stored width of row r is r - profileFirst(r) + 1. For example, row 5 with profileFirst 2
    // needs 4 columns, holding matrix columns 5, 4, 3 and 2.
    if (kind_ == Kind::SystemMatrix)
        for (std::int32_t r = 0; r < session_.equationCount(); ++r)
            stored = std::max(stored, r - session_.profileFirst(r) + 1);
    const int rows = rowCount(), columns = columnCount();
    // The selected member's equation numbers are cached before the reset or dataChanged, so the
    // views repaint with the new placement.
    code_ = session_.memberCode(session_.selected());
    // The first call always takes this branch because shapeKnown_ is still false.
    if (stored != storedColumns_ || rows != session_.equationCount() || !shapeKnown_) {
        // A new shape: the views lay out their headers anew.
        beginResetModel();
        storedColumns_ = stored;
        shapeKnown_ = true;
        endResetModel();
        return;
    }
    // Same shape: new values and colours, and the views keep their scroll positions.
    if (rows > 0 && columns > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : session_.equationCount();
}

int StudyTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    if (kind_ != Kind::SystemMatrix)
        return static_cast<int>(session_.model().SlucajOpterecenja.size());
    // The full matrix is square, while the stored layout is only as wide as the widest profile
    // row.
    return stored_ ? storedColumns_ : session_.equationCount();
}

bool StudyTableModel::placement(std::int32_t equation) const {
    // This is a linear search over the six cached codes. The initial -1 entries never equal a row
    // or column index.
    return std::find(code_.begin(), code_.end(), equation) != code_.end();
}

QString StudyTableModel::cellText(int row, int column) const {
    switch (kind_) {
        case Kind::SystemMatrix: {
            if (!stored_)
                return QString::fromStdString(ForceCell(session_.systemMatrix(row, column), sep_));
            // In the stored layout, column k of row r shows matrix column r - k. For example, row
            // 5 at column 0 shows the diagonal (5,5) and at column 1 shows (5,4), and columns left
            // of profileFirst stay blank.
            const int c = row - column;
            if (c < session_.profileFirst(row)) return {};
            return QString::fromStdString(ForceCell(session_.systemMatrix(row, c), sep_));
        }
        case Kind::Forces:
        case Kind::Displacements: {
            const TMatrica& a =
                kind_ == Kind::Forces ? session_.forceVector() : session_.displacementVector();
            // Both vectors are indexed first by load case (the table column) and then by equation
            // (the row). Indices out of range give an empty cell instead of a read past the end.
            if (static_cast<std::size_t>(column) >= a.size() ||
                static_cast<std::size_t>(row) >= a[static_cast<std::size_t>(column)].size())
                return {};
            const double v = static_cast<double>(
                a[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]);
            return QString::fromStdString(kind_ == Kind::Forces ? ForceCell(v, sep_)
                                                                : DisplacementCell(v, sep_));
        }
    }
    return {};
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int r = index.row(), c = index.column();
    // Equations numbered below freeCount are the free ones.
    const bool free = r < session_.freeCount();
    switch (role) {
        case Qt::DisplayRole:
            return cellText(r, c);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::ForegroundRole:
            // stored_ can only be true for the matrix, since setStored ignores the other kinds,
            // and it overrides every other colouring.
            if (stored_) return QBrush(kStoredText);
            if (kind_ == Kind::SystemMatrix)
                return (free && c < session_.freeCount()) ? QBrush(kFreeColour) : QVariant();
            return free ? QBrush(kFreeColour) : QVariant();
        case Qt::BackgroundRole:
            if (stored_) return QBrush(Qt::black);
            if (kind_ == Kind::SystemMatrix)
                return placement(r) && placement(c) ? QBrush(kPlacementColour) : QVariant();
            return placement(r) ? QBrush(kPlacementColour) : QVariant();
        default:
            return {};
    }
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role == Qt::ForegroundRole && orientation == Qt::Vertical && section < session_.freeCount())
        return QBrush(kFreeColour);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section;
    if (kind_ == Kind::SystemMatrix) {
        if (!stored_) return section;
        // Stored-layout headers follow the column meaning: 0 is the diagonal and k is k places to
        // its left, shown as "-k".
        return section == 0 ? tr("diagonal") : QStringLiteral("-%1").arg(section);
    }
    const auto& cases = session_.model().SlucajOpterecenja;
    // Load-case headers past the end of SlucajOpterecenja stay empty.
    if (section < 0 || static_cast<std::size_t>(section) >= cases.size()) return {};
    return QString::fromStdString(cases[static_cast<std::size_t>(section)].Naziv);
}

}  // namespace vamora::ui
