#pragma once
// tarvik's generator of date lines: the shared Consecutive with tarvik's own
// poster-ID maker (xorshift128, warmed up by the clock, long lines of the ID
// code file read in pieces) and its full-width texts kept in a Zenkaku holder.

#include <memory>
#include <string>

#include "randomboard/consecutive.h"
#include "randomboard/gap_id.h"
#include "tools/tarvik/zenkaku.h"

// A GapID on a fresh Xorshift with seed 0 (no draws of its own), reading
// lines of the ID code file longer than 127 bytes in pieces.
std::unique_ptr<GapID> makeTarvikGapId();

class TarvikConsecutive : public Consecutive {
  public:
    // Creates the GapID, then the holder. Does not recognise.
    explicit TarvikConsecutive(const std::string& line);
    // For tests: any poster-ID maker.
    TarvikConsecutive(const std::string& line, std::unique_ptr<GapID> idMaker);

    // The recognition of Consecutive, with "：", "投稿日" and the weekday
    // characters read from the holder.
    std::int32_t dateLine();

    std::unique_ptr<Zenkaku> zenkaku;
};
