#pragma once
// A square white-or-tinted texture the kit builds from code on first use and drops on release, and
// the square a texture is drawn over.
#include <cstdint>
#include <optional>
#include <vector>

#include "art/paint.h"

namespace Shine {

class SquareTexture {
  public:
    using Build = std::vector<std::uint8_t> (*)();
    SquareTexture(int side, Build build) : _side(side), _build(build) {}

    // Built at the first call after construction or release; mipmapped.
    const render::Texture& get() {
        if (!_texture) _texture = render::Texture::from_pixels(_side, _side, _build(), true);
        return *_texture;
    }
    void release() { _texture.reset(); }

  private:
    int _side;
    Build _build;
    std::optional<render::Texture> _texture;
};

// The axis-aligned square of half-side h about c.
inline render::Rect2 square(art::Vec2 c, double h) {
    const float s = art::f(h);
    return {{c.x - s, c.y - s}, {2 * s, 2 * s}};
}

}  // namespace Shine
