/*
 * Starts a program with posix_spawn, its standard output and error sent to files, and later waits
 * for it and reads those files back. startProgram builds the argument array, opens the capture
 * files in /tmp (or the given output path) and spawns; finishProgram waits, reads and removes the
 * capture files and clears them from the StartedProgram. runProgram does the two in a row. Before
 * each spawn the sanitizer settings are extended so that a sanitizer report ends the child with
 * CRASHED.
 */
#include "testsupport/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "testsupport/temp_dir.h"

// The parent's environment, handed to the child with the sanitizer settings added.
extern char** environ;

namespace testsupport {

namespace {

// A sanitizer report must not pass for a failed run's exit status.
void setSanitizerExitCode() {
    // Options the caller already set are kept; exitcode is appended only when that exact setting
    // is absent.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* old = std::getenv(name);
        std::string options = old != nullptr ? old : "";
        const std::string exitCode = "exitcode=" + std::to_string(CRASHED);
        if (options.find(exitCode) != std::string::npos) continue;
        // A colon separates it from earlier options: "detect_leaks=0" becomes
        // "detect_leaks=0:exitcode=99".
        options += (options.empty() ? "" : ":") + exitCode;
        ::setenv(name, options.c_str(), 1);
    }
}

// A fresh file in /tmp for one captured stream; its descriptor, -1 on failure.
int captureFile(std::string& path) {
    // mkstemp replaces the XXXXXX in place and creates the file, so `path` ends up holding the
    // real name.
    path = "/tmp/dorv-capture-XXXXXX";
    return ::mkstemp(path.data());
}

}  // namespace

// Splits at any whitespace, so runs of blanks give no empty words and an empty text gives no
// arguments at all.
std::vector<std::string> splitWords(const std::string& words) {
    std::istringstream in(words);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& outputPath) {
    StartedProgram started = startProgram(program, arguments, outputPath);
    return finishProgram(started);
}

StartedProgram startProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& outputPath) {
    StartedProgram started;
    // Copies give argv writable buffers that live until the spawn returns; the array must end with
    // a null pointer.
    std::string programText = program;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv = {programText.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // With a given path outPath stays empty, so finishProgram leaves `out` empty.
    const int outFile = outputPath.empty() ? captureFile(started.outPath)
                                           : ::open(outputPath.c_str(), O_WRONLY | O_CREAT, 0644);
    const int errFile = captureFile(started.errPath);
    // When either file fails to open nothing is spawned and pid stays -1, which finishProgram
    // reports as status -1.
    if (outFile >= 0 && errFile >= 0) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outFile, 1);
        posix_spawn_file_actions_adddup2(&actions, errFile, 2);
        setSanitizerExitCode();
        pid_t pid = 0;
        if (::posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ) == 0)
            started.pid = pid;
        posix_spawn_file_actions_destroy(&actions);
    }
    // The child gets its own descriptors through dup2, so the parent closes its copies whether or
    // not the spawn took place.
    if (outFile >= 0) ::close(outFile);
    if (errFile >= 0) ::close(errFile);
    return started;
}

// The program may still be writing, so this can be partial.
std::string errorsSoFar(const StartedProgram& started) { return readBytes(started.errPath); }

ProgramRun finishProgram(StartedProgram& started) {
    ProgramRun run;
    int status = 0;
    // Only a normal exit sets the status; a signal or a failed wait leaves -1.
    if (started.pid > 0 && ::waitpid(started.pid, &status, 0) == started.pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    // Cleared so that a second call neither waits again nor rereads removed files.
    started.pid = -1;
    if (!started.outPath.empty()) {
        run.out = readBytes(started.outPath);
        ::unlink(started.outPath.c_str());
    }
    if (!started.errPath.empty()) {
        run.err = readBytes(started.errPath);
        ::unlink(started.errPath.c_str());
    }
    started.outPath.clear();
    started.errPath.clear();
    return run;
}

}  // namespace testsupport
