#pragma once
// The thirteen procedural aura styles and the default arcs, painted when an aura has no picture. Each
// is a fixed composition around the ring radius rr, scaled by the width unit w and animated by the
// style clock m.
#include <array>
#include <string_view>

#include "art/paint.h"
#include "content/pieces/auras.h"

namespace Aura {

// What every style paints with.
struct StylePaint {
    render::CanvasItem& ci;
    art::Vec2 c;
    double rr, w, m, a;
    std::array<art::Color, 4> colours;
    int count;  // colours the aura has, 1-4

    // Colour i, or the fallback when the aura has fewer colours.
    art::Color col(int i, art::Color fallback) const;
    art::Color c0() const { return colours[0]; }
    art::Color c1() const { return colours[count > 1 ? 1 : 0]; }
    // The colour at alpha al (of its own) times the opacity.
    art::Color k(art::Color colour, double al = 1.0) const { return art::alpha(colour, al * a); }
    art::Vec2 at(double angle, double r) const { return c + art::dir(angle) * art::f(r); }
    // A full circle of radius r about the centre.
    void circle(double r, art::Color colour, double width, int points = 72) const;
    // The soft halo: four overlapping circles at radius r of widths W (1.6 + 1.3 q), each at 0.09 k of
    // the colour's alpha.
    void halo(double r, double W, art::Color colour, double strength) const;
};

// Paints the style the word names; any other word gets the default arcs.
void paint_style(const StylePaint& p, std::string_view style);

void ring(const StylePaint& p);
void petals(const StylePaint& p);
void painted(const StylePaint& p);
void ripples(const StylePaint& p);
void rain(const StylePaint& p);
void henna(const StylePaint& p);
void diya(const StylePaint& p);
void phoenix(const StylePaint& p);
void celestial(const StylePaint& p);
void peacock(const StylePaint& p);
void fireflies(const StylePaint& p);
void stripes(const StylePaint& p);
void stitch(const StylePaint& p);
void default_arcs(const StylePaint& p);

}  // namespace Aura
