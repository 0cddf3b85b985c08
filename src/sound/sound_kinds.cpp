/*
 * Keeps the fixed table of sounds and answers questions about a sound by its name: which files to
 * read, whether it is a contact sound and how loud it is. The table is built on first use and then
 * shared by reference. The other functions do not look into it but match the name they are given,
 * so a new kind needs a table row and, where it differs from the defaults, an entry in the
 * matching function too. Unknown names get a default answer.
 */
#include "sound/sound_kinds.h"

#include <array>
#include <utility>

namespace sound {

namespace {

// Feeds both the table and is_sting, so a name added here gets its row and its "st_" file name
// together. Its trim is separate and stays 0 dB until trim_db has a row for it.
constexpr std::array<std::string_view, 8> STINGS{"good", "great", "queen", "info",
                                                 "foul", "turn",  "win",   "lose"};

// The views point at string literals, so the rows stay valid after this returns. Row order
// matters: stand_in_takes numbers its seeds along the table, so a row put in the middle changes
// the random variation of the files after it.
std::vector<KindRow> make_kinds() {
    std::vector<KindRow> rows;
    for (std::string_view k : {"tok", "tak", "tok_soft", "tak_soft"}) rows.push_back({k, 3});
    for (std::string_view k :
         {"tok_plastic", "tok_glass", "tok_stone", "tok_metal", "tak_plastic", "tak_glass", "tak_stone",
          "tak_metal", "tok_plastic_soft", "tok_glass_soft", "tok_stone_soft", "tok_metal_soft",
          "tak_plastic_soft", "tak_glass_soft", "tak_stone_soft", "tak_metal_soft"})
        rows.push_back({k, 2});
    rows.push_back({"frame", 3});
    rows.push_back({"frame_soft", 3});
    rows.push_back({"drop", 3});
    rows.push_back({"drop_heavy", 1});
    rows.push_back({"lip", 1});
    rows.push_back({"flick", 3});
    rows.push_back({"tick", 1});
    rows.push_back({"tap", 1});
    for (std::string_view k : {"ui_tick", "ui_tab", "ui_slide", "ui_open", "ui_close", "ui_select", "ui_deny",
                               "ui_go", "gold_drop"})
        rows.push_back({k, 1});
    rows.push_back({"coin_in", 4});
    for (std::string_view k :
         {"pot_full", "gold_win", "pot_win", "gold_earn", "orbel_earn", "gift_open", "glide_in", "mm_tick",
          "mm_found", "ui_vs", "focus", "unfocus", "detent", "heart", "chime"})
        rows.push_back({k, 1});
    for (std::string_view k : STINGS) rows.push_back({k, 1});
    rows.push_back({"air", 2});
    return rows;
}

bool is_sting(std::string_view kind) {
    for (std::string_view s : STINGS)
        if (s == kind) return true;
    return false;
}

}  // namespace

const std::vector<KindRow>& sound_kinds() {
    static const std::vector<KindRow> rows = make_kinds();
    return rows;
}

std::vector<std::string> take_files(std::string_view kind, int takes) {
    // Must come before the count is looked at: "air" has two takes in the table and would
    // otherwise yield "air_1" and "air_2".
    if (kind == "air") return {};
    if (kind == "tap") return {"ui_tap"};
    if (is_sting(kind)) return {"st_" + std::string(kind)};
    // Four takes of "coin_in" pass this line and give "coin_in_1" to "coin_in_4"; a count of zero
    // or less gives an empty list.
    if (takes == 1) return {std::string(kind)};
    std::vector<std::string> names;
    for (int i = 1; i <= takes; ++i) names.push_back(std::string(kind) + "_" + std::to_string(i));
    return names;
}

bool is_contact_kind(std::string_view kind) {
    // Prefixes take in the material, soft and heavy variants, such as "tok_glass_soft" and
    // "drop_heavy".
    return kind.starts_with("tok") || kind.starts_with("tak") || kind.starts_with("frame") ||
           kind.starts_with("drop") || kind == "lip" || kind == "flick";
}

double trim_db(std::string_view kind) {
    static constexpr std::pair<std::string_view, double> TRIM[] = {
        {"good", -3.5},  {"great", -1.5}, {"queen", -1.5}, {"foul", -7.0},
        {"turn", -10.0}, {"info", -3.5},  {"win", -3.5},   {"lose", -12.0}};
    for (const auto& [k, db] : TRIM)
        if (k == kind) return db;
    return 0.0;
}

double ui_db(std::string_view kind) {
    static constexpr std::pair<std::string_view, double> UI_DB[] = {
        {"tap", -11.2},     {"ui_tick", -14.3},   {"ui_tab", -11.4},    {"ui_slide", -13.5},
        {"ui_open", -17.6}, {"ui_close", -20.1},  {"ui_select", -19.3}, {"gift_open", -12.0},
        {"ui_deny", -14.5}, {"ui_go", -13.0},     {"gold_drop", -19.0}, {"gold_win", -21.0},
        {"pot_win", -17.0}, {"gold_earn", -20.0}, {"orbel_earn", -15.0}};
    for (const auto& [k, db] : UI_DB)
        if (k == kind) return db;
    // Kinds without a row, such as "focus" or "ui_vs", get this level.
    return -17.0;
}

}  // namespace sound
