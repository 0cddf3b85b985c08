#pragma once
// The aura pictures, assets/auras/<id>.webp: square, with a transparent centre whose radius is `hole`
// of the picture's width and the ornament reaching to about 0.47 of it. Only the listed ids are drawn
// from a picture; the rest, and any whose picture is missing, are drawn procedurally.
#include <array>
#include <string>
#include <string_view>

#include "art/paint.h"
#include "content/pieces/auras.h"

namespace AurasArt {

struct Meta {
    std::string_view id;
    double hole;  // the transparent centre's radius, a fraction of the picture's width
};

extern const std::array<Meta, 18> META;

// The listed row of the id; null when the id has no picture.
const Meta* meta(std::string_view id);
std::string picture_path(std::string_view id);

// The picture path of Aura::draw: the picture sized so that its hole lies 4% inside the ring, turned,
// with the tier's glow, rays, sparkles and hallmark and the id's own overlay.
void draw_picture(render::CanvasItem& ci, const render::Texture& picture, const Meta& meta, art::Vec2 c,
                  double rr, double w, double t, double a, const Pieces::AuraRecord& aura);

// How the picture path scales and spins a picture by tier (clamped to 0-4).
double grow(int tier);
double spin(int tier);

}  // namespace AurasArt
