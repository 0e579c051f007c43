#pragma once
// Tests run as root, who may read and write anything. A case that needs a
// file its user cannot read or write runs in a child that gives root up.

#include <functional>

namespace testsupport {

// Runs `check` in a child process as the user nobody (when the tests run as
// root) and tells whether it returned true. Only the child sees what `check`
// changes in memory; files it writes stay.
bool passesUnprivileged(const std::function<bool()>& check);

}  // namespace testsupport
