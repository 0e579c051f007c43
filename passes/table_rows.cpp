#include "passes/table_rows.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "platform/at_once.h"

namespace {

// Eight bytes of row from `at` as one number whose order is theirs, with
// zero bytes past the row's end.
std::uint64_t bigEndian(std::string_view row, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = at; i < at + 8; ++i)
        value = value << 8 | (i < row.size() ? static_cast<unsigned char>(row[i]) : 0u);
    return value;
}

// Eight bytes at `at` as one number whose order is theirs.
std::uint64_t wordAt(const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return __builtin_bswap64(value);
}

}  // namespace

bool RowOrder::greaterRest(const Row& a, const Row& b) {
    // Rows this long share their first 16 bytes as written; the rest is
    // compared a word at a time, in place of a library call for each pair.
    constexpr std::size_t SHARED = 16;
    if (a.size < SHARED || b.size < SHARED)
        return std::string_view(a.data, a.size) > std::string_view(b.data, b.size);
    const std::size_t common = std::min(a.size, b.size);
    std::size_t i = SHARED;
    for (; i + 8 <= common; i += 8) {
        const std::uint64_t x = wordAt(a.data + i);
        const std::uint64_t y = wordAt(b.data + i);
        if (x != y) return x > y;
    }
    for (; i < common; ++i)
        if (a.data[i] != b.data[i])
            return static_cast<unsigned char>(a.data[i]) > static_cast<unsigned char>(b.data[i]);
    return a.size > b.size;
}

void TableRows::add(std::string_view row) {
    const std::size_t bytes = row.size() + 1;  // and its line end
    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < bytes) {
        const std::size_t size = std::max(BLOCK_SIZE, bytes);
        // Not cleared: pages are touched as rows come.
        blocks_.push_back({std::unique_ptr<char[]>(new char[size]), 0, size});
    }
    Block& block = blocks_.back();
    char* const data = block.bytes.get() + block.used;
    if (!row.empty()) std::memcpy(data, row.data(), row.size());
    data[row.size()] = '\n';
    block.used += bytes;
    rows_.push_back({bigEndian(row, 0), bigEndian(row, 8), data, row.size()});
}

MadeRows TableRows::made(std::vector<TableRows> parts) {
    MadeRows made;
    for (TableRows& part : parts) {
        RowBytes& bytes = made.bytes.emplace_back();
        for (Block& block : part.blocks_)
            bytes.blocks_.push_back({std::move(block.bytes), block.used});
        made.orders.emplace_back().rows_ = std::move(part.rows_);
    }
    return made;
}

void RowOrder::sortDescending() {
    // First by the first 16 bytes as two numbers, which decide most places
    // cheaply; then each run of rows that share them by the whole rows (a
    // shorter row padded with zero bytes shares them with a longer one).
    const auto byHeads = [](const Row& a, const Row& b) {
        return a.head != b.head ? a.head > b.head : a.next > b.next;
    };
    const auto byRows = [](const Row& a, const Row& b) { return greaterRest(a, b); };
    std::sort(rows_.begin(), rows_.end(), byHeads);
    for (auto first = rows_.begin(); first != rows_.end();) {
        auto last = first + 1;
        while (last != rows_.end() && last->head == first->head && last->next == first->next)
            ++last;
        if (last - first > 1) std::sort(first, last, byRows);
        first = last;
    }
}

void RowBytes::forEachText(const std::vector<RowBytes>& parts,
                           const std::function<void(std::string_view)>& take) {
    for (const RowBytes& part : parts)
        for (const Block& block : part.blocks_) take({block.bytes.get(), block.used});
}

void RowOrder::sortEach(std::vector<RowOrder>& orders) {
    std::vector<std::function<void()>> sorts;
    for (RowOrder& order : orders) sorts.push_back([&order] { order.sortDescending(); });
    platform::runAtOnce(sorts);
}

void RowOrder::mergeRange(const std::vector<RowOrder>& orders,
                          const std::vector<std::size_t>& begin,
                          const std::vector<std::size_t>& end, std::span<const Row*> out) {
    // Merged through a tree of losers: each row out costs one comparison
    // on every level of the tree. Rows equal in every byte can come in any
    // order.
    const std::size_t k = orders.size();
    if (k == 0) return;
    std::vector<std::size_t> next = begin;
    const auto before = [&](std::size_t a, std::size_t b) {
        if (next[a] == end[a]) return false;
        if (next[b] == end[b]) return true;
        return greater(orders[a].rows_[next[a]], orders[b].rows_[next[b]]);
    };
    // Node 1 is the root, nodes below k play, node k + p is order p.
    std::vector<std::size_t> loser(k);
    const auto play = [&](auto& self, std::size_t node) -> std::size_t {
        if (node >= k) return node - k;
        const std::size_t a = self(self, 2 * node);
        const std::size_t b = self(self, 2 * node + 1);
        loser[node] = before(a, b) ? b : a;
        return loser[node] == b ? a : b;
    };
    std::size_t winner = play(play, 1);
    std::size_t written = 0;
    while (next[winner] < end[winner]) {
        const std::vector<Row>& rows = orders[winner].rows_;
        const std::size_t taken = next[winner]++;
        // The rows of an order come out in turn: their bytes are fetched ahead.
        if (taken + 4 < end[winner]) __builtin_prefetch(rows[taken + 4].data);
        out[written++] = &rows[taken];
        for (std::size_t node = (winner + k) / 2; node >= 1; node /= 2)
            if (before(loser[node], winner)) std::swap(loser[node], winner);
    }
}

void RowOrder::forEachMerged(const std::vector<RowOrder>& orders,
                             const std::function<void(std::string_view)>& take) {
    // The order is found first, in ranges of rows merged at once, then given
    // out: range j holds the rows below splitter j and not below splitter
    // j + 1, the splitters being rows of the largest order at even steps.
    std::size_t total = 0;
    const RowOrder* largest = nullptr;
    for (const RowOrder& order : orders) {
        total += order.size();
        if (largest == nullptr || order.size() > largest->size()) largest = &order;
    }
    if (total == 0) return;
    const std::size_t ranges = total < MERGE_RANGE_ROWS ? 1 : orders.size();
    // cuts[j][p]: where range j starts in order p.
    std::vector<std::vector<std::size_t>> cuts(ranges + 1);
    cuts[0].assign(orders.size(), 0);
    for (std::size_t j = 1; j < ranges; ++j) {
        const Row& splitter = largest->rows_[largest->size() * j / ranges];
        for (const RowOrder& order : orders)
            cuts[j].push_back(static_cast<std::size_t>(
                std::partition_point(order.rows_.begin(), order.rows_.end(),
                                     [&](const Row& row) { return !greater(splitter, row); }) -
                order.rows_.begin()));
    }
    for (const RowOrder& order : orders) cuts[ranges].push_back(order.size());
    // Each range is merged into a slice of its own.
    std::vector<const Row*> merged(total);
    std::vector<std::function<void()>> merges;
    std::size_t at = 0;
    for (std::size_t j = 0; j < ranges; ++j) {
        std::size_t rows = 0;
        for (std::size_t p = 0; p < orders.size(); ++p) rows += cuts[j + 1][p] - cuts[j][p];
        const std::span<const Row*> out(merged.data() + at, rows);
        at += rows;
        merges.push_back(
            [&orders, &cuts, j, out] { mergeRange(orders, cuts[j], cuts[j + 1], out); });
    }
    platform::runAtOnce(merges);
    // The rows, each with the "\n" that follows it in its block, are
    // gathered into pieces: one call for many rows, not one for each.
    std::string text;
    text.reserve(TEXT_PIECE_SIZE);
    for (const Row* row : merged) {
        text.append(row->data, row->size + 1);
        if (text.size() >= TEXT_PIECE_SIZE) {
            take(text);
            text.clear();
        }
    }
    if (!text.empty()) take(text);
}
