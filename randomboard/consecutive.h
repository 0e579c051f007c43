#pragma once
// The generator of date lines: takes the template date line (the first line
// of "tarvik.txt") apart once, then makes the date lines that continue it,
// each one Res-number further and 25 seconds later, with a new poster ID
// after every 7th.
//
// Used for one run: construct with the template line, dateLine (go on only
// with 1 or more), nextHeader once per generated post, statusText, delete.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/characterizable.h"
#include "board/texts.h"
#include "randomboard/gap_id.h"

// The line buffer of the template and pick files: lines of at most 4223 bytes.
inline constexpr std::size_t MAIN_BUFFER_SIZE = 4224;

class Consecutive : public Characterizable {
  public:
    // Makes the GapID of dorv (MT on the clock seed). Does not recognise.
    explicit Consecutive(const std::string& line);
    // For a variant with its own poster-ID maker (tarvik's generator).
    Consecutive(const std::string& line, std::unique_ptr<GapID> idMaker);

    // 0: no date line (also a Res-number run straight into the month, whose
    // date would start before the line); 9: marker form, nothing taken apart;
    // otherwise the date position, after the parts are taken out.
    // A line that fails keeps the Res-number (and every other part) of the
    // last line taken apart.
    std::int32_t dateLine();
    std::string headerLine();  // the template line or the last generated one
    // The next generated date line; the template line unchanged when it was
    // not taken apart. resNumber becomes the Res-number it wrote.
    std::string nextHeader();
    // The time of the next generated date line as hh:mm:ss: `time` plus 25
    // seconds, on the time of day alone (modulo one day).
    std::string advanceTime();

    // The ID keeps the blank of " ID:", which then parts it from the time; a
    // line with "：" but no " ID:" gets 11 blanks.
    static constexpr DateLineRules TEMPLATE_RULES{.colonMark = FULL_WIDTH_COLON,
                                                  .postDateMark = POST_DATE_MARK,
                                                  .weekdayChars = WEEKDAY_CHARS,
                                                  .idKeepsBlank = true,
                                                  .idWithoutMark = "           "};
    static constexpr std::int32_t SECONDS_PER_STEP = 25;
    static constexpr std::int32_t LINES_PER_ID = 7;

    bool recognised = false;
    std::unique_ptr<GapID> gapId;
    std::int32_t generatedCount = 0;
    std::string date;  // "20" and the template's yy/mm/dd
    std::string weekday;
    std::string posterId;  // written straight after the time, its blank first
    std::string posterName;
    std::string time;

  protected:
    // dateLine with the given texts: a variant that holds the full-width
    // texts elsewhere passes TEMPLATE_RULES with them replaced.
    std::int32_t recogniseTemplate(const DateLineRules& rules);
};
