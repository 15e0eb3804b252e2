#pragma once

#include "playtest/playtest.h"

namespace tormalune {

/// Makes that many random taps, with back keys, texts and waits between them.
/// Throws PlaytestFailure when nothing has answered for a minute.
void RunMonkey(Playtest& game, Random& chance, int taps);

}  // namespace tormalune
