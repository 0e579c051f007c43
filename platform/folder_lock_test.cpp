#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "testsupport/temp_dir.h"

namespace {

const std::string WAITING = "holder: waiting for the other run in this folder to end\n";

class FolderLockTest : public testsupport::TempDirTest {
  protected:
    // Starts a child that takes the folder lock with its standard error on a
    // pipe, writes "held" there once it has it, and stays until killed.
    pid_t startHolder() {
        if (::pipe(pipe_) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipe_[1], 2);
            // Not the test's own hold on the folder, which fork copied.
            for (int fd = 3; fd < 1024; ++fd) ::close(fd);
            platform::FolderLock lock("holder");
            static_cast<void>(::write(2, "held\n", 5));
            for (;;) ::pause();
        }
        ::close(pipe_[1]);
        return child;
    }

    // What the child wrote, read until `expected` has come (or the pipe ends).
    std::string readUntil(const std::string& expected) {
        while (got_.find(expected) == std::string::npos) {
            char buffer[64];
            const ssize_t n = ::read(pipe_[0], buffer, sizeof buffer);
            if (n <= 0) break;
            got_.append(buffer, static_cast<std::size_t>(n));
        }
        return got_;
    }

    void TearDown() override {
        ::close(pipe_[0]);
        testsupport::TempDirTest::TearDown();
    }

    int pipe_[2] = {-1, -1};
    std::string got_;
};

TEST_F(FolderLockTest, TakenAtOnceInAFreeFolderAndLeavesNoFile) {
    {
        platform::FolderLock lock("waiting");
        EXPECT_TRUE(lock.held());
        EXPECT_FALSE(lock.waited());
    }
    EXPECT_TRUE(platform::listMatchingFiles("*").empty());
}

TEST_F(FolderLockTest, SecondRunWaitsAndSaysSoOnce) {
    // The test holds the folder; the child must wait, say so, and go on once
    // the test lets go.
    platform::FolderLock* mine = new platform::FolderLock("unused");
    ASSERT_TRUE(mine->held());
    const pid_t child = startHolder();
    ASSERT_GT(child, 0);
    EXPECT_EQ(readUntil("end\n"), WAITING);
    delete mine;
    EXPECT_EQ(readUntil("held\n"), WAITING + "held\n");
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

TEST_F(FolderLockTest, KilledHolderLeavesTheFolderFree) {
    const pid_t child = startHolder();
    ASSERT_GT(child, 0);
    ASSERT_EQ(readUntil("held\n"), "held\n");
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    platform::FolderLock lock("waiting");
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(lock.waited());
}

}  // namespace
