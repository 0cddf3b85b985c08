#pragma once
// The painters' optional pictures, by path under the app's data ("assets/auras/<id>.webp"): asked of
// the image loader once, kept as textures or remembered as missing, so that a painter asking for an
// absent picture every frame never touches the files again. Main thread only.
#include <string_view>

#include "art/paint.h"
#include "content/score/image_loader.h"
#include "platform/image/image.h"

namespace art {

// A decoded picture as the loaders of this code base hand it out: straight-alpha RGBA8 pixels.
struct PixelPicture final : Pieces::Picture {
    platform::Image image;
};

// The picture as a mipmapped texture; invalid for a picture that holds no pixels.
render::Texture texture_of(const Pieces::Picture& picture);

}  // namespace art

namespace Shine {

// Where pictures come from from now on; null (the start) finds none. The caches are kept.
void use_pictures(Pieces::ImageLoader* loader);
// The picture at the path, or null when none exists. Either answer is cached until release_pics; the
// pointer stays good until then.
const render::Texture* pic(std::string_view path);
// Forgets every picture and every miss: after a content pack, new art shows at its next request.
void release_pics();

// The texture as one quad centred on p, turned by ang, w wide along the angle's direction and h
// across it, tinted; nothing for no texture or an alpha of 0.003 or less.
void sprite(render::CanvasItem& ci, const render::Texture* texture, art::Vec2 p, double ang, double w,
            double h, art::Color colour = art::WHITE);

}  // namespace Shine
