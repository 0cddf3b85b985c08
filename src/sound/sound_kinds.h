#pragma once
// The sound kinds: each names one sound and has a few takes, sample files read at start and picked
// at random for every play. A kind with n takes reads "<kind>_1.wav" to "<kind>_n.wav", a kind
// with one take "<kind>.wav"; "tap" reads "ui_tap.wav" and each sting "st_<name>.wav". "air" is
// synthesized, not read.
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct KindRow {
    std::string_view kind;
    int takes = 1;
};

// Every kind in table order.
const std::vector<KindRow>& sound_kinds();
// The file names (without ".wav") of a kind's takes; empty for a kind that is not read.
std::vector<std::string> take_files(std::string_view kind, int takes);
// The knocks, frame hits, drops, lip and flick: their takes carry leading silence so that they can
// be timed to the picture.
bool is_contact_kind(std::string_view kind);
// The level added to every play of the kind.
double trim_db(std::string_view kind);
// The level of the kind when played as an interface sound.
double ui_db(std::string_view kind);
// The loops, read once at start: "slide", "drone", "victory" and "mm_scan".
inline constexpr std::string_view LOOP_FILES[] = {"slide", "drone", "victory", "mm_scan"};

}  // namespace sound
