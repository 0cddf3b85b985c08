/*
 * Loads pictures through a loader set from outside, caches the answer by path and draws textures
 * as turned quads.
 */
#include "art/pictures.h"

#include <map>
#include <optional>
#include <string>

namespace art {

render::Texture texture_of(const Pieces::Picture& picture) {
    // Any other kind of Picture yields an invalid texture, which pic then treats as missing.
    const auto* pixels = dynamic_cast<const PixelPicture*>(&picture);
    if (!pixels || pixels->image.empty()) return {};
    return render::Texture::from_image(pixels->image, true);
}

}  // namespace art

namespace Shine {

namespace {

struct Pictures {
    Pieces::ImageLoader* loader = nullptr;
    // A missing picture is an entry with an invalid texture.
    std::map<std::string, render::Texture, std::less<>> found;
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

}  // namespace

void use_pictures(Pieces::ImageLoader* loader) {
    // The loader is only pointed to, so it must outlive its use here. Paths that already missed
    // stay missing until release_pics, even if the new loader has them.
    pictures().loader = loader;
}

const render::Texture* pic(std::string_view path) {
    Pictures& p = pictures();
    auto it = p.found.find(path);
    if (it == p.found.end()) {
        render::Texture texture;
        if (p.loader && p.loader->exists(path))
            if (Pieces::PictureRef picture = p.loader->load(path)) texture = art::texture_of(*picture);
        // Stored whether or not loading succeeded, so a failure is not retried. Map nodes stay
        // put, which keeps earlier returned pointers good as entries are added.
        it = p.found.emplace(std::string(path), std::move(texture)).first;
    }
    return it->second.valid() ? &it->second : nullptr;
}

void release_pics() {
    pictures().found.clear();
}

void sprite(render::CanvasItem& ci, const render::Texture* texture, art::Vec2 p, double ang, double w,
            double h, art::Color colour) {
    if (!texture || !texture->valid() || colour.a <= 0.003f) return;
    // Half-extents along and across the angle; the corners below run in the same order as the
    // texture coordinates, starting from the picture's top left.
    const art::Vec2 ax = art::dir(ang) * art::f(w / 2), ay = art::dir(ang + art::PI / 2) * art::f(h / 2);
    ci.draw_quad(*texture, {p - ax - ay, p + ax - ay, p + ax + ay, p - ax + ay},
                 {art::Vec2{0, 0}, art::Vec2{1, 0}, art::Vec2{1, 1}, art::Vec2{0, 1}},
                 {colour, colour, colour, colour});
}

}  // namespace Shine
