#pragma once
// The 19 auras drawn around the player's striker on their turn.
#include <array>
#include <cstddef>
#include <string_view>

#include "content/pieces/disc_look.h"
#include "content/pieces/earn_rule.h"

namespace Pieces {

struct AuraRecord {
    std::string_view id;
    int tier = 0;
    EarnRule earn;
    std::string_view name;
    std::string_view style;  // how the painter draws it; "none" draws nothing
    std::array<Colour, 4> colours{};
    std::size_t colours_n = 1;
    double pitch = 1.0;  // of the sound that marks the player's turn coming back
    std::string_view story;

    bool operator==(const AuraRecord&) const = default;
};

inline constexpr std::string_view DEFAULT_AURA = "none";

extern const std::array<AuraRecord, 19> AURAS;

// The row with that id; the first row ("none") for an id that no row has.
const AuraRecord& aura(std::string_view id);

}  // namespace Pieces
