// Times every board pass and winner finder on the board text that holds all
// 390,625 picks of one draw (about 15 MB) and reports its throughput and the
// peak memory of a process that runs it. Each pass runs in a child process of
// its own, so that its peak resident size is its own.
//
//   passes_bench [repeats [name]]   (name: run only the passes whose name holds it)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "passes/dorv_mask.h"
#include "passes/drafo.h"
#include "passes/exclude_text.h"
#include "passes/table_csv.h"
#include "passes/triplet.h"
#include "testsupport/all_picks_board.h"
#include "testsupport/scratch_dir.h"

namespace {

// Relative name of the board text that main writes once; every child reads this same file.
const char* const BOARD_FILE = "board.txt";

// One run of a pass on the board; false when the pass failed.
using Run = std::function<bool(std::string& outputFile, std::string& errorText)>;

// The name is both the first column of the printed row and what the command-line filter is matched
// against.
struct Pass {
    const char* name;
    Run run;
};

// Each call of the returned Run makes a fresh pass object, so no state carries from one repeat to
// the next. It copies outputFile and errorText out before deleting the object, so the caller can
// still remove the output and print the error.
template <typename P, typename Call>
Run runOf(std::function<P*()> make, Call call) {
    return [make, call](std::string& outputFile, std::string& errorText) {
        P* pass = make();
        const bool ok = call(*pass);
        outputFile = pass->outputFile;
        errorText = pass->errorText;
        delete pass;
        return ok;
    };
}

// The order here is the order of the printed rows; main forks one child for each entry that passes
// the filter.
std::vector<Pass> passes() {
    std::vector<Pass> list;
    list.push_back(
        {"ExcludeText::excludePosts",
         runOf<ExcludeText>([] { return new ExcludeText("exclude.txt", {.keepDrawLine = true}); },
                            [](ExcludeText& p) { return p.excludePosts(BOARD_FILE); })});
    list.push_back({"Drafo::normalizeNotation",
                    runOf<Drafo>([] { return new Drafo({.keepDrawLine = true}); },
                                 [](Drafo& p) { return p.normalizeNotation(BOARD_FILE); })});
    list.push_back({"Triplet::convertMatrices",
                    runOf<Triplet>([] { return new Triplet({.keepDrawLine = true}); },
                                   [](Triplet& p) { return p.convertMatrices(BOARD_FILE); })});
    // The return value of detectMatrices is not counted as a failure, so this run always reports
    // success. It leaves outputFile empty, so measure has nothing to remove.
    list.push_back({"Triplet::detectMatrices", [](std::string&, std::string& errorText) {
                        Triplet pass({.keepDrawLine = true});
                        pass.detectMatrices(BOARD_FILE);  // true only when it finds a matrix
                        errorText = pass.errorText;
                        return true;
                    }});
    list.push_back({"DorvMask::findWinners",
                    runOf<DorvMask>([] { return new DorvMask(2, PassOptions{}); },
                                    [](DorvMask& p) { return p.findWinners(BOARD_FILE); })});
    list.push_back({"TableCsv::writeCsvTable",
                    runOf<TableCsv>([] { return new TableCsv(PassOptions{}); },
                                    [](TableCsv& p) { return p.writeCsvTable(BOARD_FILE); })});
    return list;
}

// A child copies this struct byte for byte through a pipe to the parent, so it must stay trivially
// copyable: a std::string or pointer member would arrive as garbage.
struct Result {
    double bestSeconds = 0;     // wall clock
    double bestCpuSeconds = 0;  // user and system time of the process
    // This includes whatever the child inherited from the parent at fork; main subtracts it to
    // print the "over start" column.
    long startKb = 0;           // resident size when the child began
    bool ok = false;
};

// The seconds are summed first and the microsecond parts are added after, so 1 s 600000 µs of user
// time plus 0 s 500000 µs of system time gives 2.1.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the pass `repeats` times in this (child) process.
Result measure(const Pass& pass, int repeats) {
    // Best wall time and best CPU time are minimised separately, so they may come from different
    // repeats. A failed repeat marks the result as not ok, but the loop keeps going.
    Result result;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    result.startKb = usage.ru_maxrss;
    result.ok = true;
    for (int i = 0; i < repeats; ++i) {
        std::string outputFile, errorText;
        const double cpuStart = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = pass.run(outputFile, errorText);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const double cpu = cpuSeconds() - cpuStart;
        // The first repeat seeds both minimums, because the zero defaults would otherwise never be
        // beaten.
        if (i == 0 || cpu < result.bestCpuSeconds) result.bestCpuSeconds = cpu;
        if (!ok) {
            std::fprintf(stderr, "%s failed: %s\n", pass.name, errorText.c_str());
            result.ok = false;
        }
        if (i == 0 || took.count() < result.bestSeconds) result.bestSeconds = took.count();
        // Removing the output after each repeat means the next repeat starts without it and
        // repeated runs do not pile up on the disk.
        if (!outputFile.empty()) std::remove(outputFile.c_str());
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    // A non-numeric or zero argument gives atoi 0, which is raised to 1.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // An empty filter keeps every pass, because find("") returns 0.
    const std::string only = argc > 2 ? argv[2] : "";
    testsupport::ScopedTempDir dir;
    std::size_t boardSize = 0;
    {
        const std::string board = testsupport::allPicksBoard();
        boardSize = board.size();
        testsupport::writeBytes(BOARD_FILE, board);
    }  // freed before the children start
    // Throughput uses decimal megabytes, while the RSS columns divide kilobytes by 1024.
    const double megabytes = boardSize / 1e6;
    std::printf("board text: %zu bytes, %d picks; best of %d runs each\n", boardSize,
                testsupport::ALL_PICKS_COUNT, repeats);
    std::printf("%-28s %9s %9s %9s %9s %12s %12s\n", "pass", "wall ms", "MB/s", "cpu ms", "MB/s",
                "peak RSS MB", "over start");

    bool allOk = true;
    for (const Pass& pass : passes()) {
        if (std::string(pass.name).find(only) == std::string::npos) continue;
        // The child closes the read end and the parent closes the write end. If the child dies
        // before writing, the parent's read hits end of file, and `received` becomes false.
        int channel[2];
        if (pipe(channel) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(channel[0]);
            const Result result = measure(pass, repeats);
            const ssize_t written = write(channel[1], &result, sizeof result);
            _exit(written == static_cast<ssize_t>(sizeof result) ? 0 : 1);
        }
        close(channel[1]);
        Result result;
        // A short read counts as no result, in the same way as a missing one.
        const bool received = read(channel[0], &result, sizeof result) == sizeof result;
        close(channel[0]);
        int status = 0;
        rusage usage{};
        // wait4 returns the child's own rusage; its ru_maxrss is the child's peak, in kilobytes on
        // Linux.
        wait4(child, &status, 0, &usage);
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "%s: killed by signal %d\n", pass.name, WTERMSIG(status));
        // Any of these failures makes the exit status 1, but the row is still printed.
        if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !result.ok)
            allOk = false;
        const double peakMb = usage.ru_maxrss / 1024.0;
        // For example, a 15 MB board with a best time of 0.1 s shows 150 MB/s.
        std::printf("%-28s %9.1f %9.1f %9.1f %9.1f %12.1f %12.1f%s\n", pass.name,
                    result.bestSeconds * 1e3, megabytes / result.bestSeconds,
                    result.bestCpuSeconds * 1e3, megabytes / result.bestCpuSeconds, peakMb,
                    (usage.ru_maxrss - result.startKb) / 1024.0, result.ok ? "" : "  FAILED");
    }
    // For a 15,000,000-byte board the memory target printed is 3 × 14.3 = 42.9.
    std::printf("targets: at least 100 MB/s; peak RSS under %.1f MB (three times the board)\n",
                3 * boardSize / (1024.0 * 1024.0));
    return allOk ? 0 : 1;
}
