/*
 * Keeps only the rows up to the highest one written, grows each row to ColCount on its first
 * write, and bumps revision_ on every change.
 */
#include "vcl/string_grid.h"

#include <algorithm>

namespace vcl {

namespace {
// Returned by reference for cells that are not stored, so it has to outlive every caller.
const std::string EMPTY_CELL;
}

TStringGrid::TStringGrid(TWinControl* parent) : TWinControl(parent) {
    ColWidths.assign(colCount_, DefaultColWidth);
}

void TStringGrid::SetColCount(int count) {
    colCount_ = std::max(count, 1);
    ColWidths.resize(colCount_, DefaultColWidth);
    for (auto& row : cells_)
        if (static_cast<int>(row.size()) > colCount_) row.resize(colCount_);
    ++revision_;
}

void TStringGrid::SetRowCount(int count) {
    rowCount_ = std::max(count, 1);
    // Rows are only trimmed, never added, so a RowCount of 2147483647 allocates nothing.
    if (static_cast<int>(cells_.size()) > rowCount_) cells_.resize(rowCount_);
    ++revision_;
}

void TStringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = std::max(height, 0);
    ++revision_;
}

int TStringGrid::RowHeights(int row) const {
    (void)row;
    return defaultRowHeight_;
}

const std::string& TStringGrid::Cells(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(cells_.size()) || col < 0) return EMPTY_CELL;
    const auto& cells = cells_[row];
    return col < static_cast<int>(cells.size()) ? cells[col] : EMPTY_CELL;
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return;
    if (row >= static_cast<int>(cells_.size())) {
        // An empty text in a row that is not stored changes nothing visible, so no row is
        // allocated and Revision stays the same.
        if (text.empty()) return;
        cells_.resize(row + 1);
    }
    auto& cells = cells_[row];
    if (col >= static_cast<int>(cells.size())) cells.resize(colCount_);
    cells[col] = text;
    ++revision_;
}

void TStringGrid::ClearCells() {
    cells_.clear();
    ++revision_;
}

}  // namespace vcl
