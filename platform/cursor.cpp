/*
 * Gives the cursor position from, in order, a test's fixed position, an installed source function,
 * or 0, 0 when neither exists.
 */
#include "platform/cursor.h"

namespace platform {

namespace {
bool fixed = false;
CursorPosition fixedPosition;
// The source is a function-local static, so it is built on first use.
std::function<CursorPosition()>& source() {
    static std::function<CursorPosition()> instance;
    return instance;
}
}  // namespace

CursorPosition cursorPosition() {
    if (fixed) return fixedPosition;
    if (source()) return source()();
    return {};
}

void setCursorSource(std::function<CursorPosition()> newSource) { source() = std::move(newSource); }

void setFixedCursor(int x, int y) {
    fixed = true;
    fixedPosition = {x, y};
}

// fixedPosition is kept, but it is ignored until the next setFixedCursor.
void clearFixedCursor() { fixed = false; }

}  // namespace platform
