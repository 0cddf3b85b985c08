/*
 * Makes textures as handles on shared storage, so set_pixels through one copy changes what the
 * others show and bumps the version. Ids start at 1, leaving 0 for an invalid texture, which is
 * what a failed size or buffer check returns.
 */
#include "platform/render/texture.h"

namespace render {

namespace {
uint64_t next_id() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Texture Texture::from_pixels(int width, int height, std::vector<uint8_t> rgba, bool mipmaps) {
    Texture t;
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return t;
    // Four bytes per texel: a 2 by 3 texture needs exactly 24.
    if (rgba.size() != size_t(width) * size_t(height) * 4) return t;
    t._data = std::make_shared<TextureData>();
    t._data->id = next_id();
    t._data->width = width;
    t._data->height = height;
    t._data->rgba = std::move(rgba);
    t._data->mipmaps = mipmaps;
    return t;
}

Texture Texture::from_image(const platform::Image& image, bool mipmaps) {
    return from_pixels(image.width, image.height, image.pixels, mipmaps);
}

Texture Texture::_for_target(const RenderTarget* target, int width, int height) {
    Texture t;
    t._data = std::make_shared<TextureData>();
    t._data->id = next_id();
    t._data->width = width;
    t._data->height = height;
    t._data->mipmaps = false;
    t._data->target = target;
    return t;
}

const std::vector<uint8_t>& Texture::pixels() const {
    static const std::vector<uint8_t> none;
    return _data ? _data->rgba : none;
}

bool Texture::set_pixels(std::vector<uint8_t> rgba) {
    // A target's buffer is empty, so without its own test an empty replacement would match in size
    // and be accepted.
    if (!_data || _data->target || rgba.size() != _data->rgba.size()) return false;
    _data->rgba = std::move(rgba);
    ++_data->version;
    return true;
}

}  // namespace render
