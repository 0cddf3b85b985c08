#pragma once
// The 11 boards: their friction and cushions shape play; each venue brings one.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "content/pieces/disc_look.h"
#include "content/pieces/earn_rule.h"

namespace Pieces {

struct BoardColours {
    std::array<Colour, 3> surf{};  // the playing surface, centre to edge
    Colour grain;
    std::array<Colour, 3> wood{};  // the frame
    Colour gold;                   // the inlay
    std::optional<Colour> cap;     // the markers' caps
    Colour ink;                    // the printed lines
    Colour red;
    Colour red_dark;

    bool operator==(const BoardColours&) const = default;
};

struct BoardRecord {
    std::string_view id;
    int motif = 0;
    int tier = 0;
    EarnRule earn;
    std::string_view name;
    std::string_view material;
    double mu = 0.06;  // sliding friction; the club board's is the reference
    double e = 0.65;   // cushion restitution; likewise
    int surface = 0;   // 0 wood, 1 stone, 2 cloth, 3 lacquer, 4 silver
    int frame = 0;     // 0 wood, 1 metal, 2 and 3 lacquer
    BoardColours colours;
    std::optional<int> stitch;
    std::optional<int> ink_mode;
    std::optional<double> ink_strength;
    std::string_view story;

    bool operator==(const BoardRecord&) const = default;
};

// Figures above 1 mean a quicker glide and livelier cushions than the club board's.
struct BoardFeel {
    double glide = 1.0;
    double cushion = 1.0;
};

inline constexpr std::string_view DEFAULT_BOARD = "club";

extern const std::array<BoardRecord, 11> BOARDS;

// The row with that id; the first row ("club") for an id that no row has.
const BoardRecord& board(std::string_view id);
BoardFeel board_feel(std::string_view id);
// The board's feel as one line for its card.
std::string board_words(std::string_view id);

}  // namespace Pieces
