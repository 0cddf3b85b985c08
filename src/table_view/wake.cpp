/*
 * Turns the striker's successive positions into a trail. Each sample is measured from the last
 * kept point, updates a smoothed speed that sets the strength, and then becomes either a kept
 * point or the provisional head. A sharp reversal while sliding moves the old trail to ghost and
 * starts a new one.
 */
#include "table_view/wake.h"

#include <algorithm>

namespace table_view {

namespace {
double smoothstep(double a, double b, double x) {
    const double u = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return u * u * (3 - 2 * u);
}
}  // namespace

void StrikerWake::add(render::Vec2 p, bool slide, double k, double life) {
    const double now = t;
    // A pause is judged from the newest sample, so a striker crawling less than a kept step keeps its wake.
    if (!wake.empty() && now - (head ? head->t : wake.back().t) > GAP_S) wake.clear();
    if (wake.empty()) {
        n += 1;
        speed = 0;
        wake.push_back({now, p, false, n, 0, 0});
        head.reset();
        return;
    }
    render::Vec2 step = p - wake.back().p;
    if (step.length() < MIN_STEP) return;
    // The floor keeps two samples at nearly the same time from giving a huge speed.
    const double dt = std::max(now - wake.back().t, 1.0 / 240.0);
    speed += (step.length() / k / dt - speed) * 0.45;
    double strength = smoothstep(40, 650, speed) * (slide ? 0.85 : 1.0);
    if (slide && wake.size() >= 2) {
        const render::Vec2 before = wake.back().p - wake[wake.size() - 2].p;
        const float bl = before.length();
        // A cosine under -0.2 means a turn of more than about 101 degrees.
        if (bl > 0.5f && render::dot(before, step) / (bl * step.length()) < -0.2f) {
            ghost = wake;
            // Back-dated so it fades sooner: with a life of 1 s, each point becomes 0.55 s older.
            for (WakePoint& g : ghost) g.t -= GHOST_AGE * life;
            n += 1;
            const WakePoint turn{now, wake.back().p, false, n, 0, 0};
            wake.assign(1, turn);
            head.reset();
            step = p - turn.p;
        }
    }
    const double arc = wake.back().arc.value_or(0.0) + step.length();
    if (step.length() > KEEP_UNITS * k) {
        n += 1;
        wake.push_back({now, p, false, n, arc, strength});
        head.reset();
    } else {
        // The half step numbers the head after the last kept point without using up a number.
        head = WakePoint{now, p, false, n + 0.5, arc, strength};
    }
}

}  // namespace table_view
