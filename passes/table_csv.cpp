#include "passes/table_csv.h"

#include <utility>

#include "board/settings.h"
#include "board/texts.h"
#include "platform/at_once.h"

TableCsv::TableCsv(const PassOptions& options) : WinnerFinder(options, userMessage("e7: ")) {}

bool TableCsv::writeCsvTable(const std::string& whoFile) {
    static constexpr DrawMessages MESSAGES = {
        userMessage("e9: ifstream in( "),
        userMessage("e11(Line-1): in.getline(c, TO_BUFFER_SIZE) "),
        userMessage("e10(Line-1): strlen(c) <= STANDARD_LINE_LENGTH")};
    if (!readDraw(whoFile, MESSAGES, ".csv")) return false;
    for (int cell = 0; cell < BingoCard::CELL_COUNT; ++cell)
        SharedSettings.drawCells[cell] = card.winningCells[cell];
    readBodyInParts(whoFile);
    // The rows stay in memory for the sorted copy: the table is never read
    // back. The parts' orders are sorted, each by a thread of its own, while
    // the table goes out from their bytes, which nothing changes any more.
    MadeRows rows = TableRows::made(std::exchange(rowParts, std::vector<TableRows>(1)));
    bool saved = false;
    std::vector<std::function<void()>> tasks = {
        [this, &saved, &bytes = std::as_const(rows.bytes)] { saved = saveBoardOrder(bytes); }};
    for (RowOrder& order : rows.orders) tasks.push_back([&order] { order.sortDescending(); });
    platform::runAtOnce(tasks);
    return saved && saveMergedRows(rows.orders);
}

std::unique_ptr<WinnerFinder> TableCsv::partFinder() const {
    auto part = std::make_unique<TableCsv>(options);
    part->card = card;
    return part;
}

void TableCsv::joinPart(WinnerFinder& part) {
    for (TableRows& rows : static_cast<TableCsv&>(part).rowParts)
        rowParts.push_back(std::move(rows));
}

void TableCsv::expectPart(std::uint64_t bytes) {
    // A row comes from a line longer than STANDARD_LINE_LENGTH: room for the
    // most a part can give is kept at once, its pages touched only as used.
    rowParts.back().reserve(bytes / (STANDARD_LINE_LENGTH + 2) + 1);
}

void TableCsv::takeDateLine(DateFollowed& date, const std::string&) { tailText = date.csvTail(); }

void TableCsv::takePick() {
    const std::int32_t lines = card.countLines(card.hitMask());
    if (lines == 0) return;
    postText += static_cast<char>('0' + lines);
    postText += FIELD_SEPARATOR;
    postText += card.formatCard();
    postText += ROW_MARK;
    ++winnerCount;
}

void TableCsv::flushPost() {
    // Rows before the first date line belong to no resu and are dropped.
    if (datePosition == 0 || winnerCount == 0) return;
    std::string row;
    std::size_t start = 0;
    for (std::size_t mark = postText.find(ROW_MARK); mark != std::string::npos;
         mark = postText.find(ROW_MARK, start)) {
        row.assign(postText, start, mark - start);
        row += FIELD_SEPARATOR;
        if (allQp) row += ALL_QP_TEXT;
        row += tailText;
        rowParts.back().add(row);
        start = mark + 1;
    }
}

bool TableCsv::saveBoardOrder(const std::vector<RowBytes>& parts) {
    RowBytes::forEachText(parts, [this](std::string_view text) { writeOutputText(text); });
    return save(outputFile);
}

bool TableCsv::saveSorted(const std::string& tableFile) {
    platform::LineReader in;
    if (!in.open(tableFile)) {
        errorText = std::string(userMessage("e8: ifstream in( ")) + tableFile + CLOSE_TEXT;
        return false;
    }
    std::vector<TableRows> parts(1);
    std::string row;
    while (in.next(row)) parts.back().add(row);
    in.close();
    MadeRows rows = TableRows::made(std::move(parts));
    RowOrder::sortEach(rows.orders);
    return saveMergedRows(rows.orders);
}

bool TableCsv::saveMergedRows(const std::vector<RowOrder>& sortedParts) {
    // The copy is named and saved like the table, so a copy that cannot be
    // written fails with the table's own message, naming the copy.
    nameOutput(".csv");
    RowOrder::forEachMerged(sortedParts, [this](std::string_view text) { writeOutputText(text); });
    if (!save(outputFile)) return false;
    if (!overwrite) SharedSettings.resultFile = outputFile;
    return true;
}
