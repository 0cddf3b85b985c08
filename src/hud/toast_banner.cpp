/*
 * Draws the three passing messages over the game: the toast, the banner and the floating scores.
 * Each is drawn from its own age in seconds, with fades, scale and place worked out anew on each
 * draw, so nothing is advanced or removed here. Each sets a transform, draws around the origin and
 * then resets it, so that later drawing is not shifted. All of them do nothing without a canvas.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "hud/hud_frame.h"
#include "hud/kit/palette.h"
#include "hud/kit/springs.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
constexpr float TOAST_H = 68, TOAST_MIN_W = 360, TOAST_SIDE = 60;
constexpr float BANNER_W = 780;

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}
}  // namespace

// Finds the toast's resting line, then adds the motion. An at_y of zero or more overrides the
// line, and a negative one leaves the choice to the layout.
void HudFrame::_draw_toast(double at_y) {
    if (!toast_now || !ui.cv) return;
    const double t = toast_now->t;
    // The product of two ramps: in over the first 0.14 seconds and out over the last 0.3 before
    // TOAST_S.
    const float a = float(clamp01(t / 0.14) * clamp01((TOAST_S - t) / 0.3));
    // Just under the slider, unless that would come too near the lower edge and its safe margin.
    // In play with the aids laid out, the tray gives the line instead, but not during a replay.
    double line = std::min(double(slider.end().y) + 52, double(ui.screen.y) - safe_bottom - 46);
    if (ui.screen_name == "play" && !(game && game->replaying()) && play_lay.pow[0].h > 0)
        line = aid_tray(*this).toast;
    if (at_y >= 0) line = at_y;
    // The toast springs up from 26 below its line, and after 1.3 seconds sinks by 10 while it
    // fades.
    const float cy = float(line + 26 * (1 - spring_out(t / 0.42)) + 10 * clamp01((t - 1.3) / 0.3));
    const float sc = float(0.9 + 0.1 * spring_out(t / 0.36));
    const std::string& s = toast_now->text;
    // The text keeps to the widest toast the screen allows: it shrinks, and a text too long for it
    // even at the fit floor is cut with an ellipsis.
    const float max_w = ui.screen.x - TOAST_SIDE;
    const FitCut fc = fit_cut(ui, Face::SANS, s, 30, max_w - 80);
    // The text plus 40 at each side, held between the two limits: a text 200 wide gives 280,
    // raised to 360. The screen must be at least 420 wide, because std::clamp needs its lower
    // limit no greater than its upper.
    const float w = std::clamp(float(ui.fonts.width(Face::SANS, fc.s, drawn_size(Face::SANS, fc.size))) + 80,
                               TOAST_MIN_W, max_w);
    // Saved and put back at the end, since the caller may be drawing in either space.
    const bool was = ui.screen_space;
    ui.screen_space = true;
    xform(ui, {ui.screen.x / 2, cy}, 0, {sc, sc});
    const Rect2 body{{-w / 2, -TOAST_H / 2}, {w, TOAST_H}};
    ui.cv->draw_style_box(box(ui, "toast-shadow", {0, 0, 0, 0.3f * a}, render::TRANSPARENT, 0, 34),
                          {body.pos + Vec2{0, 5}, body.size});
    ui.cv->draw_style_box(box(ui, "toast", {0.02f, 0.08f, 0.07f, 0.88f * a}, at(BRASS, 0.6f * a), 2, 34),
                          body);
    text(ui, Face::SANS, {-w / 2 + 30, 11}, fc.s, fc.size, at(BRASS, a), render::Align::CENTER, w - 60);
    xform(ui, {0, 0});
    ui.screen_space = was;
}

void HudFrame::_draw_banner() {
    if (!banner_now || !ui.cv) return;
    const HudBanner& b = *banner_now;
    float sc = 1, a = 1;
    // Pops in for 0.32 seconds, rests at full size for the hold, then fades over 0.3 while growing
    // by 6 percent. With a hold of 1.2 it starts to leave at 1.52 and is gone at 1.82.
    if (b.t < 0.32) {
        sc = float(0.55 + 0.45 * back_out(b.t / 0.32));
        a = float(clamp01(b.t / 0.14));
    } else if (b.t > 0.32 + b.hold) {
        const double k = clamp01((b.t - 0.32 - b.hold) / 0.3);
        a = float(1 - k);
        sc = float(1 + 0.06 * k);
    }
    const Tone tn = tone(b.tone);
    const bool two = !b.sub.empty();
    const float h = two ? 176 : 120;
    // Centred on the board once that has a size, and on the screen before then.
    const Vec2 c = board.size.x > 0 ? board.pos + board.size * 0.5f : ui.screen * 0.5f;
    // On a screen narrower than the banner, the banner shrinks to keep 20 points from each edge.
    const float fit_k = std::min(1.0f, (ui.screen.x - 40) / BANNER_W);
    xform(ui, c, 0, {sc * fit_k, sc * fit_k});
    const Rect2 r{{-BANNER_W / 2, -h / 2}, {BANNER_W, h}};
    ui.cv->draw_style_box(box(ui, "banner", times_alpha(tn.fill, a), times_alpha(tn.edge, a), 3, 40,
                              times_alpha(tn.edge, 0.3f * a), 18),
                          r);
    // A title too wide for the banner is fitted; serif text never shrinks by itself.
    const FitCut title = fit_cut(ui, Face::SERIF, b.title, 72, BANNER_W - 60);
    text(ui, Face::SERIF, {r.pos.x, r.pos.y + (two ? 82.0f : 80.0f)}, title.s, title.size,
         times_alpha(tn.text, a), render::Align::CENTER, BANNER_W);
    if (two) {
        const FitCut sub = fit_cut(ui, Face::SANS, b.sub, 31, BANNER_W - 60);
        text(ui, Face::SANS, {r.pos.x, r.pos.y + 136}, sub.s, sub.size, times_alpha(MUTED, a),
             render::Align::CENTER, BANNER_W);
    }
    xform(ui, {0, 0});
}

// Draws every float in list order, so a later one lies over an earlier one where they meet.
void HudFrame::_draw_floats() {
    if (!ui.cv) return;
    const bool anim = !game || game->animated();
    for (const HudFloat& f : floats) {
        const double t = f.t;
        const float a = float(clamp01(t / 0.15) * clamp01((FLOAT_S - t) / 0.45));
        // With animation off the rise stays 0 and the pop stays 1, which makes the scale 0.7 + 0.3
        // = 1. The fade still runs.
        const float rise = anim ? float(60 * cubic_out(t / FLOAT_S)) : 0;
        const float popk = anim ? float(back_out(clamp01(t / 0.22))) : 1;
        const Color col = f.good ? hex(0xF3D58A) : hex(0xF08A7A);
        const std::string label = upper(f.label);
        const float tw = float(ui.fonts.width(Face::SERIF, f.text, 58));
        const float lw = label.empty() ? 0 : float(ui.fonts.width(Face::CAPS, label, 21));
        const float w = std::max(tw, lw) + 56;
        const float h = label.empty() ? 80 : 112;
        // Keeps the whole plate 24 from each side: one 200 wide on a screen of 1080 has its centre
        // between 124 and 956.
        const float x = std::clamp(f.at.x, 24 + w / 2, ui.screen.x - 24 - w / 2);
        const float mid = board.size.x > 0 ? board.pos.y + board.size.y / 2 : ui.screen.y / 2;
        // Moves the plate off its point towards the middle of the board, below a point in the
        // upper half and above one in the lower. The rise then lifts both.
        const float y = f.at.y + (f.at.y < mid ? 90 : -90) - rise;
        const float s = 0.7f + 0.3f * popk;
        xform(ui, {x, y}, 0, {s, s});
        const Rect2 r{{-w / 2, -h / 2}, {w, h}};
        ui.cv->draw_style_box(box(ui, "float", {0.02f, 0.06f, 0.06f, 0.82f * a}, times_alpha(col, 0.55f * a),
                                  2, h / 2, {0, 0, 0, 0.35f * a}, 10),
                              r);
        text_at(ui, Face::SERIF, {r.pos.x, r.pos.y + 62}, f.text, 58, times_alpha(col, a),
                render::Align::CENTER, w);
        if (!label.empty())
            text_at(ui, Face::CAPS, {r.pos.x, r.pos.y + 94}, label, 21, at(CREAM, 0.85f * a),
                    render::Align::CENTER, w);
        xform(ui, {0, 0});
    }
}

}  // namespace hud
