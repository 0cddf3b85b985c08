#pragma once
// Strings that come from other players (names, club names, messages): control characters and the
// bidirectional overrides and isolates that could turn the rest of a line around are taken out, and
// the length is capped with an ellipsis, before anything shapes them.
#include <string>
#include <string_view>

namespace hud {

inline constexpr std::size_t PEER_MAX = 48;  // code points

std::string peer_text(std::string_view s, std::size_t max_points = PEER_MAX);
std::string utf8_of(std::u32string_view cps);

}  // namespace hud
