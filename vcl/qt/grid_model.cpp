/*
 * Serves a TStringGrid's cells to a Qt view on demand. refresh compares the grid's revision and
 * size with the copies kept at the last reset, and resets the model only when one differs.
 */
#include "vcl/qt/grid_model.h"

#include <QBrush>
#include <QColor>

#include "vcl/qt/qt_text.h"

namespace vclqt {

// A flat table: any valid parent has no rows beneath it.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    // Cells takes the column first, then the row.
    if (role == Qt::DisplayRole) return toQt(grid_.Cells(index.column(), index.row()));
    // Fixed rows and columns stand out as the VCL draws them.
    if (role == Qt::BackgroundRole &&
        (index.row() < grid_.FixedRows || index.column() < grid_.FixedCols))
        return QBrush(QColor(0xF0, 0xF0, 0xF0));
    return QVariant();
}

void GridModel::refresh() {
    if (grid_.Revision() == revision_ && grid_.RowCount() == rows_ && grid_.ColCount() == columns_)
        return;
    // The counts change only between begin and end, so views drop their old rows before reading
    // the new ones.
    beginResetModel();
    revision_ = grid_.Revision();
    rows_ = grid_.RowCount();
    columns_ = grid_.ColCount();
    endResetModel();
}

}  // namespace vclqt
