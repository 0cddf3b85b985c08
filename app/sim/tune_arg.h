#pragma once
// The "--tune P,A,T" argument shared by the kit commands.
#include <optional>
#include <string_view>

#include "content/pieces/mastery.h"

namespace sim {

// Up to three whole numbers separated by commas; nullopt for anything else.
std::optional<Pieces::StrikerTune> parse_tune(std::string_view text);

}  // namespace sim
