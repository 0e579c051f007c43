#pragma once
// The mouse cursor's position on the screen, behind a seam: the window's
// toolkit supplies the real position, tests fix one.

#include <functional>

namespace platform {

struct CursorPosition {
    int x = 0;
    int y = 0;
    bool operator==(const CursorPosition&) const = default;
};

// The fixed position when one is set, else the source's, else 0, 0 (no
// display: nothing can tell where a cursor would be).
CursorPosition cursorPosition();

// Where the real position comes from (the window's toolkit sets it).
void setCursorSource(std::function<CursorPosition()> source);

// Fixes the position until clearFixedCursor (tests only).
void setFixedCursor(int x, int y);
void clearFixedCursor();

}  // namespace platform
