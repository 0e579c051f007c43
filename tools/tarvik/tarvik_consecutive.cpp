/*
 * Builds tarvik's date-line generator: its GapID draws from an XorshiftPRNG seeded 0, so the clock
 * sets the warm-up, and reads code lines split. dateLine then recognises the template with the
 * holder's current full-width marks.
 */
#include "tools/tarvik/tarvik_consecutive.h"

#include "platform/text_file.h"
#include "tools/tarvik/xorshift.h"

std::unique_ptr<GapID> makeTarvikGapId() {
    auto idMaker = std::make_unique<GapID>(std::make_unique<XorshiftPRNG>(0));
    idMaker->lineLimit = platform::LineLimit::split;
    return idMaker;
}

TarvikConsecutive::TarvikConsecutive(const std::string& line)
    : TarvikConsecutive(line, makeTarvikGapId()) {}

TarvikConsecutive::TarvikConsecutive(const std::string& line, std::unique_ptr<GapID> idMaker)
    : Consecutive(line, std::move(idMaker)), zenkaku(std::make_unique<Zenkaku>()) {}

std::int32_t TarvikConsecutive::dateLine() {
    // A copy: the shared rules stay unchanged.
    DateLineRules rules = TEMPLATE_RULES;
    rules.colonMark = zenkaku->colonMark;
    rules.postDateMark = zenkaku->postDateMark;
    rules.weekdayChars = zenkaku->weekdayText;
    return recogniseTemplate(rules);
}
