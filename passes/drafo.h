#pragma once
// The notation pass: rewrites every body line of a board text into the plain
// notation the other passes read, through the built-in full-width map and the
// replacement table "drafo.csv".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "passes/board_pass.h"

// Writes the default "drafo.csv" (24 pairs) in the current directory when no
// file of that name exists; an existing file is never replaced, even one that
// cannot be read. Reports nothing.
void writeDefaultDrafo();

class Drafo : public PreeditPass {
  public:
    // Makes sure "drafo.csv" exists; the pairs are read by normalizeNotation.
    explicit Drafo(const PassOptions& options);

    // The pass. True: outputFile names the file written. False: errorText
    // holds the message. A table that cannot be read leaves e18 in errorText;
    // only the full-width map applies then.
    bool normalizeNotation(const std::string& whoFile);

    // Reads "drafo.csv" into fromTexts and toTexts.
    bool readPairs();
    // The text with the characters of the full-width map replaced.
    std::string mapFullWidth(const std::string& text) const;
    // The text with every pair applied in table order.
    std::string replacePairs(const std::string& text) const;

    static constexpr const char* EMPTY_FIELD = "\\a";

    // The ASCII character written for a two-byte character of the map, or 0
    // when the character is not in it. Only lead bytes 0x81 and 0x82 occur.
    struct FullWidthTable {
        char characters[2][256] = {};
        char find(unsigned char lead, unsigned char trail) const {
            return lead == 0x81 || lead == 0x82 ? characters[lead - 0x81][trail] : 0;
        }
    };
    static const FullWidthTable fullWidthTable;

    std::vector<std::string> fromTexts;
    std::vector<std::string> toTexts;  // entry i replaces fromTexts entry i

  private:
    // The bytes and (hashed) byte pairs a text holds: a pair whose from text
    // needs one the line lacks cannot match and is not searched for.
    // After a replacement the bits only grow: stale ones make a search
    // happen that finds nothing, never one be skipped.
    struct Fingerprint {
        std::array<std::uint64_t, 12> bits{};  // 256 byte bits, then 512 pair bits
        Fingerprint() = default;
        explicit Fingerprint(std::string_view text);
        void addPair(unsigned char previous, unsigned char c);
        void add(const Fingerprint& other);
        bool holds(unsigned bit) const { return (bits[bit >> 6] >> (bit & 63)) & 1; }
    };
    // The bits of a from text, pair bits first: they rule out the most.
    std::vector<std::vector<std::uint16_t>> fromBits;
    std::vector<Fingerprint> toPrints;

    // Working space of one reading of body lines.
    struct LineSpace {
        std::string line;
        std::string scratch;
    };

    void mapFullWidthInto(std::string_view text, std::string& out) const;
    // A body line rewritten, with its line end, onto the end of out.
    void convertLine(std::string_view line, std::string& out, LineSpace& space) const;
    // Every line of `in` rewritten (date lines as they stand) onto out.
    void convertPart(platform::LineReader& in, std::string& out) const;
    // Applies the pairs to text in place; scratch is working space.
    void applyPairs(std::string& text, std::string& scratch) const;
};
