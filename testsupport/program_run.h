#pragma once
// Runs a built program, as the end-to-end tests do: in the current directory,
// without a shell, its standard output and error captured.

#include <string>
#include <vector>

namespace testsupport {

// The exit status a crash or a sanitizer report gives: never a program's own.
inline constexpr int CRASHED = 99;

struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not start or end normally
    std::string out;  // standard output, unless it went to a file
    std::string err;  // standard error
};

// `words` split at blanks, as a plain command line has them.
std::vector<std::string> splitWords(const std::string& words);

// Runs `program` with `arguments`. Standard output goes to `outputPath` when
// one is given (e.g. "/dev/full"), else into `out`.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& outputPath = "");

// A program started without waiting for it, for runs that overlap.
struct StartedProgram {
    int pid = -1;
    std::string outPath;  // where its captured streams go
    std::string errPath;
};
StartedProgram startProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& outputPath = "");
// What it has written on standard error so far.
std::string errorsSoFar(const StartedProgram& started);
// Waits for it to end; its status and streams.
ProgramRun finishProgram(StartedProgram& started);

}  // namespace testsupport
