#pragma once
// Sample files of this project's own making, so that the game has something plausible to play until
// a real sound set replaces them by name: knocks of filtered noise and damped resonances tuned by
// material family, net drops, interface blips, short stings and seamless loops. Each contact take's
// attack begins at its kind's onset (1 ms, 4 ms for the lip), as the shot scheduling expects.
#include <string>
#include <utility>
#include <vector>

#include "sound/take.h"

namespace sound {

inline constexpr int STAND_IN_RATE = 44100;

// Every file the player reads, by name without ".wav", in the order of the kinds; the same takes at
// every call.
std::vector<std::pair<std::string, Take>> stand_in_takes();

}  // namespace sound
