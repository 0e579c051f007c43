// Times the three programs against the plain tools on the same files: each
// figure is a median of interleaved runs, given in milliseconds, as a ratio
// to `cp` and to `wc -l` of the same board text measured in the same round,
// and with the peak resident size of the process.
//
//   speed_bench [runs [scale...]]
//   DORV_BENCH_BEFORE=<build folder of another version> speed_bench ...
//       times that version's programs in the same rounds, for a before/after.
//
// Scale 1 is the all-picks board (every pick of one draw, about 14 MB);
// scale k holds its body k times. At scale 1 every program is timed; at the
// other scales only cp, wc and dorv, to show that the cost stays linear.

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testsupport/all_picks_board.h"
#include "testsupport/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct Command {
    std::string name;
    std::string folder;               // where it runs
    std::vector<std::string> argv;    // argv[0] is the program's path
    std::vector<std::string> before;  // files removed before each run (untimed)
    bool allScales = false;
};

struct Sample {
    double millis = 0;
    long peakKb = 0;
    bool ok = false;
};

// Removes the files of `folder` whose names start with one of `prefixes`.
void removeOutputs(const std::string& folder, const std::vector<std::string>& prefixes) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        for (const std::string& prefix : prefixes)
            if (name.rfind(prefix, 0) == 0) fs::remove(entry.path());
    }
}

Sample runOnce(const Command& command) {
    removeOutputs(command.folder, command.before);
    std::vector<char*> argv;
    for (const std::string& word : command.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(command.folder.c_str()) != 0) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Sample sample;
    sample.millis = took.count();
    sample.peakKb = usage.ru_maxrss;
    sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The all-picks board with its body `scale` times.
std::string board(int scale) {
    const std::string one = testsupport::allPicksBoard();
    const std::size_t bodyAt = one.find('\n') + 1;
    std::string text;
    text.reserve(one.size() * scale);
    text = one;
    for (int i = 1; i < scale; ++i) text.append(one, bodyAt, std::string::npos);
    return text;
}

bool sameBytes(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

bool measureScale(int scale, int runs) {
    testsupport::ScopedTempDir dir;
    const std::string root = dir.path();
    for (const char* folder : {"plain", "dorv", "tarvik", "kivur"})
        fs::create_directory(root + "/" + folder);
    std::size_t boardSize = 0;
    {
        const std::string text = board(scale);
        boardSize = text.size();
        for (const char* folder : {"plain", "dorv", "tarvik"})
            testsupport::writeBytes(root + "/" + folder + "/board.txt", text);
    }
    ::malloc_trim(0);  // a child starts with the resident size of this process
    const double boardMb = boardSize / (1024.0 * 1024.0);
    // tarvik's template date line and ID codes.
    testsupport::writeBytes(root + "/tarvik/tarvik.txt", testsupport::allPicksDateLine(0) + "\r\n");
    testsupport::writeBytes(root + "/tarvik/mepsa.txt",
                            "00 01 02 03 04 05 06 07 08 09 10 11 12 13\r\n");

    const std::string dorvDir = root + "/dorv";
    std::vector<Command> commands = {
        {"cp", root + "/plain", {"/bin/cp", "board.txt", "copy.txt"}, {"copy.txt"}, true},
        {"wc -l", root + "/plain", {"/usr/bin/wc", "-l", "board.txt"}, {}, true},
        {"dorv -q (table only)",
         dorvDir,
         {DORV_PATH, "board.txt", "-q", "-to-", "-p-"},
         {"who"},
         true},
        {"dorv -q (matrix test)", dorvDir, {DORV_PATH, "board.txt", "-q"}, {"who"}, true},
        {"dorv -q -to- (preedit)", dorvDir, {DORV_PATH, "board.txt", "-q", "-to-"}, {"who"}, false},
        // The passes write "who.txt" in place, each flushed to the disk.
        {"dorv -q -to- -o", dorvDir, {DORV_PATH, "board.txt", "-q", "-to-", "-o"}, {"who"}, false},
        {"tarvik -w30", root + "/tarvik", {TARVIK_PATH, "-w30", "board.txt"}, {"who"}, false},
        {"kivur -L1000000",
         root + "/kivur",
         {KIVUR_PATH, "-L1000000", "-s1"},
         {"kivur.txt"},
         false},
        {"kivur floor", root + "/kivur", {KIVUR_FLOOR_PATH, "1000000", "1"}, {"floor.txt"}, false},
    };
    // Another build of the programs, timed in the same rounds: before and after.
    if (const char* before = std::getenv("DORV_BENCH_BEFORE"); before != nullptr && *before) {
        const std::string build(before);
        const std::size_t count = commands.size();
        for (std::size_t c = 2; c < count; ++c) {
            Command earlier = commands[c];
            const std::string program = earlier.argv[0];
            if (program == KIVUR_FLOOR_PATH) continue;
            earlier.name = "before: " + earlier.name;
            earlier.argv[0] = program == DORV_PATH     ? build + "/runs/dorv"
                              : program == TARVIK_PATH ? build + "/tools/tarvik/tarvik"
                                                       : build + "/tools/kivur/kivur";
            earlier.folder += "-before";
            commands.push_back(earlier);
        }
        for (const char* folder : {"dorv", "tarvik", "kivur"}) {
            const std::string from = root + "/" + folder;
            fs::create_directory(from + "-before");
            for (const auto& entry : fs::directory_iterator(from))
                fs::copy_file(entry.path(), from + "-before/" + entry.path().filename().string());
        }
        runOnce({"", dorvDir + "-before", {build + "/runs/dorv"}, {}, false});
    }
    if (scale != 1)
        commands.erase(std::remove_if(commands.begin(), commands.end(),
                                      [](const Command& c) { return !c.allScales; }),
                       commands.end());

    // The first start in a folder writes manage.txt; one untimed run of each
    // command writes the files it makes when missing and warms the caches.
    runOnce({"", dorvDir, {DORV_PATH}, {}, false});
    bool ok = true;
    for (Command& command : commands) {
        if (!runOnce(command).ok) {
            std::fprintf(stderr, "%s failed\n", command.name.c_str());
            ok = false;
        }
    }
    if (scale == 1 && !sameBytes(root + "/kivur/kivur.txt", root + "/kivur/floor.txt")) {
        std::fprintf(stderr, "kivur floor: not the bytes kivur writes\n");
        ok = false;
    }
    std::vector<std::vector<double>> millis(commands.size());
    std::vector<long> peakKb(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const Sample sample = runOnce(commands[c]);
            ok = ok && sample.ok;
            millis[c].push_back(sample.millis);
            peakKb[c] = std::max(peakKb[c], sample.peakKb);
        }
    }

    const double cp = median(millis[0]);
    const double wc = median(millis[1]);
    std::printf("\nboard x%d: %zu bytes (%.1f MiB); medians of %d interleaved runs\n", scale,
                boardSize, boardMb, runs);
    std::printf("%-32s %9s %8s %8s %9s %9s %8s\n", "command", "ms", "x cp", "x wc -l", "ms/MiB",
                "peak MiB", "x board");
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const double ms = median(millis[c]);
        const double peakMb = peakKb[c] / 1024.0;
        std::printf("%-32s %9.1f %8.2f %8.2f %9.2f %9.1f %8.2f\n", commands[c].name.c_str(), ms,
                    ms / cp, ms / wc, ms / boardMb, peakMb, peakMb / boardMb);
    }
    const auto medianOf = [&](const std::string& name) {
        for (std::size_t c = 0; c < commands.size(); ++c)
            if (commands[c].name == name) return median(millis[c]);
        return 0.0;
    };
    if (scale == 1) {
        const double floorMs = medianOf("kivur floor");
        std::printf("kivur -L1000000: %.2f x its floor\n", medianOf("kivur -L1000000") / floorMs);
        if (const double before = medianOf("before: kivur -L1000000"); before > 0)
            std::printf("before: kivur -L1000000: %.2f x its floor\n", before / floorMs);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::vector<int> scales;
    for (int i = 2; i < argc; ++i) scales.push_back(std::max(1, std::atoi(argv[i])));
    if (scales.empty()) scales.push_back(1);
    std::printf(
        "targets: dorv -q <= 4 x cp, preedit <= 10 x cp, peak below the board,\n"
        "         tarvik -w30 <= 3.5 x cp, kivur <= 2 x its floor\n");
    bool ok = true;
    for (int scale : scales) ok = measureScale(scale, runs) && ok;
    return ok ? 0 : 1;
}
