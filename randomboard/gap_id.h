#pragma once
// Random poster IDs for generated date lines: " ID:" and 8 symbols, taken as a
// run of 8 consecutive codes of the ID code file "mepsa.txt" from a random
// start, wrapping at the end of the list.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/texts.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "randomboard/prng.h"

class GapID {
  public:
    // The generator of dorv: an MT on the clock seed, with 400 outputs dropped
    // beyond its own warm-up. Reseeds the program-wide MT19937 state.
    GapID();
    // Any other 32-bit source (not null), used as it comes: no outputs are
    // dropped here.
    // tarvik hands in its own generator this way.
    explicit GapID(std::unique_ptr<PRNG> source);

    // Reads the whole ID code file into `codes`. False, with errorText set and
    // the old list kept, when it cannot be opened. A file unchanged since a
    // read (the same stamp, settled then) is not read again.
    bool readIds();
    // A new ID (12 bytes), or "" when the file cannot be read or holds no code.
    std::string nextId();

    static constexpr std::string_view EMPTY_TEXT = "";
    static constexpr std::string_view ID_TEXT = " ID:";
    // The 64 ID symbols, numbered 0 to 63 in this order.
    static constexpr std::string_view SYMBOLS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr std::string_view READ_ERROR_TEXT =
        userMessage("ifstream in( MEPSA_TEXT.c_str(), ios::binary)");
    // Without a code no symbol can be chosen; this shows in the status text.
    static constexpr std::string_view NO_CODE_TEXT = "mepsa.txt: no ID code";
    static constexpr std::size_t ID_BUFFER_SIZE = 128;
    static constexpr std::int32_t ID_LENGTH = 8;
    static constexpr std::int32_t DROPPED_OUTPUTS = 400;
    // A codeTable cell that holds no value: its code is skipped.
    static constexpr std::int32_t NO_CODE = -1;

    // The value of a two-byte code, indexed by first byte * 256 + second
    // byte: 10 * a + b for the digits a and b, NO_CODE everywhere else.
    static constexpr std::array<std::int32_t, 256 * 256> codeTable = [] {
        std::array<std::int32_t, 256 * 256> table{};
        table.fill(NO_CODE);
        for (int a = 0; a < 10; ++a) {
            for (int b = 0; b < 10; ++b) table[('0' + a) * 256 + ('0' + b)] = 10 * a + b;
        }
        return table;
    }();

    std::vector<std::int32_t> codes;  // the codes of the last successful read, in file order
    std::int32_t idCount = 0;         // IDs made so far
    std::int32_t codeCount = 0;
    std::string errorText;  // the last failure; a later success keeps it
    std::string alphabet{SYMBOLS};
    std::unique_ptr<PRNG> generator;
    // dorv stops reading at a line of 128 bytes or more; tarvik sets split,
    // which reads such a line in pieces of 127.
    platform::LineLimit lineLimit = platform::LineLimit::stop;

  private:
    void scanLine(const std::string& line);

    // The stamp of the file `codes` were read from, kept only when it was
    // settled before the read, and the line limit they were read with.
    std::optional<platform::FileStamp> readStamp;
    platform::LineLimit readLimit = platform::LineLimit::none;
};
