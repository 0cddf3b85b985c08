// The turn clock around the picture of the side on turn: a lit path that shrinks back toward the
// top centre as the time runs out, turning red with a quickening beat in the last quarter.
#include <algorithm>
#include <cmath>

#include "hud/kit/palette.h"
#include "hud/kit/shapes.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
constexpr double RED_FROM = 0.25;
}  // namespace

ClockLook clock_look(double left, double art_t) {
    if (left > RED_FROM) return {ICON_GOLD, 1, false};
    const double beat = 0.75 + 0.25 * std::sin(art_t * (6 + 10 * (1 - left / RED_FROM)));
    return {RED, float(beat), true};
}

// The outline begins at the right end of the top edge, so the path starts at the top centre, walks
// the whole outline clockwise and closes on the top edge again.
std::vector<Vec2> clock_path(const std::vector<Vec2>& outline, Vec2 top, double part) {
    std::vector<Vec2> loop{top};
    if (outline.empty() || part <= 0) return loop;
    std::size_t first = 0;
    float best = 1e30f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float d = (outline[i] - top).length();
        if (d < best) {
            best = d;
            first = i;
        }
    }
    if (outline[first].x < top.x) first = (first + 1) % outline.size();
    for (std::size_t k = 0; k < outline.size(); ++k) loop.push_back(outline[(first + k) % outline.size()]);
    loop.push_back(top);
    double total = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) total += std::max(0.001f, (loop[i] - loop[i - 1]).length());
    const double want = std::clamp(part, 0.0, 1.0) * total;
    std::vector<Vec2> path{top};
    double walked = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const double piece = std::max(0.001f, (loop[i] - loop[i - 1]).length());
        if (walked + piece >= want) {
            const float u = float((want - walked) / piece);
            path.push_back(loop[i - 1] + (loop[i] - loop[i - 1]) * u);
            return path;
        }
        walked += piece;
        path.push_back(loop[i]);
    }
    return path;
}

void card_clock(HudFrame& h, Vec2 ac, float rad) {
    Ui& ui = h.ui;
    const double left = h.game->clock_left();
    if (left < 0 || !ui.cv) return;
    const float side = 2.52f * rad;
    const Rect2 r{ac - Vec2{side, side} * 0.5f, {side, side}};
    std::vector<Vec2> outline = round_pts(ui, r, 27 * rad / 50, 14);
    std::vector<Vec2> track = outline;
    track.push_back(track.front());
    ui.cv->draw_polyline(std::move(track), {0, 0, 0, 0.5f}, 7);
    const ClockLook look = clock_look(left, ui.art_t);
    const std::vector<Vec2> path = clock_path(outline, {ac.x, r.pos.y}, left);
    if (path.size() >= 2) ui.cv->draw_polyline(path, look.red ? at(look.col, look.beat) : look.col, 6);
    if (left > 0) {
        fill_disc(ui, path.back(), 8, at(look.col, 0.28f * look.beat));
        fill_disc(ui, path.back(), 4,
                  look.red ? Color{1, 0.8f, 0.75f, look.beat} : Color{1, 0.95f, 0.82f, look.beat});
    }
}

}  // namespace hud
