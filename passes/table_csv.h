#pragma once
// The CSV winner table: one row for every pick with at least one complete
// line that stands in a resu, with the data of the resu's date line, and its
// copy sorted in descending order, which is the table handed back.

#include <memory>
#include <string>
#include <vector>

#include "passes/table_rows.h"
#include "passes/winner_finder.h"

class TableCsv : public WinnerFinder {
  public:
    explicit TableCsv(const PassOptions& options);

    // Writes the table of whoFile and its sorted copy; outputFile names the
    // copy. False with the message in errorText.
    bool writeCsvTable(const std::string& whoFile);
    // Writes the lines of tableFile in descending byte order under a new
    // name (or "who.txt" with overwrite) and names it in outputFile and,
    // without overwrite, in SharedSettings.resultFile.
    bool saveSorted(const std::string& tableFile);
    // Moves the pending rows of the resu into outputText as complete rows.
    void flushPost() override;
    void takeDateLine(DateFollowed& date, const std::string& line) override;
    void takePick() override;

    std::string tailText;  // the date-line columns of the resu's rows
    // postText holds the pending rows: "Lines" field, ",", card text, ROW_MARK.
    // The complete rows, one TableRows for each part of the board read, in
    // board order.
    std::vector<TableRows> rowParts = std::vector<TableRows>(1);

    static constexpr const char* FIELD_SEPARATOR = ",";
    static constexpr char ROW_MARK = '`';  // no card text holds it

  protected:
    std::unique_ptr<WinnerFinder> partFinder() const override;
    void joinPart(WinnerFinder& part) override;
    void expectPart(std::uint64_t bytes) override;

  private:
    // Saves the rows of every part in board order, each with its line end,
    // as outputFile.
    bool saveBoardOrder(const std::vector<RowBytes>& parts);
    // Saves the rows of the sorted parts, merged, as the sorted copy under a
    // new name.
    bool saveMergedRows(const std::vector<RowOrder>& sortedParts);
};
