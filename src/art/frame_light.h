#pragma once
// Inside the frame pictures' light: each look's highlight and effects, and the lit mesh the picture is
// drawn as.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "art/frames.h"

namespace Frames {

inline constexpr double FX = 1.25;   // the strength of glows, rays and sparks
inline constexpr double LIFT = 2.4;  // bounds the relief's brightening of a dark picture

enum class Light { ORBIT, ARC, RISE, DESCEND, SWEEP };

// One to three catalogue colours, run through in turn.
struct Palette {
    std::array<std::string_view, 3> hex{};
    int n = 1;
};

struct Highlight {
    Light kind = Light::ORBIT;
    double period = 1, peak = 1;
    Palette colours;
    double width = 0.15, shade = 0;
    double from = 0, to = 0;  // degrees
};
struct GlowFx {
    double size;
    Palette colours;
    std::array<double, 3> angles;  // degrees
    int n;                         // 0: one glow riding with the light
    double period;                 // of the breathing; 0: steady
};
struct RaysFx {
    double length;
    Palette colours;
    std::array<double, 4> angles;
    int n;
    double period;
};
struct FlamesFx {
    int count;
    double length;
    std::string_view outer, inner;
    double from, to, period;
};
struct SparkFx {
    int count;
    double size;
    std::string_view colour;
    double period;
};
struct DriftFx {
    int count;
    double size;
    std::string_view colour;
    bool down;
    double angle;  // degrees; below 0: hashed over the top
    double period;
};
struct PlanetFx {
    double size;
    std::string_view colour;
    double period;
};

struct FrameAnimSpec {
    std::string_view id;
    Highlight hl;
    std::optional<GlowFx> glow = std::nullopt;
    std::optional<RaysFx> rays = std::nullopt;
    std::optional<FlamesFx> flames = std::nullopt;
    std::optional<SparkFx> spark = std::nullopt, ember = std::nullopt;
    std::optional<DriftFx> drift = std::nullopt;
    std::optional<PlanetFx> planet = std::nullopt;
};
extern const std::array<FrameAnimSpec, 20> ANIM;
const FrameAnimSpec* anim(std::string_view look);

// The light's position (radians for orbit and arc, progress 0..1 for the others) and strength.
std::pair<double, double> _hl_at(const Highlight& hl, double t);
art::Color _cols(const Palette& colours, double u);
// The point at that angle just outside the window's edge, out r further; on the circle of radius r
// for an empty band.
Vec2 _on_band(Vec2 c, double r, const FrameWindow& band, double angle, double out = 0.16);
// The picture as a 25 x 25 grid whose vertex colours carry the moving light and its trailing shade.
void _relief(render::CanvasItem& ci, const render::Texture& picture, Rect2 at, Vec2 c, double r,
             const Highlight& hl, double t, double lum);

}  // namespace Frames
