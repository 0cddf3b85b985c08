#pragma once
// A shader material as data: the shader's id and its named uniforms, so that what each piece, board
// and venue is drawn with can be built and checked without a GPU.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "content/score/image_loader.h"

namespace Pieces {

// A colour in channels of 0 to 1, as a shader receives it.
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
    bool operator==(const Rgba&) const = default;
};

// "#RRGGBB" or "#RRGGBBAA"; any other text gives opaque black.
Rgba rgba(std::string_view hex);
// t of the way from a to b, channel by channel.
Rgba blend(const Rgba& a, const Rgba& b, double t);

// A picture uniform: the path it came from and the loaded picture.
struct Texture {
    std::string path;
    PictureRef picture;
    bool operator==(const Texture& other) const { return path == other.path; }
};

using Vec2 = std::array<double, 2>;
using Vec4 = std::array<double, 4>;
using Uniform = std::variant<std::int64_t, double, Rgba, Texture, Vec2, Vec4>;

inline constexpr std::string_view SHADER_DISC = "disc";
inline constexpr std::string_view SHADER_GLASS = "glass";
inline constexpr std::string_view SHADER_SHOWCASE = "showcase";
inline constexpr std::string_view SHADER_BOARD = "board";
inline constexpr std::string_view SHADER_VENUE = "venue";

struct Material {
    std::string shader;
    std::map<std::string, Uniform, std::less<>> uniforms;

    void set(std::string_view name, Uniform value) {
        uniforms.insert_or_assign(std::string(name), std::move(value));
    }
    bool has(std::string_view name) const { return uniforms.find(name) != uniforms.end(); }
    // The uniform's value when it is set and of that type, else null.
    template <class T>
    const T* get(std::string_view name) const {
        auto it = uniforms.find(name);
        return it == uniforms.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

}  // namespace Pieces
