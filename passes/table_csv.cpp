#include "passes/table_csv.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "board/settings.h"
#include "board/texts.h"

TableCsv::TableCsv(const PassOptions& options) : WinnerFinder(options, userMessage("e7: ")) {}

bool TableCsv::writeCsvTable(const std::string& whoFile) {
    static constexpr DrawMessages messages = {
        userMessage("e9: ifstream in( "),
        userMessage("e11(Line-1): in.getline(c, TO_BUFFER_SIZE) "),
        userMessage("e10(Line-1): strlen(c) <= STANDARD_LINE_LENGTH")};
    if (!readDraw(whoFile, messages, ".csv")) return false;
    for (int cell = 0; cell < BingoCard::CELL_COUNT; ++cell)
        SharedSettings.drawCells[cell] = card.winningCells[cell];
    readBody();
    if (!save(outputFile)) return false;
    return saveSorted(outputFile);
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
    std::size_t start = 0;
    for (std::size_t mark = postText.find(ROW_MARK); mark != std::string::npos;
         mark = postText.find(ROW_MARK, start)) {
        outputText.append(postText, start, mark - start);
        outputText += FIELD_SEPARATOR;
        if (allQp) outputText += ALL_QP_TEXT;
        outputText += tailText;
        outputText += LINE_END;
        start = mark + 1;
    }
}

bool TableCsv::saveSorted(const std::string& tableFile) {
    std::string().swap(outputText);  // the table is on disk now
    platform::LineReader in;
    if (!in.open(tableFile)) {
        errorText = std::string(userMessage("e8: ifstream in( ")) + tableFile + CLOSE_TEXT;
        return false;
    }
    // Every line in one text and sorted as spans of it: no row is copied
    // before the copy is built.
    using Span = std::pair<std::size_t, std::size_t>;  // offset, length
    std::string lines;
    std::vector<Span> spans;
    std::string row;
    while (in.next(row)) {
        spans.emplace_back(lines.size(), row.size());
        lines += row;
    }
    in.close();
    // string_view compares its bytes as unsigned values, as the order needs.
    const std::string_view all(lines);
    std::sort(spans.begin(), spans.end(), [all](const Span& a, const Span& b) {
        return all.substr(a.first, a.second) > all.substr(b.first, b.second);
    });

    std::string sorted;
    sorted.reserve(lines.size() + spans.size());
    for (const Span& span : spans) {
        sorted += all.substr(span.first, span.second);
        sorted += LINE_END;
    }
    std::vector<Span>().swap(spans);
    std::string().swap(lines);

    // The copy is named and saved like the table, so a copy that cannot be
    // written fails with the table's own message, naming the copy.
    nameOutput(".csv");
    outputText = std::move(sorted);
    if (!save(outputFile)) return false;
    if (!overwrite) SharedSettings.resultFile = outputFile;
    return true;
}
