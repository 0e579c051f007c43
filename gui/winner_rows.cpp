/*
 * Keeps the maxRows greatest lines of a file in a min-heap, so memory holds only the kept lines
 * however long the file is. It then empties the heap from smallest to greatest, filling rows from
 * the back, so the greatest line ends up first. Each kept line is split by DividingCSV into its
 * first seven fields.
 */
#include "gui/winner_rows.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "board/dividing.h"

bool readWinnerRows(const std::string& path, const WinnerRowsRead& how,
                    std::vector<WinnerCells>& rows) {
    platform::LineReader in;
    if (!in.open(path, how.limit, how.bufferSize)) return false;

    // The smallest kept line on top, so that a greater one can replace it.
    std::priority_queue<std::string, std::vector<std::string>, std::greater<>> kept;
    // With maxRows 0 or below the loop never reads a line, and rows becomes empty while the result
    // is still true.
    const std::size_t limit = how.maxRows > 0 ? static_cast<std::size_t>(how.maxRows) : 0;
    std::string line;
    while (limit > 0 && in.next(line)) {
        if (kept.size() < limit) {
            kept.push(std::move(line));
        } else if (kept.top() < line) {
            kept.pop();
            kept.push(std::move(line));
        }
        // Clears the moved-from line so it starts empty for the next read.
        line.clear();
    }

    // Rows are replaced only after the file opened, so a false result leaves them as they were.
    rows.assign(kept.size(), WinnerCells{});
    // Counts r down from size-1 to 0 while popping the smallest first. For example, with 1997,
    // 1998 and 1999 kept, 1997 goes to rows[2] and 1999 to rows[0].
    for (std::size_t r = kept.size(); r-- > 0;) {
        DividingCSV splitter(kept.top());
        splitter.fillFields(kept.top());
        // Only seven fields are copied; in the tests a line with fewer fields leaves its remaining
        // cells empty.
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            rows[r][k] = splitter.fieldAt(static_cast<unsigned>(k));
        }
        kept.pop();
    }
    return true;
}
