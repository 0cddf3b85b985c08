/*
 * Paints an aura from a ready picture and adds the moving light that a still picture lacks. The
 * picture's measured hole sets its size against the ring, and the tier decides the scale, the
 * spin, the clock and which extras appear. Drawing goes from back to front: glow, rays, shadow,
 * picture, the id's overlay, sparkles, hallmark. The overlays share one bundle of measures worked
 * out for the frame, and nothing is kept between frames.
 */
#include "art/auras_art.h"

#include "art/aura.h"
#include "art/disc.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/pictures.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace AurasArt {

using art::alpha;
using art::f;
using art::Vec2;

// Looked up by id, so the order is free, but the count must match the declaration in the header.
// The hole is a divisor in draw_picture and may not be 0.
const std::array<Meta, 18> META = {{{"orbit", 0.3944},
                                    {"henna", 0.4236},
                                    {"phoenix", 0.3965},
                                    {"jamdani", 0.3888},
                                    {"lagoon", 0.4535},
                                    {"rickshaw", 0.4232},
                                    {"galaxy", 0.3546},
                                    {"monsoon", 0.4173},
                                    {"ring", 0.454},
                                    {"blaze", 0.3914},
                                    {"nakshi", 0.32},
                                    {"shapla", 0.3943},
                                    {"celestial", 0.373},
                                    {"peacock", 0.3084},
                                    {"tide", 0.4219},
                                    {"diya", 0.3966},
                                    {"fireflies", 0.4361},
                                    {"tiger", 0.3901}}};

// A linear search; the pointer leads into the static table, so it stays valid and must not be
// freed.
const Meta* meta(std::string_view id) {
    for (const Meta& m : META)
        if (m.id == id) return &m;
    return nullptr;
}

std::string picture_path(std::string_view id) {
    return "assets/auras/" + std::string(id) + ".webp";
}

// The clamp keeps the index inside the table: a tier of 7 scales like 4, a negative one like 0.
double grow(int tier) {
    static constexpr double GROW[5] = {1.0, 1.0, 1.06, 1.12, 1.18};
    return GROW[std::clamp(tier, 0, 4)];
}

double spin(int tier) {
    static constexpr double SPIN[5] = {0.0, 0.1, 0.3, 0.42, 0.5};
    return SPIN[std::clamp(tier, 0, 4)];
}

namespace {

// What an overlay needs for one frame. There is no opacity helper as in StylePaint, so each
// overlay must multiply a into its colours itself.
struct Overlay {
    render::CanvasItem& ci;
    Vec2 c;
    // outer is the radius the ornament reaches, and spin the angle the picture is turned by now,
    // not a rate. m stands at 0 below tier 2, so there the overlays' own motion is frozen.
    double rr, w, m, a, outer, spin;
    art::Color first, second;

    Vec2 at(double angle, double r) const { return c + art::dir(angle) * f(r); }
};

void tide(const Overlay& o) {
    for (int i = 0; i < 3; ++i) {
        // Three rings, a third of a cycle apart, spread from just outside the ring to just past
        // the ornament, thinning and fading to nothing before they restart.
        const double fr = art::fract(0.4 * o.m + i / 3.0);
        art::circle(o.ci, o.c, art::lerp(1.05 * o.rr, 1.1 * o.outer, fr),
                    alpha(o.first, 0.35 * (1 - fr) * o.a), o.w * art::lerp(0.25, 0.06, fr));
    }
}

void monsoon(const Overlay& o) {
    const double s = std::sin(1.3 * o.m);
    // The same narrow flash as in the procedural rain: nearly 0 except at the sine's positive
    // peak.
    const double flash = s > 0.0 ? std::pow(s, 40.0) : 0.0;
    if (flash > 0.02) Shine::glow(o.ci, o.c, 1.4 * o.outer, art::rgb(0.85, 0.92, 1.0, 0.5 * flash * o.a));
    for (int i = 0; i < 10; ++i) {
        const double fr = art::fract(0.9 * o.m + 7 * Shine::h(i, 1));
        const Vec2 d = art::dir(art::TAU * Shine::h(i, 2));
        // The drop falls from outer to rr, and its streak trails outward at a slant; the sine in
        // its alpha hides both ends of the fall.
        const Vec2 p = o.c + d * f(art::lerp(o.outer, o.rr, fr));
        o.ci.draw_line(p + art::turned(d, 0.35) * f(1.3 * o.w), p,
                       alpha(art::WHITE, 0.5 * std::sin(art::PI * fr) * o.a), f(0.14 * o.w));
    }
}

void diya(const Overlay& o) {
    for (int i = 0; i < 8; ++i) {
        const double fl = 0.5 + 0.5 * std::sin(9 * o.m + 2.3 * i) * std::sin(5.3 * o.m + i);
        // Adding o.spin keeps the glows over the same spots of the turning picture. They sit 55%
        // of the way from the ring to the ornament's edge.
        Shine::glow(o.ci, o.at(o.spin + art::TAU * i / 8, o.rr + 0.55 * (o.outer - o.rr)), o.w * (2.2 + fl),
                    art::rgb(1.0, 0.72, 0.3, (0.15 + 0.15 * fl) * o.a));
    }
}

void fireflies(const Overlay& o) {
    for (int i = 0; i < 8; ++i) {
        const double on = art::smoothstep(0.15, 0.6, 0.5 + 0.5 * std::sin(o.m * (1.6 + 0.23 * i) + 1.9 * i));
        const double ang = o.m * (0.34 + 0.03 * (i % 4)) * (i % 2 == 0 ? 1 : -1) + art::TAU * i / 12;
        // The radius swings between just outside the ring and just outside the ornament, so the
        // flies pass over the whole picture.
        const Vec2 p = o.at(ang, art::lerp(1.05 * o.rr, 1.05 * o.outer, 0.5 + 0.5 * std::sin(0.9 * o.m + i)));
        Shine::glow(o.ci, p, 2.4 * o.w, alpha(o.second, 0.4 * on * o.a));
        Disc::draw(o.ci, p, f(0.3 * o.w), art::rgb(1, 1, 0.9, on * o.a));
    }
}

void embers(const Overlay& o) {
    for (int i = 0; i < 7; ++i) {
        const double u = art::fract(0.35 * o.m + Shine::h(i, 1));
        const Vec2 p = o.at(art::TAU * Shine::h(i, 2) + 1.4 * u, art::lerp(1.2 * o.rr, 1.25 * o.outer, u));
        Shine::glow(o.ci, p, o.w, art::rgb(1.0, 0.6, 0.2, 0.4 * (1 - u) * o.a));
        Disc::draw(o.ci, p, f(0.15 * o.w), art::rgb(1.0, 0.92, 0.6, (1 - u) * o.a));
    }
}

void worlds(const Overlay& o) {
    for (int k = 0; k < 2; ++k) {
        const Vec2 p = o.at(o.m * (k == 0 ? 0.6 : -0.4) + 2.5 * k, o.outer * (0.95 + 0.12 * k));
        Shine::glow(o.ci, p, 2 * o.w, alpha(art::tier(4, o.m + k), 0.4 * o.a));
        Shine::orbel(o.ci, p, 0.5 * o.w, art::toward(art::tier(4, 0.7 * o.m + 2 * k), art::WHITE, 0.3), o.a);
    }
}

// An id without a branch gets no overlay, which is a normal case, not an error.
void overlay(std::string_view id, const Overlay& o) {
    if (id == "tide")
        tide(o);
    else if (id == "monsoon")
        monsoon(o);
    else if (id == "diya")
        diya(o);
    else if (id == "fireflies")
        fireflies(o);
    else if (id == "tiger" || id == "phoenix")
        embers(o);
    else if (id == "celestial")
        worlds(o);
}

}  // namespace

void draw_picture(render::CanvasItem& ci, const render::Texture& picture, const Meta& meta, Vec2 c, double rr,
                  double w, double t, double a, const Pieces::AuraRecord& aura) {
    const int tier = std::clamp(aura.tier, 0, 4);
    // The clock of the effects: full speed from tier 3, 0.6 of it at tier 2, stopped below. The
    // spin uses t instead, so a tier 1 picture still turns.
    const double m = tier >= 3 ? t : tier == 2 ? 0.6 * t : 0.0;
    // The hole's radius comes out as 0.96 * grow(tier) * rr. With rr = 100 and a hole of 0.454 at
    // tier 0, size is about 211 and the hole's radius 96. At tier 2 the growth takes it to about
    // 102, just past the ring.
    const double size = rr * 0.96 / meta.hole * grow(tier);
    // Missing colours fall back in turn: second to first, first to white.
    const art::Color first = aura.colours_n > 0 ? art::hex(aura.colours[0]) : art::WHITE;
    const art::Color second = aura.colours_n > 1 ? art::hex(aura.colours[1]) : first;
    const bool nacre = aura.id == "nakshi" || aura.id == "celestial";
    const art::Color glow = nacre ? art::tier(4, m) : second;
    if (tier >= 2) Shine::glow(ci, c, 0.6 * size, alpha(glow, (0.22 + 0.07 * std::sin(1.7 * m)) * a));
    if (tier == 4) {
        std::vector<Vec2> pts;
        std::vector<art::Color> cols;
        std::vector<std::int32_t> idx;
        for (int i = 0; i < 16; ++i) {
            const Vec2 d = art::dir(0.12 * m + art::TAU * i / 16), n = art::normal_of(d);
            const Vec2 base = c + d * f(rr);
            // Taken before the insert, so b is the index of this ray's first corner.
            const auto b = static_cast<std::int32_t>(pts.size());
            pts.insert(pts.end(), {base + n * f(w / 2), base - n * f(w / 2),
                                   c + d * f((i % 2 == 0 ? 0.62 : 0.54) * size)});
            // The tip keeps the glow's hue at alpha 0, so the ray fades outward without changing
            // colour.
            cols.insert(cols.end(), {alpha(glow, 0.16 * a), alpha(glow, 0.16 * a), art::at_alpha(glow, 0)});
            idx.insert(idx.end(), {b, b + 1, b + 2});
        }
        Shine::tris(ci, std::move(pts), std::move(cols), std::move(idx));
    }
    const double turn = t * spin(tier) * (aura.id == "monsoon" || aura.id == "celestial" ? -1 : 1);
    // The breath of 2.5% scales the picture alone; outer and the overlays are measured from the
    // unbreathing size.
    const double br = tier >= 3 ? 1 + 0.025 * std::sin(1.6 * m) : 1.0;
    // The part of the ornament outside the ring, which gets a faint dark backing. It can be
    // negative: rr = 100 and size = 211 give about -3, and the test then skips the circle.
    const double band = 0.46 * size - rr;
    if (band > 1) art::circle(ci, c, rr + band / 2, art::rgb(0.12, 0.06, 0.02, 0.09 * a), 0.8 * band);
    Shine::sprite(ci, &picture, c, turn, size * br, size * br, alpha(art::WHITE, a));
    // The second pass strengthens the picture and must repeat the first one's place, turn and
    // size, or the edges would show double.
    if (tier >= 1) Shine::sprite(ci, &picture, c, turn, size * br, size * br, alpha(art::WHITE, 0.55 * a));
    const double outer = 0.47 * size;
    // The fields are filled by position, so this list must follow Overlay's order.
    overlay(aura.id, {ci, c, rr, w, m, a, outer, turn, first, second});
    if (tier >= 3)
        for (int i = 0; i < (tier == 3 ? 4 : 6); ++i) {
            const double tw = Shine::twinkle(m, i, 1.2);
            if (tw <= 0.03) continue;
            Shine::spark(
                ci, c + art::dir(art::TAU * Shine::h(i, 5)) * f(art::lerp(1.1 * rr, outer, Shine::h(i, 6))),
                w * (1.2 + 1.8 * tw), art::rgb(1, 0.98, 0.9, 0.85 * tw * a));
        }
    Aura::hallmark(ci, c, outer, w, t, a, tier);
}

}  // namespace AurasArt
