#pragma once
// The table's shaders, loaded once by name from the shader folder, and the materials of the
// catalogues (shader id plus named uniforms as data) turned into materials the renderer draws.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/score/material.h"
#include "platform/render/material.h"

namespace table_view {

class ShaderLib {
  public:
    // How a catalogue picture becomes a texture; without it pictures are left out and the shaders
    // draw their own fallback.
    using TextureOf = std::function<render::Texture(const Pieces::Texture&)>;

    explicit ShaderLib(std::string shader_dir, TextureOf texture_of = {});

    // "<dir>/<name>.frag"; null when the file is missing or unreadable (the item then draws plainly).
    std::shared_ptr<const render::Shader> shader(std::string_view name);
    std::shared_ptr<render::Material> material(std::string_view shader_name);
    std::shared_ptr<render::Material> convert(const Pieces::Material& m);
    // Sets every uniform of m on an existing material, keeping its shader.
    void apply(render::Material& to, const Pieces::Material& m);

    const std::string& dir() const { return _dir; }

  private:
    std::string _dir;
    TextureOf _texture_of;
    std::map<std::string, std::shared_ptr<const render::Shader>, std::less<>> _shaders;
};

}  // namespace table_view
