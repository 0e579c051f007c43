/*
 * Takes the template date line apart through the scan of Characterizable, keeping the parts in the
 * fields. nextHeader then builds each following date line from those parts with an advanced time,
 * a Res-number one higher and, after every seventh line, a new ID from gapId. Failures of the ID
 * maker reach statusText through addMessage.
 */
#include "randomboard/consecutive.h"

#include <limits>

#include "board/to_int.h"

Consecutive::Consecutive(const std::string& line) : Consecutive(line, std::make_unique<GapID>()) {}

Consecutive::Consecutive(const std::string& line, std::unique_ptr<GapID> idMaker)
    : Characterizable(line), gapId(std::move(idMaker)) {
    // statusText reads "No error" until addMessage appends messages after it.
    messages = noErrorText;
}

std::int32_t Consecutive::dateLine() { return recogniseTemplate(TEMPLATE_RULES); }

std::int32_t Consecutive::recogniseTemplate(const DateLineRules& rules) {
    // The scan sets resNumber even on a line that fails.
    std::string keptNumber = resNumber;
    // A scan that is not taken apart returns 0 when it was complete. Otherwise it returns its own
    // value, such as 9 for the marker form.
    const DateLineScan scan = scanDateLine(rules);
    DateLineParts parts;
    if (!scan.takesApart() || !takeDateLineApart(scan, rules, parts)) {
        // A failure leaves every part unchanged and recognised false, so nextHeader keeps
        // returning the template.
        resNumber = std::move(keptNumber);
        return scan.takesApart() || scan.complete ? 0 : scan.value;
    }
    posterName = std::move(parts.posterName);
    date = std::move(parts.dateText);
    weekday = std::move(parts.weekdayText);
    time = std::move(parts.timeText);
    posterId = std::move(parts.idText);
    recognised = true;
    return scan.value;
}

std::string Consecutive::headerLine() { return lineText; }

std::string Consecutive::nextHeader() {
    if (!recognised) return lineText;
    time = advanceTime();

    // 64-bit: a saturated number still gets its successor.
    std::string line = std::to_string(static_cast<std::int64_t>(toInt(resNumber)) + 1);
    line += BLANK;
    line += FULL_WIDTH_COLON;
    line += posterName;
    line += BLANK;
    line += FULL_WIDTH_COLON;
    line += date;
    line += weekday;
    line += BLANK;
    line += time;
    line += posterId;
    lineText = std::move(line);
    // The next call counts on from the number just written.
    resNumber = lineText.substr(0, lineText.find(' '));

    generatedCount =
        generatedCount == std::numeric_limits<std::int32_t>::max() ? 1 : generatedCount + 1;
    if (generatedCount % LINES_PER_ID == 0) {
        posterId = gapId->nextId();
        // Reported once: the run has failed from here on.
        if (posterId.empty() && generatedCount == LINES_PER_ID) addMessage(gapId->errorText);
    }
    return lineText;
}

std::string Consecutive::advanceTime() {
    constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;
    // Only text up to the first blank is read, so padding after the time drops out.
    std::string t = time.substr(0, time.find(' '));
    if (t.size() < 5) {
        t = "00:00:00";
    } else if (t.size() < 8) {
        t += ":00";
    }
    // Hundredths after the seconds are not read; a field without a number is 0.
    const std::int64_t hour = toInt(t.substr(0, 2));
    const std::int64_t minute = toInt(t.substr(3, 2));
    const std::int64_t second = toInt(t.substr(6, 2));
    std::int64_t day = (hour * 3600 + minute * 60 + second + SECONDS_PER_STEP) % SECONDS_PER_DAY;
    // Negative fields wrap into the day: "00:-9:-9" gives -540 - 9 + 25 = -524, then 85876 s,
    // which is 23:51:16.
    if (day < 0) day += SECONDS_PER_DAY;

    // hh:mm:ss; day lies in [0, 24 h), so every field has two digits.
    const int fields[3] = {static_cast<int>(day / 3600), static_cast<int>(day / 60 % 60),
                           static_cast<int>(day % 60)};
    std::string text = "00:00:00";
    for (int k = 0; k < 3; ++k) {
        text[3 * k] = static_cast<char>('0' + fields[k] / 10);
        text[3 * k + 1] = static_cast<char>('0' + fields[k] % 10);
    }
    return text;
}
