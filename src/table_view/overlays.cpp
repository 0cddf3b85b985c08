/*
 * Paints the table's decoration in three passes, draw_bg, draw_under and draw_over, from the
 * OverlayState in st, which must be filled before a pass runs. AimAnim::step moves the fades and
 * clocks, and the painters just read them. Lengths are worked out in board units and brought to
 * the screen by st.xf, points through bp and sizes through its factor k. _guide, _hold and _arrow
 * all measure from arrow_tip, which keeps dots, dial and arrow in step.
 */
#include "table_view/overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/disc.h"
#include "physics/aim/feel.h"
#include "physics/seats.h"
#include "physics/sim/sim.h"

namespace table_view {

using CarromEngine::Point;
using render::Color;
using render::Vec2;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TAU = 2 * PI;
constexpr std::array<Disc::Span, 9> PULL_SHADE = {{{0.56, 0.4},
                                                   {0.615, 0.422},
                                                   {0.67, 0.444},
                                                   {0.725, 0.466},
                                                   {0.78, 0.488},
                                                   {0.835, 0.51},
                                                   {0.89, 0.532},
                                                   {0.945, 0.554},
                                                   {1.0, 0.576}}};
constexpr std::array<Disc::Span, 5> SOFT_SPARK = {
    {{0.12, 1.0}, {0.28, 0.6}, {0.5, 0.3}, {0.75, 0.12}, {1.0, 0.04}}};
const Color YELLOW = *Color::from_hex("#FFC93A");
const Color ORANGE = *Color::from_hex("#FF7A1F");
const Color RED = *Color::from_hex("#E8301C");
const Color WARN_RED{0.95f, 0.25f, 0.22f, 1};
const Color TRACK{0.1f, 0.05f, 0.02f, 1};
const Color PALE{1.0f, 0.98f, 0.92f, 1};
const Color BEAD{1.0f, 0.97f, 0.88f, 1};
const Color NEEDLE{1.0f, 0.97f, 0.9f, 1};

float f(double v) {
    return static_cast<float>(v);
}
double lerp(double a, double b, double u) {
    return a + (b - a) * u;
}
double s01(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}
// The edges may be given in falling order, which turns the ramp round: _hold passes 0.3 and 0.2,
// so 0.25 gives 0.5 and anything above 0.3 gives 0. Equal edges would divide by zero.
double smoothstep(double a, double b, double x) {
    return s01((x - a) / (b - a));
}
Color alpha(Color c, double a) {
    return c.with_alpha(f(c.a * a));
}
Vec2 dir_of(double angle) {
    return {f(std::cos(angle)), f(std::sin(angle))};
}
void ring(render::CanvasItem& ci, Vec2 c, double r, Color col, double width) {
    ci.draw_arc(c, f(r), 0, f(TAU), std::clamp(int(r * 0.6) + 24, 24, 128), col, f(width));
}
// Moves at a rate that crosses 0..1 in secs and lands exactly on the target: with secs 0.2 and
// delta 0.05 the step is 0.25. AimAnim::step relies on that exact landing.
double approach(double v, double target, double delta, double secs) {
    const double step = delta / secs;
    return target > v ? std::min(target, v + step) : std::max(target, v - step);
}

}  // namespace

void AimAnim::step(double delta, const Now& now) {
    drag_in = !now.aim_shown ? 0.0 : now.own_aim ? std::min(1.0, drag_in + delta / Feel::CIRCLE.in) : drag_in;
    focus_v = approach(focus_v, now.focusing ? 1.0 : 0.0, delta,
                       now.focusing ? Feel::PRECISE.in : Feel::PRECISE.out);
    // focus_v was updated just above, so the clock already runs at this frame's rate. It holds its
    // value while no aim is shown rather than starting again.
    if (now.aim_shown) flow_t += delta * lerp(1.0, Feel::PRECISE.slow, focus_v);
    const double before = ring_a;
    ring_a = approach(ring_a, now.ring ? 1.0 : 0.0, delta, now.ring ? Feel::RING.in : Feel::RING.out);
    // The clock runs while the fade changes, or while the ring is visible and something else
    // animates. Once the fade has settled on an idle table, ring_a and ring_t both stay as they
    // are.
    if (ring_a != before || (ring_a > 0 && !now.idle)) ring_t += delta;
}

bool turn_ring_shows(bool play_screen, double striker_in, bool aiming, bool pulling, bool aim_mode,
                     bool cpu_thinks_or_slides) {
    return play_screen && striker_in >= 1 && !aiming && !pulling && (aim_mode || cpu_thinks_or_slides);
}

// Built at a board's first use and kept, which is why _palettes is mutable. References into a
// std::map survive later insertions, so a returned palette stays valid.
const AimPalette& TableOverlays::palette() const {
    auto it = _palettes.find(st.board_id);
    if (it == _palettes.end()) it = _palettes.emplace(st.board_id, aim_palette(st.board_id)).first;
    return it->second;
}

double TableOverlays::_rs() const {
    return st.s ? CarromEngine::rs_of(*st.s) : CarromEngine::ICF.RS;
}

double TableOverlays::arrow_tip() const {
    return std::max(_rs() * Feel::ARROW.gap + Feel::ARROW.min, st.aim.pull_l);
}

Vec2 TableOverlays::_centre() const {
    const Point p = CarromEngine::striker_at(st.seat_on_turn, st.aim.sx, st.s);
    return st.xf.bp(p.x, p.y);
}

void TableOverlays::draw_bg(render::CanvasItem& ci) const {
    const double k = st.xf.k;
    const double pr = st.s ? CarromEngine::geo_of(*st.s).PR : CarromEngine::CLUB4.PR;
    render::StyleBox box;
    box.shadow = {0, 0, 0, 0.55f};
    box.shadow_size = std::floor(102 * k);
    box.shadow_offset = {f(20 * k), f(28 * k)};
    box.corner_radius = std::floor((pr + FRAME) * k);
    ci.draw_style_box(box, {st.xf.origin, {f(SPAN * k), f(SPAN * k)}});
}

void TableOverlays::draw_under(render::CanvasItem& ci) const {
    if (st.draw_wake) st.draw_wake(ci);
    if (!st.aim.aiming || !st.s || !st.own_aim) return;
    const AimPalette& pal = palette();
    const double k = st.xf.k, rs = _rs();
    const Vec2 c = _centre();
    const Vec2 d = st.xf.sd({f(st.aim.aim_x), f(st.aim.aim_y)});
    const double e = 1 - (1 - st.anim.drag_in) * (1 - st.anim.drag_in);
    if (st.show_circle) {
        const double rad = st.aim.pull_l * k;
        Disc::draw_rings(ci, "pull", PULL_SHADE, c, f(rad),
                         alpha(pal.shade, Feel::CIRCLE.shade * e * pal.veil));
        // Both lengths are board units, so the number of dots does not change with zoom. A very
        // short pull gives 0, and the loop with its division by n is skipped.
        const int n = static_cast<int>(TAU * st.aim.pull_l / Feel::CIRCLE.dot_gap);
        const bool full = st.aim.pull_l >= Feel::PULL.reach - 0.01;
        const Color dot = alpha(pal.shade, (full ? Feel::CIRCLE.edge_full : Feel::CIRCLE.edge) * e);
        for (int i = 0; i < n; ++i)
            Disc::draw(ci, c + dir_of(TAU * i / n) * f(rad), f(Feel::CIRCLE.dot_r * k), dot);
    }
    // The dots run backwards from the aim. Opacity falls by 0.045 a dot, from 0.5 to 0.005 at
    // index 11, so a count above 12 would give negative alphas.
    for (int i = 0; i < Feel::BACK.count; ++i) {
        const Vec2 p = c - d * f((1.3 * rs + 12 + Feel::BACK.gap * i) * k);
        const double fa = 0.5 - 0.045 * i;
        Disc::draw(ci, p, f((Feel::BACK.r + 0.9) * k), alpha(pal.edge, 0.22 * fa));
        Disc::draw(ci, p, f(Feel::BACK.r * k), alpha(pal.ink, fa));
    }
}

void TableOverlays::draw_over(render::CanvasItem& ci) const {
    if (!st.s) return;
    if (st.place_bad && st.sliding) _warning(ci);
    if (st.anim.ring_a > 0 && !st.replaying && st.draw_ring) {
        const double rs = _rs(), k = st.xf.k;
        st.draw_ring(ci, _centre(), Feel::RING.r * rs * k * lerp(1.12, 1, st.anim.ring_a),
                     Feel::RING.width * k, st.anim.ring_t, st.anim.ring_a);
    }
    // The negated comparison also stops a NaN power. The arrow is painted last and so lies over
    // the dots.
    if (!st.aim.aiming || !(st.aim.power > 0)) return;
    _guide(ci);
    if (st.precise_stage && st.own_aim) _hold(ci);
    _arrow(ci);
}

void TableOverlays::_warning(render::CanvasItem& ci) const {
    const AimPalette& pal = palette();
    const double k = st.xf.k, rr = _rs() * k;
    const Vec2 c = _centre();
    if (st.placement_target != st.aim.sx) {
        const Point lp = CarromEngine::striker_at(st.my_seat, st.placement_target, st.s);
        const Vec2 l = st.xf.bp(lp.x, lp.y);
        const Vec2 span = l - c;
        const float len = span.length(), dash = f(6 * k);
        const Vec2 u = span.normalized();
        // Dash and gap are equal, and the last dash is cut at the target: at k = 1 a span of 15
        // gets 0 to 6 and 12 to 15. k must be above zero or t would not advance.
        for (float t = 0; t < len; t += 2 * dash)
            ci.draw_line(c + u * t, c + u * std::min(len, t + dash), alpha(pal.ink, 0.7), f(2 * k));
        ring(ci, l, rr, pal.edge, 4 * k);
        ring(ci, l, rr, alpha(pal.ink, 0.9), 1.8 * k);
    }
    // Three rings spread outwards, each fainter and thinner: alphas 0.55, 0.40 and 0.25. The sine
    // swings their strength between 0.6 and 1 about every 0.7 s. Their widths are not scaled by k.
    for (int q = 0; q < 3; ++q)
        ring(ci, c, rr * (1.08 + 0.12 * q),
             alpha(WARN_RED, (0.55 - 0.15 * q) * (0.8 + 0.2 * std::sin(9 * st.t))), 3 - 0.6 * q);
    Disc::draw(ci, c, f(1.02 * rr), {0.9f, 0.15f, 0.12f, 0.18f});
}

void TableOverlays::_guide(render::CanvasItem& ci) const {
    const CarromEngine::MatchState& s = *st.s;
    const CarromEngine::BoardGeo& geo = CarromEngine::geo_of(s);
    const AimPalette& pal = palette();
    const double k = st.xf.k, rs = _rs(), fv = st.anim.focus_v;
    Feel::GuideReach reach = Feel::reach(st.gear, CarromEngine::table_of(s), st.aim.power, arrow_tip() + 14);
    reach.striker *= 1 + EXTEND * fv;
    const Guide::Help help = st.aim_help == "guided" ? Guide::Help::GUIDED
                             : st.show_ring          ? Guide::Help::CONTACT
                                                     : Guide::Help::BASIC;
    const Point S = CarromEngine::striker_at(st.seat_on_turn, st.aim.sx, s);
    const double force = st.gear.force > 0 ? st.gear.force : 1.0;
    const Guide::GuideOutput out =
        Guide::build(s, geo, rs, S.x, S.y, st.aim.aim_x, st.aim.aim_y, st.aim.power, {reach, force, help});
    static const std::vector<Guide::GuideGhost> NONE;
    // With the ring setting off an empty list stands in, so _dots hides nothing and the last loop
    // draws no ghosts.
    const auto& ghosts = st.show_ring ? out.ghosts : NONE;
    if (out.segs.empty()) return;
    // In full focus the dots start 72 units past the arrow tip instead of 14, which clears the
    // dial that _hold draws at 34 and its needle, which reaches 54.
    _dots(ci, out.segs[0].a, out.segs[0].b, arrow_tip() + lerp(14, 72, fv), 0.84, ghosts);

    const double pulse_gold = 0.16 + 0.08 * std::sin(TAU * 0.7 * st.anim.flow_t);
    const double pulse_foul = 0.32 + 0.16 * std::sin(TAU * 0.9 * st.anim.flow_t);
    // The index is clamped to the four pockets, so a value out of range cannot read past the
    // array: 7 becomes 3.
    auto pocket_at = [&](int i) {
        const auto& p = geo.POCKETS[static_cast<size_t>(std::clamp(i, 0, 3))];
        return st.xf.bp(p[0], p[1]);
    };
    if (help == Guide::Help::GUIDED) {
        for (const Guide::GuideSegment& g : out.segs) {
            const double dx = g.b.x - g.a.x, dy = g.b.y - g.a.y, len = std::hypot(dx, dy);
            // A zero-length segment gets a zero direction, which keeps along at g.a and avoids a
            // division by zero.
            const Point u = len > 0 ? Point{dx / len, dy / len} : Point{0, 0};
            auto along = [&](double t) { return Point{g.a.x + u.x * t, g.a.y + u.y * t}; };
            if (g.kind == Guide::SegKind::COIN) {
                // The line starts 4 units clear of the coin's disc. With a start of 40 and a
                // length of 500, full is 460 and shown is cut to 370.
                const double start = geo.R + 4, full = std::max(0.0, len - start);
                const double shown = std::min(full, TRAIL_COIN);
                if (g.glow && !g.dotted) {
                    _thin(ci, along(start), along(start + shown), alpha(pal.ink, 0.64), full > TRAIL_COIN,
                          true);
                    if (g.pocket >= 0)
                        ring(ci, pocket_at(g.pocket), geo.PR * k + k, alpha(pal.gold, pulse_gold), 1.6 * k);
                } else {
                    _thin(ci, along(start), along(start + shown), alpha(pal.ink, g.dotted ? 0.34 : 0.64),
                          true, false);
                    // A line shown whole and longer than 30 units ends in a small ring, half the
                    // coin's radius, 4 units past its end. Firm and dotted lines go without.
                    if (!g.firm && !g.dotted && full <= TRAIL_COIN && full > 30) {
                        const Point rest = along(start + shown + 4);
                        ring(ci, st.xf.bp(rest.x, rest.y), 0.5 * geo.R * k, alpha(pal.ink, 0.42), 1.4 * k);
                    }
                }
            } else if (g.kind == Guide::SegKind::GLANCE || g.kind == Guide::SegKind::BOUNCE) {
                const double start = rs + 6, shown = std::min(std::max(0.0, len - start), TRAIL_AFTER);
                // A missing foul counts as -1, so the same test further down also guarantees that
                // *g.foul holds a value.
                const bool foul = g.foul.value_or(-1) >= 0;
                _thin(ci, along(start), along(start + shown),
                      foul ? alpha(pal.foul, 0.8) : alpha(pal.ink, 0.4), true, false);
            }
            if (g.foul.value_or(-1) >= 0)
                ring(ci, pocket_at(*g.foul), geo.PR * k, alpha(pal.foul, pulse_foul), 3.2 * k);
        }
        const Guide::GuideSegment& first = out.segs[0];
        // The segment ends at the striker's centre, so the touch point lies one striker radius
        // further along n. (-n.y, n.x) is at right angles to n, which lays the mark along the
        // rail.
        if (first.rail) {
            const Point n = *first.rail;
            const Point at{first.b.x + rs * n.x, first.b.y + rs * n.y};
            const double h = 0.31 * rs;
            const Point p0{at.x - n.y * h, at.y + n.x * h}, p1{at.x + n.y * h, at.y - n.x * h};
            const Vec2 a = st.xf.bp(p0.x, p0.y), b = st.xf.bp(p1.x, p1.y);
            ci.draw_line(a, b, pal.edge, f(4.5 * k));
            ci.draw_line(a, b, alpha(pal.ink, 0.9), f(2.1 * k));
        }
    }
    for (const Guide::GuideGhost& g : ghosts) {
        const Vec2 c = st.xf.bp(g.at.x, g.at.y);
        Disc::draw(ci, c, f(rs * k), alpha(pal.ink, 0.08));
        ring(ci, c, rs * k + k, alpha(pal.edge, 0.3), 3.2 * k);
        ring(ci, c, rs * k, alpha(pal.ink, 0.85), 1.8 * k);
    }
}

void TableOverlays::_dots(render::CanvasItem& ci, Point a, Point b, double from, double op,
                          const std::vector<Guide::GuideGhost>& ghosts) const {
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    if (L <= from) return;
    const Point u{(b.x - a.x) / L, (b.y - a.y) / L};
    struct Dot {
        Point p;
        double r;
    };
    std::vector<Dot> kept;
    const auto& G = Feel::GUIDE;
    // Radius and gap blend from their near to their far values until recede, then stay constant.
    // The gaps must be positive, or the walk would not end.
    for (double t = from;;) {
        const double fr = std::clamp(t / G.recede, 0.0, 1.0);
        const double r = lerp(G.near, G.far, fr);
        if (t + r > L) break;
        const Point p{a.x + u.x * t, a.y + u.y * t};
        // A dot is left out when its rim comes within 5 units of a ghost's, so the ghost's ring
        // stays readable.
        const bool hidden = std::any_of(ghosts.begin(), ghosts.end(), [&](const Guide::GuideGhost& g) {
            return std::hypot(p.x - g.at.x, p.y - g.at.y) < g.r + r + 5;
        });
        if (!hidden) kept.push_back({p, r});
        t += lerp(G.gap_near, G.gap_far, fr);
    }
    const AimPalette& pal = palette();
    const double k = st.xf.k;
    // Read from the far end: the last dot shrinks to 0.42, the one before it to 0.66, the third to
    // 0.86. Counting kept dots means that hidden ones do not use up the taper.
    const double taper[3] = {0.86, 0.66, 0.42};
    for (size_t i = 0; i < kept.size(); ++i) {
        double r = kept[i].r, o = op;
        const size_t from_end = kept.size() - 1 - i;
        if (from_end < 3) {
            const double tf = taper[2 - from_end];
            r *= tf;
            o *= lerp(0.55, 1, tf);
        }
        const Vec2 c = st.xf.bp(kept[i].p.x, kept[i].p.y);
        Disc::draw(ci, c, f((r + 0.9) * k), alpha(pal.edge, 0.32 * o));
        Disc::draw(ci, c, f(r * k), alpha(pal.ink, o));
    }
}

void TableOverlays::_thin(render::CanvasItem& ci, Point a, Point b, Color colour, bool fade,
                          bool glint) const {
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    if (L < 4) return;
    const AimPalette& pal = palette();
    const double k = st.xf.k;
    const int n = std::max(2, static_cast<int>(L / 5));
    const double cycle = 1 + GLINT_REST;
    // m runs from 0 to 1.3. Up to 1 the glint's middle travels from 32 units before the line to 32
    // past it, for L = 100 from -32 through 50 to 132; the remaining 0.3 is a pause off the line.
    // The time for a round does not depend on the length.
    const double m = std::fmod(GLINT_SPEED * st.anim.flow_t, cycle);
    const double mid = m * (L + GLINT_LEN) - GLINT_LEN / 2;
    std::vector<Vec2> pts;
    std::vector<Color> cols, edges;
    for (int i = 0; i <= n; ++i) {
        const double w = double(i) / n, t = L * w;
        pts.push_back(st.xf.bp(a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w));
        double op = colour.a * smoothstep(0, 0.08, w);
        if (fade) op *= 1 - smoothstep(0.35, 1, w);
        Color c = colour.with_alpha(f(op));
        const double g = s01(1 - std::fabs(t - mid) / (GLINT_LEN / 2));
        // The gold glint holds at least 0.95 opacity after the first 6 percent, so it still shows
        // where the line has faded out; the pale one follows the line's own opacity.
        if (glint)
            c = mix(c, pal.gold.with_alpha(f(std::max(op, 0.95 * smoothstep(0, 0.06, w)))), g);
        else
            c = mix(c, PALE.with_alpha(f(std::min(1.0, 1.7 * op))), 0.6 * g);
        cols.push_back(c);
        edges.push_back(alpha(pal.edge, 0.3 * op));
    }
    ci.draw_polyline_colors(pts, edges, f((THIN + 1.2) * k));
    ci.draw_polyline_colors(pts, cols, f(THIN * k));
    if (glint && mid >= 0 && mid <= L) {
        const Vec2 at = st.xf.bp(a.x + (b.x - a.x) * mid / L, a.y + (b.y - a.y) * mid / L);
        Disc::draw(ci, at, f(3.6 * THIN * k), lighten(pal.gold, 0.4).with_alpha(0.26f));
        Disc::draw(ci, at, f(1.35 * THIN * k), lighten(pal.gold, 0.6).with_alpha(0.9f));
    }
}

void TableOverlays::_hold(render::CanvasItem& ci) const {
    const double k = st.xf.k, rs = _rs(), fv = st.anim.focus_v;
    const double rr = 1.32 * rs * k;
    const Vec2 c = _centre();
    const float top = f(-PI / 2);
    if (st.stage == 1 && st.charge > Feel::PRECISE.show) {
        // Rescales the charge so that the ring starts empty when it appears: if show were 0.2, a
        // charge of 0.6 would give u = 0.5.
        const double u = (st.charge - Feel::PRECISE.show) / (1 - Feel::PRECISE.show),
                     a = smoothstep(0, 0.2, u);
        ring(ci, c, rr, alpha(TRACK, 0.2 * a), 4 * k);
        const float end = top + f(TAU * u);
        ci.draw_arc(c, f(rr), top, end, 64, alpha(BRASS, 0.9 * a), f(2.6 * k));
        const Vec2 head = c + dir_of(end) * f(rr);
        Disc::draw(ci, head, f(5 * k), alpha(BRASS, 0.25 * a));
        Disc::draw(ci, head, f(2.4 * k), alpha(BEAD, a));
    }
    if (fv <= 0) return;
    const double left = std::clamp(st.clock_left, 0.0, 1.0);
    // The clock stays brass down to 0.3 of the turn and has changed colour fully by 0.2.
    const Color cc = mix(BRASS, *Color::from_hex("#FF7A5C"), smoothstep(0.3, 0.2, left));
    ring(ci, c, rr, alpha(TRACK, 0.2 * fv), 4 * k);
    if (left > 0) ci.draw_arc(c, f(rr), top, top + f(TAU * left), 64, alpha(cc, 0.9 * fv), f(2.6 * k));

    const double R = (arrow_tip() + 34) * k;
    const double centre = st.xf.sa(st.focus_at);
    const double deg = PI / 180;
    const double half = Feel::PRECISE.scale * Feel::PRECISE.mag * deg;
    const double spread = half * std::clamp(1.4 * fv, 0.0, 1.0);
    ci.draw_arc(c, f(R), f(centre - spread), f(centre + spread), 32, alpha(BRASS, 0.35 * fv), f(1.4 * k));
    // Two ticks a degree, so even indexes are whole degrees.
    const int steps = static_cast<int>(Feel::PRECISE.scale * 2);
    for (int i = -steps; i <= steps; ++i) {
        // Ticks appear from the middle outwards: at fv = 0.5 the first factor is 1 up to index 6
        // and 0 from 7. The square root dims the outer ones, to 0.71 at 6 and 0 at 12; steps must
        // not pass 12, or its argument turns negative.
        const double op = std::clamp(14 * fv - std::abs(i), 0.0, 1.0) * std::sqrt(1 - std::abs(i) / 12.0);
        if (op <= 0) continue;
        const Vec2 d = dir_of(centre + i * half / steps);
        const bool whole = i % 2 == 0;
        const double len = i == 0 ? 16 * k : whole ? 11 * k : 6 * k;
        ci.draw_line(c + d * f(R), c + d * f(R + len), alpha(BRASS, (whole ? 1 : 0.62) * op),
                     f((whole ? 2.4 : 1.4) * k));
    }
    double turn = std::atan2(st.aim.aim_y, st.aim.aim_x) - st.focus_at;
    // Wraps the difference into -PI..PI, so an aim of 179 degrees against a focus of -179 gives -2
    // rather than 358.
    turn = std::remainder(turn, TAU);
    // The needle turns mag times as far as the aim does and stops 8 percent beyond the dial's
    // ends.
    const double na = centre + std::clamp(Feel::PRECISE.mag * turn, -1.08 * half, 1.08 * half);
    const Vec2 d = dir_of(na), nrm{-d.y, d.x};
    ci.draw_line(c + d * f(R - 7 * k), c + d * f(R + 20 * k), alpha(NEEDLE, fv), f(2.2 * k));
    const Vec2 base = c + d * f(R - 12 * k);
    ci.draw_colored_polygon({c + d * f(R - 4 * k), base + nrm * f(4 * k), base - nrm * f(4 * k)},
                            alpha(NEEDLE, fv));
}

// t runs from 0 at the tail to 1 at the neck, and the cosine bands shift along it as flow_t grows.
// Power chooses the colours: the soft pair up to 0.1, the hard pair from 0.9, a blend between.
Color TableOverlays::_flame(double t) const {
    const double w = 0.5 + 0.5 * std::cos(TAU * (Feel::ARROW.bands * t - Feel::ARROW.flow * st.anim.flow_t));
    const Color soft = mix(YELLOW, ORANGE, (1 - w) * (0.3 + 0.5 * t));
    const Color hard = mix(ORANGE, RED, 0.35 + 0.65 * (1 - w) * (0.5 + 0.5 * t));
    return mix(soft, hard, smoothstep(0.1, 0.9, st.aim.power));
}

void TableOverlays::_arrow(render::CanvasItem& ci) const {
    const double k = st.xf.k, rs = _rs();
    const Vec2 c = _centre();
    const Vec2 d = st.xf.sd(Vec2{f(st.aim.aim_x), f(st.aim.aim_y)}.normalized());
    const Vec2 nl{-d.y, d.x};
    const double T = arrow_tip(), tail = Feel::ARROW.gap * rs;
    // The neck stays at or ahead of the tail and the tip at least 1 unit ahead of the neck, so the
    // head keeps an area at short pulls. With tail 50, head 30 and T 60, N is 50 and the shaft is
    // left out.
    const double N = std::max(T - Feel::ARROW.head, tail);
    const double tip = std::max(T, N + 1);
    const float hw = f(Feel::ARROW.width * k), hh = f(Feel::ARROW.head_width * k);
    const Vec2 p_tail = c + d * f(tail * k), p_neck = c + d * f(N * k), p_tip = c + d * f(tip * k);
    const bool shaft = N - tail > 0.5;
    const Color tc = mix(YELLOW, RED, smoothstep(0.15, 0.85, st.aim.power));

    for (int q = 0; q < 3; ++q) {
        const float w0 = f((2.2 + 1.4 * q) * hw), w1 = 0.6f * w0;
        const Color c0 = _flame(0).with_alpha(0), c1 = tc.with_alpha(0.07f);
        ci.draw_polygon({p_tail + nl * w0, p_tip + nl * w1, p_tip - nl * w1, p_tail - nl * w0},
                        {c0, c1, c1, c0});
    }
    const Vec2 off{f(2 * k), f(3 * k)};
    const Color shadow{0, 0, 0, 0.18f};
    if (shaft)
        ci.draw_colored_polygon(
            {p_tail + nl * hw + off, p_neck + nl * hw + off, p_neck - nl * hw + off, p_tail - nl * hw + off},
            shadow);
    ci.draw_colored_polygon({p_tip + off, p_neck + nl * hh + off, p_neck - nl * hh + off}, shadow);

    if (shaft) {
        // One quad could not show the flame's bands, so the shaft is cut into 24 strips with a
        // colour at each cut. The first strip joins points 0, 1, 2 and 1, 3, 2.
        constexpr int SECTIONS = 25;
        std::vector<Vec2> pts;
        std::vector<Color> cols;
        std::vector<int32_t> idx;
        for (int i = 0; i < SECTIONS; ++i) {
            const double u = double(i) / (SECTIONS - 1);
            const Vec2 at = p_tail + (p_neck - p_tail) * f(u);
            const Color fc = _flame(u);
            pts.push_back(at + nl * hw);
            pts.push_back(at - nl * hw);
            cols.push_back(fc);
            cols.push_back(fc);
            if (i > 0) {
                const int b = 2 * i;
                idx.insert(idx.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
            }
        }
        ci.draw_triangles(pts, cols, {}, idx);
        Disc::draw(ci, p_tail, hw, _flame(0));
        const Vec2 lit = render::dot(nl, {-0.6f, -0.8f}) > 0 ? nl : -nl;
        const Vec2 h0 = p_tail + (p_neck - p_tail) * 0.08f + lit * (0.35f * hw),
                   h1 = p_neck + lit * (0.35f * hw);
        ci.draw_line(h0, h1, BEAD.with_alpha(0.45f), std::max(1.0f, 0.45f * hw));
    }
    const Color base = lighten(tc, 0.12);
    // Worked out again because the head is drawn even without a shaft. The light direction is
    // fixed on the screen, so the bright side changes over as the arrow turns.
    const Vec2 lit_side = render::dot(nl, {-0.6f, -0.8f}) > 0 ? nl : -nl;
    const Vec2 corner_lit = p_neck + lit_side * hh, corner_dark = p_neck - lit_side * hh;
    ci.draw_polygon({p_tip, corner_lit, p_neck},
                    {lighten(tc, 0.18), lighten(base, 0.22), lighten(base, 0.1)});
    ci.draw_polygon({p_tip, p_neck, corner_dark}, {darken(tc, 0.12), darken(base, 0.02), darken(base, 0.14)});
    ci.draw_polyline({p_tip, corner_lit, corner_dark}, {0.35f, 0.06f, 0.02f, 0.4f}, 1.2f, true, true);
    const float sh = 1.1f * hh;
    const Color spark{1.0f, 0.97f, 0.9f, 0.55f};
    if (st.spark.valid())
        ci.draw_texture_rect(st.spark, {p_tip - Vec2{sh, sh}, {2 * sh, 2 * sh}}, spark);
    else
        Disc::draw_rings(ci, "spark_soft", SOFT_SPARK, p_tip, sh, spark);
}

}  // namespace table_view
