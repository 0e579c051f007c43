/*
 * Takes an exclusive flock on a descriptor of the current folder, first without blocking. If
 * another process holds the lock, it writes one line to stderr and then blocks until the lock is
 * free. The descriptor stays open for the object's life.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// O_CLOEXEC keeps programs started with exec from inheriting the descriptor, and with it the lock.
int openCurrentFolder() { return ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

int lockRetrying(int fd, int operation) {
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace

FolderLock::FolderLock(const std::string& program) {
    fd_ = openCurrentFolder();
    if (fd_ < 0) return;
    if (lockRetrying(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
    }
    // Errors other than contention leave held_ false without waiting or a message.
    if (errno == EWOULDBLOCK) {
        std::fprintf(stderr, "%s: waiting for the other run in this folder to end\n",
                     program.c_str());
        std::fflush(stderr);
        waited_ = true;
        held_ = lockRetrying(fd_, LOCK_EX) == 0;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace platform
