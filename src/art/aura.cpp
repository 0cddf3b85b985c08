/*
 * Paints an aura in layers, from the bottom up. An installed picture takes over the whole drawing;
 * otherwise a dark ring goes down first, the style named by the record is painted over it, and the
 * hallmark comes last. The arguments of draw are packed into a StylePaint, which carries the
 * colours, the opacity and the tier's clock to the style functions. Sizes scale with w, though
 * some strokes have a least width of 1.
 */
#include "art/aura.h"

#include "art/aura_styles.h"
#include "art/auras_art.h"
#include "art/disc.h"
#include "art/pictures.h"

namespace Aura {

using art::alpha;
using art::f;
using art::Vec2;

double style_clock(int tier, double t) {
    return tier >= 3 ? 1.8 * t : tier == 2 ? 1.35 * t : 0.0;
}

// Styles may ask for more colours than an aura has, and name their own fallback for the missing
// ones.
art::Color StylePaint::col(int i, art::Color fallback) const {
    return i < count ? colours[static_cast<std::size_t>(i)] : fallback;
}

void StylePaint::circle(double r, art::Color colour, double width, int points) const {
    art::circle(ci, c, r, colour, width, points);
}

// Four rings on one radius, 1.6, 2.9, 4.2 and 5.5 W wide, overlap into a glow that is strongest at
// the middle and fades to both sides.
void StylePaint::halo(double r, double W, art::Color colour, double strength) const {
    for (int q = 0; q < 4; ++q) circle(r, k(colour, 0.09 * strength), W * (1.6 + 1.3 * q));
}

void draw(render::CanvasItem& ci, Vec2 c, double rr, double w, double t, double a,
          const Pieces::AuraRecord& aura) {
    // Written as a negation so that a NaN opacity also draws nothing.
    if (!(a > 0.0) || aura.style == "none") return;
    if (const AurasArt::Meta* meta = AurasArt::meta(aura.id))
        if (const render::Texture* picture = Shine::pic(AurasArt::picture_path(aura.id))) {
            AurasArt::draw_picture(ci, *picture, *meta, c, rr, w, t, a, aura);
            return;
        }
    art::circle(ci, c, rr, art::rgb(0.1, 0.05, 0.02, 0.18 * a), 1.45 * w);
    // An aura without colours would divide its arcs by zero: it is drawn in white instead.
    const std::size_t n = std::min<std::size_t>(aura.colours_n, 4);
    // The count is at least 1, so an aura without colours keeps the white in the first slot.
    // Colours past the fourth are ignored.
    StylePaint p{ci, c, rr, w, style_clock(aura.tier, t), a, {art::WHITE}, std::max(static_cast<int>(n), 1)};
    for (std::size_t i = 0; i < n; ++i) p.colours[i] = art::hex(aura.colours[i]);
    paint_style(p, aura.style);
    // The hallmark gets the plain time t, not the style clock, so its speed does not depend on the
    // tier.
    hallmark(ci, c, rr + 2.1 * w, w, t, a, aura.tier);
}

void hallmark(render::CanvasItem& ci, Vec2 c, double at, double w, double t, double a, int tier) {
    if (tier <= 0) return;
    tier = std::min(tier, 4);
    const art::Color colour = tier <= 2   ? art::rgb(0.8, 0.84, 0.9)
                              : tier == 3 ? art::rgb(1.0, 0.82, 0.42)
                                          : art::toward(art::rgb(0.97, 0.95, 0.99), art::tier(4, t), 0.5);
    if (tier == 1) {
        art::circle(ci, c, at, alpha(colour, 0.42 * a), std::max(1.0, 0.2 * w));
        return;
    }
    for (double side : {-1.0, 1.0})
        art::circle(ci, c, at + side * 0.32 * w, alpha(colour, 0.55 * a), std::max(1.0, 0.18 * w));
    const art::Color light = art::rgb(1.0, 0.98, 0.92);
    // The light circles at 1.1 radians a second, one turn in about 5.7 seconds.
    const Vec2 g = c + art::dir(1.1 * t) * f(at);
    Disc::draw(ci, g, f(1.1 * w), alpha(light, 0.16 * a));
    Disc::draw(ci, g, f(0.36 * w), alpha(light, 0.85 * a));
    if (tier < 3) return;
    const int glints = tier == 3 ? 4 : 7;
    for (int i = 0; i < glints; ++i) {
        // The tenth power turns a slow sine into short flashes: 0.9 gives about 0.35, while 0.5
        // gives 0.001 and is skipped. Negative values are cut first, since an even power would
        // make them flash as well. Each glint has its own speed and phase, so they do not blink
        // together.
        const double s0 = std::sin(t * (1.3 + 0.17 * i) + 2.1 * i);
        const double tw = s0 > 0.0 ? std::pow(s0, 10.0) : 0.0;
        if (tw < 0.02) continue;
        // The large angle step scatters neighbouring glints around the ring, and the fraction sets
        // them between 0.6 and 1.5 w outside it.
        const Vec2 p = c + art::dir(2.399 * i + 0.6) * f(at + w * (0.6 + 0.9 * art::fract(0.618 * i)));
        const double s = w * (0.5 + 0.5 * tw);
        const float half = f(1.8 * s);
        const art::Color cross = art::rgb(1.0, 0.97, 0.88, 0.8 * tw * a);
        const float lw = f(std::max(1.0, 0.16 * w));
        ci.draw_line(p - Vec2{half, 0}, p + Vec2{half, 0}, cross, lw);
        ci.draw_line(p - Vec2{0, half}, p + Vec2{0, half}, cross, lw);
        Disc::draw(ci, p, f(0.4 * s), alpha(light, 0.9 * tw * a));
    }
}

// An unknown style word falls through to the default arcs, so a new word in the records still
// draws something.
void paint_style(const StylePaint& p, std::string_view style) {
    struct Entry {
        std::string_view word;
        void (*paint)(const StylePaint&);
    };
    static constexpr Entry STYLES[] = {
        {"ring", ring},           {"petals", petals},   {"painted", painted},     {"ripples", ripples},
        {"rain", rain},           {"henna", henna},     {"diya", diya},           {"phoenix", phoenix},
        {"celestial", celestial}, {"peacock", peacock}, {"fireflies", fireflies}, {"stripes", stripes},
        {"stitch", stitch}};
    for (const Entry& e : STYLES)
        if (e.word == style) return e.paint(p);
    default_arcs(p);
}

}  // namespace Aura
