#pragma once
// What the caller of a pass or a winner finder chooses, as one value: each
// pass takes the fields it uses and leaves the others.

#include "board/manage_settings.h"

struct PassOptions {
    bool keepDrawLine = false;   // the preedit passes copy line 1, the draw
    bool freeAsStars = false;    // the finders write the FREE centre as "**"
    bool keepDateLines = false;  // the text report keeps a lone winner's whole date line
    bool serialNames = false;    // every output name takes a fresh serial number
    bool overwrite = false;      // the output is "who.txt" itself instead of a new name
};

// The options a run with these settings gives its passes.
inline PassOptions passOptions(const ManageSettings& settings) {
    return {.keepDrawLine = settings.keepDrawLine,
            .freeAsStars = settings.freeAsStars,
            .keepDateLines = settings.keepDateLines,
            .serialNames = settings.serialNames,
            .overwrite = settings.overwrite};
}
