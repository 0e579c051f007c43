// Times the CSV dialog on a winner table of 100,000 rows (about 9 MB): the
// load at the default row limit and at the largest one, and a timer tick
// (the layout pass), with the peak memory of a process that does each. Each
// case runs in a child process of its own.
//
//   csv_dialog_bench [repeats]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "board/settings.h"
#include "gui/dorv_csv.h"
#include "testsupport/scratch_dir.h"
#include "vcl/application.h"

namespace {

const char* const TABLE_FILE = "table.csv";
constexpr int TABLE_ROWS = 100000;

// Rows shaped like the winner table's: count, card, QP, date, ID, Res-number, name.
void writeTable() {
    std::string text;
    for (int i = 0; i < TABLE_ROWS; ++i) {
        const int n = (i * 7919) % TABLE_ROWS;
        text += std::to_string(1 + n % 8) + ",01 06 11 /16 21 /26 31 " +
                std::to_string(36 + n % 5) + " //,ALL QP,2017/05/08(Mon) 21:05:33.12,ID:AbCd" +
                std::to_string(n) + "," + std::to_string(n % 10000) + ",Taro" + std::to_string(n) +
                ",\r\n";
    }
    testsupport::writeBytes(TABLE_FILE, text);
}

struct Case {
    const char* name;
    std::function<void(TOKBottomDlg1&)> run;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Runs the case `repeats` times in a child and prints the best time and the
// child's peak memory.
void measure(const Case& c, int repeats) {
    const pid_t child = fork();
    if (child == 0) {
        SharedSettings.manageFile = "manage.txt";
        SharedSettings.csvRows = 5000;
        auto dialog = std::make_unique<TOKBottomDlg1>();
        double best = 1e9;
        for (int r = 0; r < repeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            c.run(*dialog);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
        }
        std::printf("%-34s %9.3f ms  peak %7.1f MB\n", c.name, best, peakMegabytes());
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    testsupport::ScopedTempDir dir;
    writeTable();
    const Case cases[] = {
        {"load 100,000 rows, limit 5000",
         [](TOKBottomDlg1& d) {
             d.arrangeControls("manage.txt", 5000);
             d.loadCsvTable(TABLE_FILE);
         }},
        {"load 100,000 rows, limit 100,000",
         [](TOKBottomDlg1& d) {
             d.arrangeControls("manage.txt", MAX_CSV_ROWS);
             d.loadCsvTable(TABLE_FILE);
         }},
        {"timer tick, 5000 rows shown",
         [](TOKBottomDlg1& d) {
             static bool loaded = false;
             if (!loaded) {
                 d.arrangeControls("manage.txt", 5000);
                 d.loadCsvTable(TABLE_FILE);
                 loaded = true;
             }
             d.Timer1.Tick();
         }},
    };
    for (const Case& c : cases) measure(c, repeats);
    return 0;
}
