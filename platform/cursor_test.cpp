/*
 * Checks the precedence in cursorPosition. With no source it gives 0, 0. A source answers until a
 * fixed position is set, and clearing that position brings the source back.
 */
#include "platform/cursor.h"

#include <gtest/gtest.h>

namespace {

TEST(Cursor, FixedPositionWinsOverTheSource) {
    EXPECT_EQ(platform::cursorPosition(), (platform::CursorPosition{0, 0}));  // no display
    platform::setCursorSource([] { return platform::CursorPosition{5, 6}; });
    EXPECT_EQ(platform::cursorPosition(), (platform::CursorPosition{5, 6}));
    platform::setFixedCursor(300, -2);
    EXPECT_EQ(platform::cursorPosition(), (platform::CursorPosition{300, -2}));
    platform::clearFixedCursor();
    EXPECT_EQ(platform::cursorPosition(), (platform::CursorPosition{5, 6}));
    // Empties the process-wide source so that later tests start with none.
    platform::setCursorSource(nullptr);
}

}  // namespace
