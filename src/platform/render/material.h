#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/render/geometry.h"
#include "platform/render/texture.h"

namespace render {

// A fragment shader in GLSL ES 3.00. It receives `in vec2 v_uv; in vec4 v_color;`, the item's
// texture as `uniform sampler2D u_texture`, and writes `out vec4 frag_color`.
class Shader {
  public:
    static std::shared_ptr<const Shader> from_source(std::string name, std::string fragment);
    // Reads a shader file; nullopt when it cannot be read or is empty or oversized.
    static std::optional<std::shared_ptr<const Shader>> load(const std::string& path);

    uint64_t id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::string& fragment() const { return _fragment; }

  private:
    uint64_t _id = 0;
    std::string _name, _fragment;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

using Uniform = std::variant<float, int, Vec2, Vec3, Color, Texture>;

enum class Blend { MIX, ADD, PREMULTIPLIED, NONE };

struct Material {
    std::shared_ptr<const Shader> shader;
    std::map<std::string, Uniform> uniforms;
    Blend blend = Blend::MIX;

    void set(const std::string& name, Uniform value) { uniforms[name] = std::move(value); }
};

}  // namespace render
