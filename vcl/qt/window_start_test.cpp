// dorv after a successful batch run, where the window cannot open: one line
// on standard error, the batch run's status, never a crash. And where the
// window module is looked for: beside the program or in ../lib/dorv/ from
// it, never in the current folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/testsupport/temp_dir.h"
#include "runs/testsupport/run_fixtures.h"

extern char** environ;

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

class WindowStartTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        runstest::writeManage();
        runstest::writeLines("who.txt", runstest::tripletBoard());
    }

    // Runs `program` with the variables of this process less those that
    // name a display, plus `variables`; its status, its standard error in
    // `errors`.
    int run(const std::string& program, const std::map<std::string, std::string>& variables) {
        std::vector<std::string> kept;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string name(*entry, std::strcspn(*entry, "="));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
                name != "ASAN_OPTIONS")
                kept.push_back(*entry);
        }
        // Qt's libraries, once loaded, keep allocations to the end.
        kept.push_back("ASAN_OPTIONS=detect_leaks=0");
        for (const auto& [name, value] : variables) kept.push_back(name + "=" + value);
        std::vector<char*> environment;
        for (std::string& entry : kept) environment.push_back(entry.data());
        environment.push_back(nullptr);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        const int spawned =
            ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        const bool waited = spawned == 0 && ::waitpid(pid, &status, 0) == pid;
        errors = readBytes("stderr.txt");
        ::unlink("stderr.txt");
        return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static void copyProgram(const std::string& from, const std::string& to) {
        writeBytes(to, readBytes(from));
        ASSERT_EQ(::chmod(to.c_str(), 0755), 0);
    }

    std::string errors;
};

std::string noWindow(const std::string& reason) {
    return "dorv: the window cannot open (" + reason + "); the batch run is done\n";
}

TEST_F(WindowStartTest, WithoutAUsableDisplayTheBatchRunEndsWithOneLine) {
    const struct {
        std::map<std::string, std::string> variables;
        std::string reason;
    } cases[] = {
        {{}, "no display"},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "no display"},
        {{{"DISPLAY", ":77"}}, "cannot connect to X display :77"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":77"}}, "cannot connect to X display :77"},
        {{{"QT_QPA_PLATFORM", "nosuch"}}, "no Qt platform plugin nosuch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(DORV_PATH, c.variables), 0) << c.reason;
        EXPECT_EQ(errors, noWindow(c.reason));
        EXPECT_FALSE(platform::fileExists("error.txt"));
    }
}

TEST_F(WindowStartTest, TheModuleIsFoundBesideTheProgramOrInLibDorvNeverInTheCurrentFolder) {
    // A program without its module, and a module in the current folder that
    // must not be taken.
    ASSERT_EQ(::mkdir("bin", 0755), 0);
    copyProgram(DORV_PATH, "bin/dorv");
    writeBytes("libdorv_window.so", "not a module");
    EXPECT_EQ(run("bin/dorv", {{"DISPLAY", ":77"}}), 0);
    EXPECT_EQ(errors, noWindow("libdorv_window.so not found beside the program or in ../lib/dorv"));

    // Installed: the module in ../lib/dorv/ from the program.
    ASSERT_EQ(::mkdir("lib", 0755), 0);
    ASSERT_EQ(::mkdir("lib/dorv", 0755), 0);
    copyProgram(DORV_WINDOW_MODULE, "lib/dorv/libdorv_window.so");
    EXPECT_EQ(run("bin/dorv", {{"DISPLAY", ":77"}}), 0);
    EXPECT_EQ(errors, noWindow("cannot connect to X display :77"));

    // A module that cannot be loaded: one line naming it, no crash.
    writeBytes("lib/dorv/libdorv_window.so", "not a module");
    EXPECT_EQ(run("bin/dorv", {{"DISPLAY", ":77"}}), 0);
    EXPECT_NE(errors.find("lib/dorv/libdorv_window.so"), std::string::npos) << errors;
    EXPECT_EQ(errors.rfind("dorv: the window cannot open (", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
