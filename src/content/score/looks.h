#pragma once
// Looks: pocket-drop effects, avatar frames, striker trails and win scenes, bought with orbels. They
// change how the game looks, never how it plays.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/pieces/progress_counters.h"

namespace Bazaar {

struct LookRow {
    std::string_view id;
    std::string_view kind;  // "drop", "frame", "trail", "win"; empty for the empty record
    std::string_view name;
    int grade = 0;
    std::string_view note;
    bool retired = false;
    int season = 0;  // 3 or 4: owned by finishing a season at that tier or above, never sold

    bool empty() const { return id.empty(); }
};

struct LookKindRow {
    std::string_view kind;
    std::string_view title;
};

inline constexpr std::array<LookKindRow, 4> KINDS{
    {{"drop", "Pockets"}, {"frame", "Frames"}, {"trail", "Trails"}, {"win", "Wins"}}};

inline constexpr std::array<std::int64_t, 5> PRICE{0, 50, 150, 400, 1000};

struct LookDefault {
    std::string_view kind;
    std::string_view id;
};
inline constexpr std::array<LookDefault, 4> DEFAULT{
    {{"drop", "ripple"}, {"frame", "plain"}, {"trail", "shadow"}, {"win", "rays"}}};

extern const std::array<LookRow, 56> ITEMS;

// "b:" followed by the look id: the counter that says the look was bought.
std::string bought_key(std::string_view look_id);

const LookRow& item(std::string_view id);
std::vector<LookRow> of_kind(std::string_view kind);
std::vector<LookRow> shown(std::string_view kind, const Pieces::ProgressCounters& counters, int season);
std::int64_t price(const LookRow& row);
bool owned(const LookRow& row, const Pieces::ProgressCounters& counters, int season);
std::string_view in_use(std::string_view kind, std::string_view id, const Pieces::ProgressCounters& counters,
                        int season);
// The free look of a kind, "" for a kind that has none.
std::string_view default_of(std::string_view kind);

// How long the pocket effects run and the colours of the flash that opens each of them.
inline constexpr double DROP_S_DEFAULT = 0.6;
inline constexpr double IMPACT_S = 0.85;
// Stands for the cycling Mythic colour, run at three times the clock.
inline constexpr std::string_view NACRE = "nacre";

struct DropTiming {
    std::string_view id;
    double main_s;
    double impact_s;
    std::string_view core;
    std::string_view colour;
};

extern const std::array<DropTiming, 15> DROP_TIMING;

double drop_s(std::string_view look_id);
double impact_s(std::string_view look_id);
std::array<std::string_view, 2> drop_colours(std::string_view look_id);
// The longer of the main effect and the impact layer.
double drop_length(std::string_view look_id);

}  // namespace Bazaar
