/*
 * Fills a list of contact events for a shot and hands them to the sound player with delays. begin
 * starts a simulation that writes into _events, while begin_events takes a ready list; both reset
 * first. Each call of hear runs the simulation ahead of the shot clock, then walks _events from
 * _next up to the player's horizon. Since _next only moves forward until a reset, no event is
 * taken twice. A fall also queues a net, which waits in _nets until its own time comes within the
 * horizon.
 */
#include "game/shot_sound.h"

#include <algorithm>
#include <cmath>

#include "game/game_constants.h"
#include "physics/rules/rules.h"

namespace game {

using CarromEngine::SimEvent;
using CarromEngine::STRIKER_ID;

double onset_of(const SimEvent& e) {
    switch (e.e) {
        case SimEvent::Kind::WALL:
            return ONSET.frame;
        case SimEvent::Kind::LIP:
            return ONSET.lip;
        case SimEvent::Kind::HIT:
            return e.a == STRIKER_ID || e.b == STRIKER_ID ? ONSET.tok : ONSET.tak;
        default:
            return ONSET.tak;
    }
}

void ShotSound::begin(const CarromEngine::MatchState& s, double x, CarromEngine::Point aim, double power,
                      double force) {
    reset();
    CarromEngine::ShotOptions opts;
    opts.events = &_events;
    opts.force = force;
    _ear = CarromEngine::begin_shot(s, x, aim, power, opts);
    // Without a simulation running() stays false, so hear does nothing for this shot.
    if (!_ear) return;
    SimEvent flick;
    flick.e = SimEvent::Kind::FLICK;
    flick.v = 2600.0 * power;
    flick.power = power;
    _events.push_back(flick);
}

void ShotSound::begin_events(std::vector<SimEvent> events) {
    reset();
    _events = std::move(events);
    _given = true;
}

void ShotSound::reset() {
    _ear.reset();
    _given = false;
    _events.clear();
    _next = 0;
    _handed = 0;
    _dropped = 0;
    _nets.clear();
}

void ShotSound::hear(sound::Sfx& sfx, double shot_t, double frame_s, double rate) {
    if (!running()) return;
    const auto target = static_cast<std::int64_t>(std::floor((shot_t + EAR_AHEAD) / CarromEngine::DT));
    if (_ear && _ear->steps < target && !_ear->done) _ear->advance(target - _ear->steps);
    // The sound clock, on the shot's clock: the picture shows the shot one step behind, and the
    // lead (real seconds) moves the clock on by the audio's lag.
    const double now = shot_t - CarromEngine::DT + sfx.lead() * rate;
    const double until = now + sfx.horizon(frame_s) * rate;
    std::vector<std::pair<const SimEvent*, double>> due;
    // Stops at the first event beyond the horizon, so _events must be in time order.
    for (; _next < _events.size(); ++_next) {
        const SimEvent& e = _events[_next];
        const double onset = onset_of(e) * rate;
        if (e.t - onset > until) break;
        // Onsets are real seconds, so times rate they become shot time, and the division turns the
        // gap back: at rate 0.5, a gap of 0.1 shot seconds waits 0.2 real ones. A late event gets
        // delay 0.
        due.emplace_back(&e, std::max(0.0, e.t - onset - now) / rate);
        // Queued before the crowd limit below, so a fall dropped there still gets its net.
        if (e.e == SimEvent::Kind::POCKET) _nets.push_back({e.t + NET_AFTER, e.v, e.a, e.p});
    }
    if (due.size() > HEARD_PER_FRAME) {
        // The loudest few of a crowded frame, in the order they came; the rest are not taken up again.
        std::vector<std::pair<const SimEvent*, double>> loud = due;
        std::stable_sort(loud.begin(), loud.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first->v) > std::abs(b.first->v);
        });
        const double floor_v = std::abs(loud[HEARD_PER_FRAME - 1].first->v);
        std::size_t kept_at_floor = 0;
        for (std::size_t i = 0; i < HEARD_PER_FRAME; ++i)
            kept_at_floor += std::abs(loud[i].first->v) == floor_v;
        std::vector<std::pair<const SimEvent*, double>> kept;
        for (const auto& d : due) {
            const double v = std::abs(d.first->v);
            if (v > floor_v || (v == floor_v && kept_at_floor-- > 0)) kept.push_back(d);
        }
        _dropped += due.size() - kept.size();
        due = std::move(kept);
    }
    for (const auto& [e, delay] : due) sfx.contact(*e, delay);
    _handed += due.size();
    // Runs backwards so that an erase shifts only entries already visited.
    for (std::size_t i = _nets.size(); i-- > 0;) {
        const NetDue& n = _nets[i];
        const double onset = ONSET.net * rate;
        if (n.t - onset > until) continue;
        sfx.net(n.v, n.body, n.pocket, std::max(0.0, n.t - onset - now) / rate);
        _nets.erase(_nets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game
