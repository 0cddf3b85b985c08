#pragma once
// The 20 coin sets of the collection, and the opponent's set that stands outside it.
#include <array>
#include <optional>
#include <string_view>

#include "content/pieces/disc_look.h"
#include "content/pieces/earn_rule.h"

namespace Pieces {

struct CoinFeel {
    double mu = 0.06;  // sliding friction of these coins, against the reference 0.06
    double e = 1.0;    // factor on the cushion restitution of these coins

    bool operator==(const CoinFeel&) const = default;
};

struct CoinSetRecord {
    std::string_view id;
    int tier = 0;
    EarnRule earn;
    std::string_view name;
    std::string_view material;
    CoinFeel feel;
    std::string_view story;
    DiscLook w;                 // the player's own nine, whichever colour they play
    std::optional<DiscLook> q;  // the queen; only the default set has one

    bool operator==(const CoinSetRecord&) const = default;
};

inline constexpr std::string_view DEFAULT_SET = "classic";

extern const std::array<CoinSetRecord, 20> SETS;
extern const CoinSetRecord BLACK;

// BLACK for "black"; else the row with that id; else the first row.
const CoinSetRecord& coin_set(std::string_view id);

}  // namespace Pieces
