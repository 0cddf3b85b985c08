#pragma once
// The medals won and the pin reveals of newly won ones, one per medal line.
#include <string>
#include <vector>

#include "content/pieces/progress_counters.h"
#include "game_save/game_over.h"

namespace Save {

// The names of every medal won, in the order of the medal table.
std::vector<std::string> medals_won(const Pieces::ProgressCounters& progress, int season);

// One pin reveal per medal line among the named medals, lines in the order of their first named row.
std::vector<OverReveal> pin_reveals(const std::vector<std::string>& names,
                                    const Pieces::ProgressCounters& progress, int season);

}  // namespace Save
