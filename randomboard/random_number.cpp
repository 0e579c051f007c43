/*
 * Checks the settings, opens a line writer on the pick file beside the given path, seeds the
 * shared MT and then draws and composes one pick after another, feeding each line to the writer.
 * The loop runs until the total that feed returns passes the size cap in bytes, and it always
 * writes at least one line. The generator is created only after the file has opened, so a refused
 * or failed call leaves `generator` untouched.
 */
#include "randomboard/random_number.h"

#include <limits>

#include "board/error_file.h"
#include "board/names.h"
#include "randomboard/ball_cell_data.h"
#include "randomboard/feedable.h"
#include "randomboard/pick_draw.h"

RandomNumber::RandomNumber(std::int32_t sizeKB, std::int32_t seed, std::int32_t idling,
                           std::int32_t lineCap, std::int32_t generatorKind, bool freeAsStars,
                           bool spareFlag)
    : freeAsStars(freeAsStars),
      spareFlag(spareFlag),
      idling(idling),
      lineCap(lineCap),
      generatorKind(generatorKind),
      sizeKB(sizeKB),
      seed(seed) {}

void RandomNumber::initGenerator() {
    // Only GENERATOR_MT makes a generator; for any other kind `generator` keeps what it held and
    // nothing is dropped.
    if (generatorKind == GENERATOR_MT) generator = std::make_unique<MT>(seed);
    if (!generator) return;
    // These drops come on top of the 400 that the MT constructor already drops.
    for (std::int32_t i = 0; i < idling; ++i) generator->next();
}

bool RandomNumber::createKivurText(std::string& path) {
    errorText.clear();
    // Refused before the file is touched: an old pick file stays as it was.
    if (generatorKind != GENERATOR_MT) {
        errorText = "RandomNumber: unknown generator kind " + std::to_string(generatorKind);
    } else if (sizeKB < 0 || sizeKB > MAX_SIZE_KB) {
        errorText = "RandomNumber: size cap out of range " + std::to_string(sizeKB);
    }
    if (!errorText.empty()) {
        writeErrorFile(errorText);
        return false;
    }

    const NAMES names(path);
    // The caller's string receives the new path even when opening fails, so it can be reported.
    path = names.root + names.folders + fileName;

    std::unique_ptr<Feedable> writer;
    // INT32_MAX picks the writer without line counting; any other value, 0 included, is passed on
    // as the cap.
    if (lineCap == std::numeric_limits<std::int32_t>::max()) {
        writer = std::make_unique<FileOutputNewLine>(path);
    } else {
        writer = std::make_unique<FileOutputNewLineCount>(path, lineCap);
    }
    if (!writer->openOutput()) {
        errorText = writer->errorText;
        return false;
    }
    writer->freeAsStars = freeAsStars;
    writer->itemsPerLine = 1;
    writer->inLine = 0;
    writer->lines = 0;
    writer->lineEndBytes = 2;
    writer->separator = separator;
    writer->separatorBytes = static_cast<std::int32_t>(separator.size());
    writer->total = 0;
    // With the default one-byte separator, itemBytes is 29 or 32, the length of one pick line
    // before its two line-end bytes.
    writer->lineWidth = writer->freeAsStars ? 31 : 28;
    writer->itemBytes = writer->lineWidth + writer->separatorBytes;

    // The clock seed is stored, so a later call on this object reuses it, unless it was 0, in
    // which case the next call takes the clock again.
    if (seed == 0) seed = clockSeed();
    initGenerator();

    BallCellData data;
    KivurTable table{};
    makeBallCellData(table, data);
    PickDraw pick(table);
    const PickTexts texts{separator, freeText, firstRowEnd, secondRowEnd, cardEnd, freeAsStars};

    // MAX_SIZE_KB keeps this product inside int32.
    const std::int32_t cap = sizeKB * 1024;
    std::int32_t total = 0;
    std::string line;
    // The check comes before each draw, so with sizeKB 0 one line is still written (0 >= 0).
    while (cap >= total) {
        // The generator cannot be null here: kinds other than GENERATOR_MT were refused at the
        // start.
        pick.draw([this] { return generator->next(); });
        line.clear();
        pick.compose(texts, line);
        total = writer->feed(line);
    }
    if (!writer->finish(pad)) {
        errorText = writer->errorText;
        return false;
    }
    return true;
}
