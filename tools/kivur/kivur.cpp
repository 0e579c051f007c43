#include "tools/kivur/kivur.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "board/numbered.h"
#include "board/texts.h"
#include "board/usage_text.h"
#include "platform/clock.h"
#include "platform/folder_lock.h"
#include "platform/text_file.h"
#include "randomboard/ball_cell_data.h"
#include "randomboard/pick_draw.h"
#include "randomboard/prng.h"

namespace {

constexpr const char* BUILD_TAG = "linux";
constexpr double VERSION = 1.04;

// Picks are collected and written in pieces of about this size.
constexpr std::size_t CHUNK_BYTES = 1 << 16;

// Where the picks go: "kivur.txt" through the text-mode writer (which turns
// "\n" into CR LF), or standard output, which gets CR LF written out. The
// file is written beside "kivur.txt" and renamed into place at the end, so a
// failed or killed run leaves the previous pick file whole.
class PickOutput {
  public:
    explicit PickOutput(bool standardOutput) : standardOutput_(standardOutput) {}

    bool open() { return standardOutput_ || file_.open(KIVUR_FILE); }
    const char* lineEnd() const { return standardOutput_ ? "\r\n" : "\n"; }
    std::string& buffer() { return buffer_; }

    // Writes the buffer out; false once any write failed.
    bool flush() {
        if (standardOutput_) {
            if (!buffer_.empty() &&
                std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) {
                failed_ = true;
            }
        } else {
            file_.write(buffer_);
            if (!file_.ok()) failed_ = true;
        }
        buffer_.clear();
        return !failed_;
    }

    bool close() {
        flush();
        if (standardOutput_) {
            if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) failed_ = true;
        } else if (!file_.commit()) {
            failed_ = true;
        }
        return !failed_;
    }

    const char* name() const { return standardOutput_ ? "standard output" : KIVUR_FILE; }

  private:
    bool standardOutput_;
    bool failed_ = false;
    platform::ReplacingWriter file_;
    std::string buffer_;
};

}  // namespace

KivurSettings readKivurWords(const std::vector<std::string>& words) {
    KivurSettings settings;
    const KivurSettings defaults;
    for (const std::string& word : words) {
        if (word == "-c5") {
            settings.freeAsStars = true;
        } else if (word == "-m" || word == "-t") {
            settings.freeAsStars = true;
            settings.matrixForm = true;
        } else if (word == "-r") {
            settings.standardOutput = true;
        } else if (word == "-V") {
            settings.usage = KivurUsage::plain;
            return settings;
        } else if (word == "-VC") {
            settings.usage = KivurUsage::withComments;
            return settings;
        } else {
            struct NumberOption {
                const char* option;
                std::int32_t& setting;
                std::int32_t fallback;
            };
            const NumberOption options[] = {
                {"-f", settings.idling, defaults.idling},
                {"-L", settings.lineCount, defaults.lineCount},
                {"-l", settings.lineCount, defaults.lineCount},
                {"-s", settings.seed, defaults.seed},
            };
            for (const NumberOption& o : options)
                if (takeOptionNumber(word, o.option, o.fallback, o.setting)) break;
        }
    }
    return settings;
}

void printUsage(bool withComments) {
    static constexpr UsageLine USAGE_LINES[] = {
        {"kivur                ", "Produce kivur.txt "},
        {"kivur -c5            ", "Cell-5 is expressed as **."},
        {"kivur -f400          ", "idling "},
        {"kivur -L30           ", "30 lines "},
        {"kivur -r             ", "standard output "},
        {"kivur -r > file_name ", "Redirect."},
        {"kivur -s12345        ", "seed "},
        {"kivur -s0            ", "Time is used as seed. "},
        {"kivur -m             ", "Each triplet is expressed as a 3 x 3 matrix. "},
        {"kivur -V             ", "version "},
        {"kivur -VC            ", "version with comments"},
    };
    char version[64];
    std::snprintf(version, sizeof version, "kivur %s-%1.2f", BUILD_TAG, VERSION);
    printUsageText(version, USAGE_LINES, withComments);
}

int runKivur(const std::vector<std::string>& words) {
    const KivurSettings settings = readKivurWords(words);
    if (settings.usage != KivurUsage::none) {
        printUsage(settings.usage == KivurUsage::withComments);
        return 1;
    }

    // The clock seed here is the calendar time taken whole (64-bit).
    const std::int64_t seed =
        settings.seed == 0 ? static_cast<std::int64_t>(platform::currentTime()) : settings.seed;
    seed_generator(seed, settings.idling);

    // The pick file is written in the working folder, one run at a time:
    // a dorv start there removes what a killed run left beside its files.
    std::optional<platform::FolderLock> lock;
    if (!settings.standardOutput) lock.emplace("kivur");
    PickOutput output(settings.standardOutput);
    if (!output.open()) {
        std::fprintf(stderr, userMessage("kivur: cannot create %s\n"), KIVUR_FILE);
        return 1;
    }

    const std::string lineEnd = output.lineEnd();
    PickTexts texts;
    texts.freeAsStars = settings.freeAsStars;
    std::string& out = output.buffer();
    if (settings.matrixForm) {
        texts.firstRowEnd = lineEnd;
        texts.secondRowEnd = lineEnd;
        texts.cardEnd = lineEnd;
        out += lineEnd;
    }

    BallCellData data;
    KivurTable table{};
    makeBallCellData(table, data);
    PickDraw pick(table);
    bool writing = true;
    for (std::int32_t i = 0; i < settings.lineCount && writing; ++i) {
        pick.draw(genrand_int32);
        pick.compose(texts, out);
        out += lineEnd;
        // A failed write ends the drawing: nothing more could reach the file.
        if (out.size() >= CHUNK_BYTES) writing = output.flush();
    }
    if (!output.close()) {
        std::fprintf(stderr, userMessage("kivur: cannot write %s\n"), output.name());
        return 1;
    }
    return 0;
}
