#pragma once
// The frame every board pass shares: one run reads a board text, builds its
// output in memory and saves it in one piece under a time name (or as
// "who.txt" when asked to overwrite).

#include <functional>
#include <string>
#include <string_view>

#include "board/board_parts.h"
#include "board/texts.h"
#include "passes/pass_options.h"
#include "platform/at_once.h"
#include "platform/text_file.h"

class BoardPass {
  public:
    virtual ~BoardPass() = default;
    BoardPass(const BoardPass&) = delete;
    BoardPass& operator=(const BoardPass&) = delete;

    // Writes outputText to the named file, without the line ends at its
    // start (unless it holds nothing else). The old file stays whole when the
    // write fails. On failure errorText = saveMessage + name + CLOSE_TEXT.
    bool save(const std::string& outputFile);

    std::string errorText;   // the message of the failure
    std::string outputFile;  // the name of the file the run writes

  protected:
    // saveMessage opens the message of a failed save, e.g. "e23: ofstream saveFile( ".
    BoardPass(const PassOptions& options, const char* saveMessage);

    // Opens the board text; lines of any length are read. On failure
    // errorText = openMessage + whoFile + CLOSE_TEXT.
    bool openInput(const std::string& whoFile, const char* openMessage);
    // The next line; false at the end of the input.
    bool readLine(std::string& line) { return input.next(line); }
    // The same, the line valid until the next read.
    bool readLine(std::string_view& line) { return input.next(line); }
    // Line 1; on failure errorText = lineOneMessage, which is complete as it stands.
    bool readFirstLine(std::string& line, const char* lineOneMessage);
    void closeInput() { input.close(); }
    // outputFile = "who.txt" with overwrite, else a fresh time name.
    void nameOutput(const std::string& extension);
    // Once outputText holds `atLeast` bytes and outputFile is named, writes
    // it ahead beside the output and empties it, so that a long board text is
    // never held whole in memory; save renames the result into place.
    void spillOutput(std::size_t atLeast = SPILL_SIZE);
    // A line of output and its line end, the same as adding them to
    // outputText, but written straight ahead once outputFile is named.
    void writeOutputLine(std::string_view line);
    // Whole lines, each with its "\n", the same as writing them one by one.
    void writeOutputText(std::string_view text);

    bool serialNames;
    bool overwrite;
    const char* saveMessage;
    static constexpr int LINE_END_LENGTH = 1;
    std::string outputText;
    platform::LineReader input;

  private:
    static constexpr std::size_t SPILL_SIZE = 1 << 20;
    platform::Durability outputDurability() const;
    platform::ReplacingWriter output;  // beside outputFile until save renames it
    bool outputOpen = false;
};

// The preedit passes write their output section by section: a date line (or
// the empty line that stands for the text before the first date line) and
// the body lines the pass kept for it.
class PreeditPass : public BoardPass {
  public:
    // How the body is cut and read on several cores: in many small parts,
    // so that the few made ahead of the one written hold little memory.
    BoardSplit split{.partSize = 1 << 18, .maxParts = 64};
    platform::InOrder spread;

  protected:
    // Writes part of the body: every line `in` gives, onto `out`. Part 0's
    // out opens with the section open after line 1, which it may drop; every
    // later part starts at a date line. `last`: the part ends the board.
    using PartConverter =
        std::function<void(platform::LineReader& in, std::string& out, bool last)>;
    PreeditPass(const PassOptions& options, const char* saveMessage);

    // Opens the board text and reads line 1 into `line` (the messages as for
    // openInput and readFirstLine), then copies it out with copyDrawLine.
    bool openBoard(const std::string& whoFile, const char* openMessage, const char* lineOneMessage,
                   std::string& line);
    // Line 1 goes out first, under an empty date line, when keepDrawLine is set.
    void copyDrawLine(const std::string& line);
    // The end of every pass: closes the input, flushes the last section and saves.
    bool finishOutput();
    // The body from the reader's place to the end, cut at date lines and
    // converted part by part on several cores (or whole on this thread when
    // a part cannot be opened), then saved: the parts' output goes out in
    // board order, up to and with the first part that could not be read, as
    // one reading would stop there. A pass whose lines convert on their own
    // and whose resus run from one date line to the next gives the bytes of
    // one reading.
    bool convertBody(const std::string& whoFile, const PartConverter& convertPart);
    // Flushes the section being collected and opens the next under dateLine
    // (outputOpen the output when it is large).
    void startSection(const std::string& dateLine);
    void addBodyLine(const std::string& line);
    // currentDateLine, a line end and postText into outputText; postText empties.
    virtual void flush();
    // True when the line starts a resu: DateFollowed with parseOnly gives 1 or
    // more. Lines that cannot be date lines are answered without making one.
    static bool isDateLine(std::string_view line);

    bool keepDrawLine;
    static constexpr bool PARSE_ONLY = true;
    std::string currentDateLine;
    std::string postText;
};
