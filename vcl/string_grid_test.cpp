/*
 * Checks the grid's bounds, its sparse storage, and that shrinking RowCount forgets cells.
 */
#include "vcl/string_grid.h"

#include <gtest/gtest.h>

namespace {

TEST(StringGrid, CellsLiveInsideTheGridAndAreForgottenWithTheirRows) {
    vcl::TStringGrid grid;
    grid.SetColCount(7);
    grid.SetRowCount(34);
    EXPECT_EQ(grid.ColWidths.size(), 7u);
    EXPECT_EQ(grid.ColWidths[6], 64);
    grid.SetCells(6, 33, "Name");
    grid.SetCells(7, 0, "x");   // outside: ignored
    grid.SetCells(0, 34, "x");  // outside: ignored
    grid.SetCells(0, -1, "x");
    EXPECT_EQ(grid.Cells(6, 33), "Name");
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(7, 0), "");
    // Writing row 33 stored rows 0 through 33, which is 34 rows, though only one cell holds text.
    EXPECT_EQ(grid.StoredRows(), 34);

    grid.SetRowCount(0);  // the grid keeps one row
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetRowCount(34);
    // Row 33 comes back empty because dropping to one row discarded its stored cells.
    EXPECT_EQ(grid.Cells(6, 33), "");
}

TEST(StringGrid, AHugeRowCountCostsNothingUntilRowsAreWritten) {
    vcl::TStringGrid grid;
    grid.SetRowCount(2147483647);
    EXPECT_EQ(grid.StoredRows(), 0);
    // Row 2 is not stored, so the empty text returns early and no row is allocated.
    grid.SetCells(1, 2, "");  // an empty text needs no row
    EXPECT_EQ(grid.StoredRows(), 0);
    const auto before = grid.Revision();
    grid.SetCells(1, 2, "7");
    EXPECT_GT(grid.Revision(), before);
    EXPECT_EQ(grid.StoredRows(), 3);
    grid.SetDefaultRowHeight(17);
    // RowHeights ignores its row and returns the default.
    EXPECT_EQ(grid.RowHeights(2), 17);
    grid.ClearCells();
    EXPECT_EQ(grid.Cells(1, 2), "");
}

}  // namespace
