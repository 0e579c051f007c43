#pragma once
// The Count run and the Preedit run over a configured EditCount: each chains
// the board passes, every pass reading the file the one before wrote.

#include "runs/edit_count.h"

// The preedit passes when `preedit` is set (exclusion, notation, and the
// Triplet pass with `tripletPass`), then the text report of the winners.
// True: resultFile names the report. False: errorText holds the failing
// step's message and no later step ran.
bool runCount(EditCount& editCount);

// The preedit passes whatever `preedit` says. True: resultFile names the last
// pass's output.
bool runPreedit(EditCount& editCount);
