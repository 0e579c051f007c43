#pragma once
// One run at a time in a working folder: an exclusive advisory lock on the
// folder itself, which the kernel drops when the process ends, so a killed run
// never leaves the folder locked and no lock file is left behind.

#include <string>

namespace platform {

class FolderLock {
  public:
    // Locks the current folder. When another process holds it, says so in
    // one line on standard error ("`program`: ...") and waits for it.
    explicit FolderLock(const std::string& program);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the folder could not be locked at all (it cannot be opened,
    // or its file system keeps no locks); the run then goes on unlocked.
    bool held() const { return held_; }
    // True when the lock was taken only after another run ended.
    bool waited() const { return waited_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    bool waited_ = false;
};

}  // namespace platform
