/*
 * Resets the shared settings before and after each test, clearing the fixed clock afterwards.
 */
#include "testsupport/temp_dir.h"

#include "board/settings.h"
#include "platform/clock.h"

namespace testsupport {

TempDirTest::TempDirTest() { SharedSettings = DORV_CODE{}; }

void TempDirTest::TearDown() {
    platform::clearFixedClock();
    SharedSettings = DORV_CODE{};
}

}  // namespace testsupport
