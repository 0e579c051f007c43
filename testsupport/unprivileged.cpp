/*
 * Runs a check in a forked child that first drops root, when it has it, and reports success only
 * on exit status 0.
 */
#include "testsupport/unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr uid_t NOBODY = 65534;

}  // namespace

bool passesUnprivileged(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The group goes first, since a process that has dropped root may no longer change it.
        if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
