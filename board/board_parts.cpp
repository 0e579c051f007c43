/*
 * Cuts a board file into byte ranges that can be read in parallel. boardPartCount picks how many
 * parts from the byte count and the split settings. splitBoard jumps to each even share, reads
 * forward line by line to the first line `startsPart` accepts, and ends the previous part there. A
 * share with no accepted line stays inside the part before it, and a read error drops all cuts.
 */
#include "board/board_parts.h"

#include <algorithm>
#include <thread>

#include "platform/files.h"
#include "platform/text_file.h"

// hardware_concurrency may return 0, hence the floor of 1. For 3 MiB with partSize 1 MiB and
// maxParts 4, the count is min(4, 3) = 3; a partSize of 0 lets `most` alone decide.
int boardPartCount(std::uint64_t bytes, const BoardSplit& split) {
    const std::uint64_t most = split.maxParts > 0
                                   ? static_cast<std::uint64_t>(split.maxParts)
                                   : std::max(1u, std::thread::hardware_concurrency());
    const std::uint64_t bySize = split.partSize > 0 ? bytes / split.partSize : most;
    return static_cast<int>(std::max<std::uint64_t>(1, std::min(most, bySize)));
}

std::vector<BoardPart> splitBoard(const std::string& path, std::uint64_t begin,
                                  const BoardSplit& split,
                                  const std::function<bool(const std::string&)>& startsPart) {
    // Early returns give this single part a size of 0 and an end of UINT64_MAX.
    std::vector<BoardPart> parts(1);
    parts[0].begin = begin;
    std::uint64_t size = 0;
    if (!platform::regularFileSize(path, size)) return parts;
    if (size <= begin) return parts;
    parts[0].size = size - begin;
    const int count = boardPartCount(size - begin, split);
    if (count < 2) return parts;
    // For example, 10 MB in 4 parts gives a share of 2.5 MB; the k-th search window is [begin +
    // k·share, begin + (k+1)·share).
    const std::uint64_t share = (size - begin) / static_cast<std::uint64_t>(count);
    if (share == 0) return parts;
    std::string line;
    for (int k = 1; k < count; ++k) {
        const std::uint64_t from = begin + share * static_cast<std::uint64_t>(k);
        const std::uint64_t to = from + share;
        // From the byte before `from`, so that the first whole line read
        // starts at or after it; the lines tested start before `to`.
        platform::LineReader in;
        if (!in.openPart(path, from - 1, UINT64_MAX) || !in.next(line)) continue;
        // Keeps every new begin strictly after the last one, so parts never repeat or overlap.
        if (in.position() <= parts.back().begin) continue;
        for (;;) {
            const std::uint64_t at = in.position();
            if (at >= to || !in.next(line)) break;
            if (!startsPart(line)) continue;
            parts.back().end = at;
            parts.back().nextLine = line;
            // The new part's end stays UINT64_MAX until a later cut closes it.
            parts.push_back(BoardPart{at, UINT64_MAX, std::string(), 0});
            break;
        }
        if (in.readError()) return std::vector<BoardPart>(1, BoardPart{begin, UINT64_MAX, {}, 0});
    }
    // Sizes are filled in last, because ends are known only once all cuts are made; the last part
    // runs to the file size measured at the start.
    for (BoardPart& part : parts)
        part.size = (part.end == UINT64_MAX ? size : part.end) - part.begin;
    return parts;
}
