#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image/image.h"

namespace render {

class RenderTarget;

// Shared texture storage. Pixel textures keep their RGBA8 texels on the CPU (so they can be read
// back); a render target's texture has no texels and is filled by the GPU back end.
struct TextureData {
    uint64_t id = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool mipmaps = true;
    uint32_t version = 0;  // bumps on every change of the texels
    const RenderTarget* target = nullptr;
};

class Texture {
  public:
    static constexpr int MAX_SIDE = 8192;

    Texture() = default;
    // An empty (invalid) texture when the size is outside 1..MAX_SIDE or the buffer does not
    // hold exactly width x height x 4 bytes.
    static Texture from_pixels(int width, int height, std::vector<uint8_t> rgba, bool mipmaps = true);
    static Texture from_image(const platform::Image& image, bool mipmaps = true);

    bool valid() const { return _data != nullptr; }
    uint64_t id() const { return _data ? _data->id : 0; }
    int width() const { return _data ? _data->width : 0; }
    int height() const { return _data ? _data->height : 0; }
    uint32_t version() const { return _data ? _data->version : 0; }
    bool mipmaps() const { return _data && _data->mipmaps; }
    const RenderTarget* target() const { return _data ? _data->target : nullptr; }
    const std::vector<uint8_t>& pixels() const;
    // Replaces the texels of a pixel texture of the same size; false otherwise.
    bool set_pixels(std::vector<uint8_t> rgba);

    bool operator==(const Texture& o) const { return id() == o.id(); }
    // Lets a back end notice when the last copy of the texture is gone.
    std::weak_ptr<const TextureData> handle() const { return _data; }

  private:
    friend class RenderTarget;
    static Texture _for_target(const RenderTarget* target, int width, int height);
    std::shared_ptr<TextureData> _data;
};

}  // namespace render
