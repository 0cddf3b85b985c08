/*
 * Turns catalogue materials into render materials in two steps: material makes a fresh one around
 * a cached shader, then apply copies the uniforms by their stored type. Materials made for the
 * same shader name share one shader object but hold their own uniforms. convert runs both steps,
 * while apply alone can restyle a material already in use.
 */
#include "table_view/shader_lib.h"

#include <type_traits>

namespace table_view {

ShaderLib::ShaderLib(std::string shader_dir, TextureOf texture_of)
    : _dir(std::move(shader_dir)), _texture_of(std::move(texture_of)) {}

std::shared_ptr<const render::Shader> ShaderLib::shader(std::string_view name) {
    auto it = _shaders.find(name);
    if (it != _shaders.end()) return it->second;
    std::shared_ptr<const render::Shader> s;
    // Names come from the catalogues' fixed shader ids, never from outside input.
    if (auto loaded = render::Shader::load(_dir + "/" + std::string(name) + ".frag")) s = *loaded;
    // A failed load is stored as null too, so a missing file is tried once and not again on later
    // calls.
    _shaders.emplace(std::string(name), s);
    return s;
}

std::shared_ptr<render::Material> ShaderLib::material(std::string_view shader_name) {
    auto m = std::make_shared<render::Material>();
    m->shader = shader(shader_name);
    return m;
}

// Uniforms that m does not name keep their former value on the target. A stored type without a
// branch below is passed over silently.
void ShaderLib::apply(render::Material& to, const Pieces::Material& m) {
    for (const auto& entry : m.uniforms) {
        const std::string& name = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Catalogue numbers are 64-bit and are narrowed here to the int and float that the
                // material takes.
                if constexpr (std::is_same_v<T, std::int64_t>) {
                    to.set(name, static_cast<int>(v));
                } else if constexpr (std::is_same_v<T, double>) {
                    to.set(name, static_cast<float>(v));
                } else if constexpr (std::is_same_v<T, Pieces::Rgba>) {
                    to.set(name, render::Color{float(v.r), float(v.g), float(v.b), float(v.a)});
                } else if constexpr (std::is_same_v<T, Pieces::Vec2>) {
                    to.set(name, render::Vec2{float(v[0]), float(v[1])});
                } else if constexpr (std::is_same_v<T, Pieces::Vec4>) {
                    to.set(name, render::Color{float(v[0]), float(v[1]), float(v[2]), float(v[3])});
                } else if constexpr (std::is_same_v<T, Pieces::Texture>) {
                    if (_texture_of) {
                        render::Texture t = _texture_of(v);
                        // An invalid texture is not set, so a picture set earlier under this name
                        // stays.
                        if (t.valid()) to.set(name, t);
                    }
                }
            },
            entry.second);
    }
}

std::shared_ptr<render::Material> ShaderLib::convert(const Pieces::Material& m) {
    auto out = material(m.shader);
    apply(*out, m);
    return out;
}

}  // namespace table_view
