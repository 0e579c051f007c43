#pragma once
// A grid of texts. Cells are kept only for the rows written, so a large
// RowCount costs no memory of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/control.h"

namespace vcl {

class TStringGrid : public TWinControl {
  public:
    explicit TStringGrid(TWinControl* parent = nullptr);
    ControlKind Kind() const override { return ControlKind::STRING_GRID; }

    // Plain settings as the VCL names them (its defaults).
    int FixedCols = 1;
    int FixedRows = 1;
    int GridLineWidth = 1;
    int DefaultColWidth = 64;
    TScrollStyle ScrollBars = TScrollStyle::ssBoth;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    // One width per column; SetColCount keeps it ColCount long.
    std::vector<int> ColWidths;

    int ColCount() const { return colCount_; }
    void SetColCount(int count);  // at least 1
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);  // at least 1; cells of rows dropped are forgotten
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int RowHeights(int row) const;  // every row has the default height

    // The text of a cell; empty for a cell never written or out of range.
    const std::string& Cells(int col, int row) const;
    // Writes a cell; a place outside ColCount x RowCount is ignored.
    void SetCells(int col, int row, const std::string& text);
    // Empties every cell.
    void ClearCells();
    // The highest row written plus one (what the peer needs to show).
    int StoredRows() const { return static_cast<int>(cells_.size()); }
    // Grows with every change of cells, columns or rows, for the peer.
    std::uint64_t Revision() const { return revision_; }

  private:
    int colCount_ = 5;
    int rowCount_ = 5;
    int defaultRowHeight_ = 24;
    std::vector<std::vector<std::string>> cells_;  // [row][col], rows written so far
    std::uint64_t revision_ = 0;
};

}  // namespace vcl
