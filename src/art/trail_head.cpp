// The head ornaments at the striker and the previews' plain striker.
#include <cmath>

#include "art/disc.h"
#include "art/glow.h"
#include "art/shapes.h"
#include "art/trail_paint.h"

namespace Trails {

using art::at_alpha;
using art::f;
using art::rgb;

namespace {

void nacre_head(render::CanvasItem& ci, Vec2 hp, double w0, double now, double a) {
    // The glow reads the tint for now and the ring the one for now + 1, so the two run out of
    // step.
    Shine::glow(ci, hp, 2.6 * w0, at_alpha(art::tier(4, now), 0.45 * a));
    art::arc(ci, hp, 1.35 * w0, 0, art::TAU, 40,
             at_alpha(art::toward(art::tier(4, now + 1), art::WHITE, 0.4), 0.7 * a),
             std::max(1.0, 0.08 * w0));
}

// Two wings of five feathers that flap; they grow and shrink with the head's alpha.
void phoenix_head(render::CanvasItem& ci, Vec2 hp, Vec2 e, double w0, double now, double a) {
    Shine::glow(ci, hp, 2.6 * w0, rgb(1.0, 0.55, 0.15, 0.26 * a));
    const double flap = 0.18 * std::sin(14 * now);
    const Color tip = art::hex("#FFE27A"), base = art::hex("#FF3A12");
    for (const double sg : {-1.0, 1.0})
        for (int j = 0; j < 5; ++j) {
            // Feathers fan out from -e on both sides, 0.42 rad for the first and 1.06 for the
            // fifth before the flap, which moves the outer ones less (0.52 of the full swing at j
            // = 4).
            const Vec2 dd = art::turned(-e, sg * (0.42 + 0.16 * j + flap * (1 - 0.12 * j)));
            const double l = w0 * (3.8 - 0.36 * j) * a;
            const Color c = art::toward(tip, base, j / 4.0);
            // The phase lag of 0.9 per feather makes the shimmer run across the wing.
            const double m = 0.5 + 0.5 * std::sin(9 * now - 0.9 * j);
            // _sprite centres its quad, so at 0.56 l out and 1.08 l long it spans 0.02 l to 1.10 l
            // from hp.
            const Vec2 fp = hp + dd * f(0.56 * l);
            Shine::glow(ci, fp, 0.32 * l, at_alpha(c, 0.08 * a));
            // The leaf stands in only when the feather picture is unavailable; the shaft line is
            // drawn either way.
            if (!_sprite(ci, "feather", fp, dd, 1.08 * l, at_alpha(art::WHITE, (0.2 + 0.1 * m) * a), 0.42))
                Shine::leaf(ci, fp, dd, l, 0.24 * w0, at_alpha(c, 0.3 * a), rgb(1.0, 0.97, 0.75, 0.25 * a));
            _sprite(ci, "feather", fp - dd * f(0.04 * l), dd, 0.8 * l,
                    rgb(1.0, 0.95, 0.8, (0.16 + 0.32 * m) * a), 0.22);
            ci.draw_line(hp + dd * f(0.08 * l), hp + dd * f(0.98 * l),
                         rgb(1.0, 0.94, 0.7, (0.18 + 0.2 * m) * a), f(std::max(1.0, 0.05 * w0)));
        }
}

}  // namespace

void head(render::CanvasItem& ci, std::string_view id, Vec2 hp, Vec2 e, double w0, double now, double a) {
    if (id == "nacrecomet") nacre_head(ci, hp, w0, now, a);
    if (id == "phoenixfire") phoenix_head(ci, hp, e, w0, now, a);
}

void striker_at(render::CanvasItem& ci, Vec2 p, double w0) {
    // The shadow goes first so that the disc covers it; its offset scales with w0, (3, 5) at w0 =
    // 22.
    Disc::draw(ci, p + Vec2{1.5f, 2.5f} * f(w0 / 11), f(1.05 * w0), rgb(0, 0, 0, 0.3));
    Disc::draw(ci, p, f(w0), art::hex("#F4ECDD"));
    art::arc(ci, p, 0.92 * w0, 0, art::TAU, 24, art::hex("#B9A27E"), std::max(1.0, 0.12 * w0));
}

}  // namespace Trails
