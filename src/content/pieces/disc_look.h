#pragma once
// The look of one disc (a striker, a coin or the queen) as the disc shader is given it.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Pieces {

using Colour = std::string_view;  // "#RRGGBB"

// A field left at its default here is the same as a field the look does not set.
struct DiscLook {
    std::array<Colour, 3> base{};  // centre, midway, edge
    std::string_view print = "none";
    std::optional<Colour> ink;   // "#000000" when absent
    std::optional<Colour> ink2;  // ink, else "#FFFFFF" when absent
    std::array<Colour, 4> t{};   // further pattern colours; the first t_n are set
    std::size_t t_n = 0;         // 0: four times white
    bool grooves = false;
    double gloss = 0.55;
    double metal = 0.0;
    double glass = 0.0;
    double lustre = 1.0;
    double amount = 1.0;
    int engrave = 0;
    double depth = 1.0;
    double knurl = 0.0;
    std::string_view centre = "none";
    Colour gem = "#FFFFFF";
    Colour inlay = "#D6A852";
    Colour rim = "#1C6A62";
    std::optional<int> finish;  // absent: decided by the material words
    std::string_view face;      // painted face picture; empty for none

    bool operator==(const DiscLook&) const = default;
};

struct NamedNumber {
    std::string_view name;
    int number;
};

// Print names to the disc shader's pattern numbers; 8 to 10 are unused.
inline constexpr std::array<NamedNumber, 20> P = {
    {{"none", 0},       {"grain", 1},   {"waves", 2},    {"flame", 3},      {"marble", 4},
     {"mosaic", 5},     {"swirl", 6},   {"stars", 7},    {"lustre", 11},    {"bands", 12},
     {"stripes", 13},   {"kantha", 14}, {"jamdani", 15}, {"fireflies", 16}, {"guilloche", 17},
     {"brilliant", 18}, {"crest", 19},  {"blaze", 20},   {"galaxy", 21},    {"nacre", 22}}};

inline constexpr std::array<NamedNumber, 4> C = {{{"none", 0}, {"orbel", 1}, {"gem", 2}, {"star", 3}}};

// 0 for a name the map lacks.
int print_number(std::string_view name);
int centre_number(std::string_view name);
// The colour that pattern slot i (0-3) takes: t repeated in turn, white when there is none.
Colour t_colour(const DiscLook& look, std::size_t i);

}  // namespace Pieces
