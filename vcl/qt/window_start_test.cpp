// dorv after a successful batch run, where the window cannot open: one line
// on standard error, the batch run's status, never a crash. And where the
// window module is looked for: beside the program or in ../lib/dorv/ from
// it, never in the current folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/files.h"
#include "testsupport/fixtures.h"
#include "testsupport/program_run.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Sets environment variables for the programs a test starts and puts the old
// values back afterwards. An empty value unsets the variable.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& variables) {
        for (const auto& [name, value] : variables) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class WindowStartTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        testsupport::writeManage();
        testsupport::writeLines("who.txt", testsupport::tripletBoard());
    }

    // Runs `program` where no display is named but what `variables` name;
    // its status, its standard error in `errors`.
    int run(const std::string& program, std::map<std::string, std::string> variables) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            variables.emplace(name, "");
        // Qt's libraries, once loaded, keep allocations to the end.
        variables["ASAN_OPTIONS"] = "detect_leaks=0";
        const ScopedEnvironment environment(variables);
        const testsupport::ProgramRun result = testsupport::runProgram(program, {});
        errors = result.err;
        return result.status;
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
