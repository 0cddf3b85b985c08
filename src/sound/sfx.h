#pragma once
// The one object that makes sound. Named one-shot sounds and interface sounds; the contact sounds of
// a running shot, each started so that it is heard when the picture shows its contact; and the loops
// (the slides, the precision drone, the victory music and the search loop). Every call comes from the
// main thread; the mixing runs behind it and never calls back. Levels are in dB (0 = the sample as
// recorded), pitches are playback-rate factors, times are seconds unless named _ms.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "physics/match_state.h"
#include "physics/sim/sim.h"
#include "sound/materials.h"

namespace sound {

inline constexpr double GLIDE_DB = -30.0;  // the turn's glide-in
// The pitches of the four home tabs in tab-bar order (collection, standings, me, play).
inline constexpr std::array<double, 4> TAB_STEP{0.98, 1.0, 1.02, 1.04};

class Sfx {
  public:
    virtual ~Sfx() = default;

    // While muted nothing new sounds; muting also fades out every loop that plays.
    virtual void set_muted(bool muted) = 0;
    virtual bool muted() const = 0;

    // One take of the kind, picked at random, at volume_db plus the kind's trim and at pitch clamped
    // to 0.5..2, on the named bus ("" is the master). Nothing while muted, for a kind without takes,
    // or within min_gap_ms of the kind's last play. A contact kind's onset sounds `at` seconds from
    // now; other kinds start at once.
    virtual void play(std::string_view kind, double volume_db = 0.0, double pitch = 1.0, int min_gap_ms = 0,
                      std::string_view bus = {}, double at = 0.0) = 0;
    // An interface sound at the kind's own level, a slight random pitch, at most once in 40 ms. It
    // counts in ui_count also when muted.
    virtual void ui(std::string_view kind, double pitch = 1.0) = 0;
    // A screen's opening or closing sound through ui; nothing (and not counted) while hushed.
    virtual void ui_screen(std::string_view kind) = 0;
    // Hushes screen sounds for that many milliseconds from now.
    virtual void hush_ui(int ms = 350) = 0;
    // Interface sounds asked for so far; the touch routing compares it before and after a tap.
    virtual std::int64_t ui_count() const = 0;
    // Counts one interface sound that another sound stands for (a piece's preview).
    virtual void count_ui() = 0;
    // A whoosh; speed 0..1 sets its level and pitch.
    virtual void air(double speed) = 0;
    // The double tick of a turn whose time ran out: two ticks 130 ms apart, the second lower.
    virtual void time_up() = 0;

    // The precision drone's target level 0..1, set every frame; the drone fades toward it.
    virtual void drone(double level) = 0;
    // The victory music: fades in over 1.2 s, out over 0.9 s; nothing when already so, or when
    // switched on while muted.
    virtual void victory(bool on) = 0;
    virtual bool victory_on() const = 0;
    // The matchmaking search loop.
    virtual void scan(bool on) = 0;
    // Web builds: lets the page put its audio to rest while nothing sounds; elsewhere nothing.
    virtual void rest(bool on) = 0;

    // Starts a shot's sounds: the pocket centres (empty for a preview, then no wall contact is a knock
    // at a jaw), their radius and the bodies' materials. It forgets the last shot's contacts.
    virtual void new_shot(const std::vector<CarromEngine::Point>& pockets, double pocket_r,
                          const ShotMaterials& materials) = 0;
    // The sounds of one event of the running shot, whose onset must sound `at` seconds from now.
    virtual void contact(const CarromEngine::SimEvent& event, double at = 0.0) = 0;
    // A fall into a pocket's net (body -1 is the striker), with a clink against a piece of this shot
    // already in that pocket; without a pocket (below 0) no clink.
    virtual void net(double speed, int body = 0, int pocket = -1, double at = 0.0) = 0;
    // Seconds by which sound must start ahead of the picture; computed once, on the first call.
    virtual double lead() = 0;
    // How far past the sound clock this frame must schedule, for a frame of frame_s seconds.
    virtual double horizon(double frame_s) = 0;
    // Synthesizes ring takes ahead of need, for materials and for recipes; each is made once.
    virtual void prepare(const std::vector<SoundMaterial>& materials) = 0;
    virtual void prepare_recipes(const std::vector<RingRecipe>& recipes) = 0;

    // The slide loops' pitch factors from the striker on turn and the white coins' material.
    virtual void slide_mats(std::string_view striker, std::string_view coin) = 0;
    // Raises this frame's slide targets (0..1) of the striker and of the coins during a shot.
    virtual void slide_pieces(double striker, double coins) = 0;
    // Raises this frame's target (0..1) of the striker sliding along its baseline.
    virtual void slider(double level) = 0;

    // The player's frame step, once a frame after the game's: the delayed calls, the drone and the
    // slide loops; it refills the contact budget of the next frame.
    virtual void step(double frame_s) = 0;
};

}  // namespace sound
