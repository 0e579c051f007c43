#pragma once
// An ID maker whose generator always answers 0, so that tests pin its IDs.

#include <cstdint>
#include <memory>

#include "randomboard/gap_id.h"
#include "randomboard/prng.h"

namespace testsupport {

class ZeroSource : public PRNG {
  public:
    std::uint32_t next() override { return 0; }
};

inline std::unique_ptr<GapID> zeroGapId() {
    return std::make_unique<GapID>(std::make_unique<ZeroSource>());
}

}  // namespace testsupport
