/*
 * Gives the effect painters one shared way to hash, find pictures and draw soft dots, as a thin
 * layer over Shine, Disc and art. A null from _pic may go straight into _ar, which then answers 1.
 */
#include "art/effect_kit.h"

#include <string>

#include "art/disc.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/pictures.h"

namespace Bazaar {

double _h(double i, double salt) {
    return Shine::h(i, salt);
}

double _ar(const render::Texture* texture) {
    if (!texture || !texture->valid()) return 1.0;
    // The cast avoids integer division: a texture 256 wide and 128 high gives 0.5, not 0.
    return static_cast<double>(texture->height()) / std::max(texture->width(), 1);
}

void _dot(render::CanvasItem& ci, art::Vec2 p, double r, art::Color colour) {
    if (colour.a <= 0.0f) return;
    Disc::draw(ci, p, art::f(2.6 * r), art::alpha(colour, 0.12));
    Disc::draw(ci, p, art::f(1.6 * r), art::alpha(colour, 0.25));
    Disc::draw(ci, p, art::f(r), colour);
}

void _ellipse(render::CanvasItem& ci, art::Vec2 p, double rx, double ry, art::Color colour) {
    if (colour.a <= 0.0f) return;
    std::vector<art::Vec2> pts;
    for (int j = 0; j < 14; ++j) {
        const double u = art::TAU * j / 14;
        pts.push_back(p + art::Vec2{art::f(std::cos(u) * rx), art::f(std::sin(u) * ry)});
    }
    // A single colour fills the whole shape, as opposed to one colour for each point.
    Shine::fill_convex(ci, std::move(pts), {colour});
}

art::Color _nacre(double t) {
    return art::tier(4, t);
}

const render::Texture* _pic(std::string_view name) {
    if (name.starts_with("trails/")) return Shine::pic("assets/" + std::string(name) + ".webp");
    return Shine::pic("assets/pockets/" + std::string(name) + ".webp");
}

}  // namespace Bazaar
