#pragma once
// The game's side of a shot's sounds: a second simulation of the shot, run ahead of the drawn one,
// whose events are handed to the sound player before they become audible, each with the delay at
// which it must sound; and the nets due after the falls. The delays are measured from a sound clock
// that puts the picture's moment (one step behind the shot clock) and the audio's lag together, so a
// sound is heard when the picture shows its contact even though frames come at uneven times. In the
// half-speed replay the shot clock runs slower than real time, and every delay is scaled back to
// real seconds. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "physics/sim/sim.h"
#include "sound/sfx.h"

namespace game {

// Seconds from a take's start (after its leading silence) to its audible attack.
struct Onsets {
    double tok = 0.001;
    double tak = 0.001;
    double frame = 0.001;
    double lip = 0.004;
    double net = 0.001;
};
inline constexpr Onsets ONSET{};
inline constexpr std::size_t HEARD_PER_FRAME = 8;

class ShotSound {
  public:
    // The look-ahead of a shot that begins now, with the same inputs as the drawn one; the flick is
    // its first event, at time 0.
    void begin(const CarromEngine::MatchState& s, double x, CarromEngine::Point aim, double power,
               double force);
    // A look-ahead of events given in time order, with no simulation behind them: for measuring the
    // scheduling on chosen events.
    void begin_events(std::vector<CarromEngine::SimEvent> events);
    // Drops the look-ahead and what waits (the shot is resolved, a replay ends, a table is set).
    void reset();
    bool running() const { return _ear.has_value() || _given; }

    // One frame of the shot: shot_t is the shot clock (seconds of the shot), frame_s the frame's real
    // seconds and rate the shot clock's speed (1, or the replay's 0.5).
    void hear(sound::Sfx& sfx, double shot_t, double frame_s, double rate = 1.0);

    // Body id to the weight of its squared speed in the slide loops; refilled at every shot.
    std::map<int, double> slide_k;

    // For tests: the events of the look-ahead, and how many were handed on or dropped.
    const std::vector<CarromEngine::SimEvent>& events() const { return _events; }
    std::size_t handed() const { return _handed; }
    std::size_t dropped() const { return _dropped; }

  private:
    struct NetDue {
        double t = 0.0;
        double v = 0.0;
        int body = 0;
        int pocket = -1;
    };

    std::optional<CarromEngine::Sim> _ear;
    bool _given = false;
    std::vector<CarromEngine::SimEvent> _events;
    std::size_t _next = 0;
    std::size_t _handed = 0;
    std::size_t _dropped = 0;
    std::vector<NetDue> _nets;
};

// The onset of an event's take: the frame's for a wall, the lip's for a lip, the striker's knock
// for a hit with the striker, a coin's knock for the rest.
double onset_of(const CarromEngine::SimEvent& e);

}  // namespace game
