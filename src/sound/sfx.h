#pragma once
// The sound player as the game drives it: named sounds, interface sounds, the sliding loops and the
// start of each shot's impact sounds.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "physics/match_state.h"
#include "physics/sim/sim.h"

namespace sound {

// The sound materials of the match on the table.
struct ShotMaterials {
    std::string striker;
    std::string white;
    std::string black;
    std::string queen;
    std::string frame;
    std::string surface;
    double rough = 1.0;  // the board's friction over 0.06

    bool operator==(const ShotMaterials&) const = default;
};

// A synthesized ring sound, cached by its key.
struct RingRecipe {
    std::string key;
    std::string material;

    bool operator==(const RingRecipe&) const = default;
};

inline constexpr double GLIDE_DB = -30.0;

class Sfx {
  public:
    virtual ~Sfx() = default;
    virtual void set_muted(bool muted) = 0;
    virtual bool muted() const = 0;
    // One recording of the kind; nothing while muted or within gap_ms of the kind's last play.
    virtual void play(std::string_view kind, double db = 0.0, double pitch = 1.0, int gap_ms = 0) = 0;
    virtual void ui(std::string_view kind, double pitch = 1.0) = 0;
    // Two ticks, the second lower.
    virtual void time_up() = 0;
    virtual void new_shot(const std::array<CarromEngine::Point, 4>& pockets, double pocket_r,
                          const ShotMaterials& materials) = 0;
    // This frame's target loudness of the striker's and the coins' sliding, each 0 to 1.
    // A contact of the running shot, heard in_s seconds from now.
    virtual void hear(const CarromEngine::SimEvent& event, double in_s) = 0;
    // The net of a pocket taking a piece, in_s seconds from now.
    virtual void net(int pocket, double in_s) = 0;
    virtual void slide_pieces(double striker, double coins) = 0;
    virtual void slide_mats(std::string_view striker, std::string_view coin) = 0;
    virtual void prepare(const std::vector<std::string>& materials) = 0;
    virtual void prepare_recipes(const std::vector<RingRecipe>& recipes) = 0;
};

}  // namespace sound
