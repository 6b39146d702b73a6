// What the screens note for the parents' progress page: the retries of each letter.
#pragma once

namespace app {

// One more wrong try at a letter of the active child ("Retries-N": 0-25 capitals, 26-51 small letters).
void CountRetry(int letterIndex);

}  // namespace app
