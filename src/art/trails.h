#pragma once
// Trails: the wake a moving striker leaves, in one of the trail looks. A wake is sampled every few
// points, so a bounce shows as a cut corner and a slow stretch is jagged: the path first gets its true
// corners back, is resampled evenly, has each corner rounded wider as it ages, and measures its bends
// so that ribbons narrow in tight turns. Particles are emitted at places keyed by the wake's sequence
// numbers, so a particle keeps its place and traits from frame to frame. Sizes scale with w0, the
// striker's radius on screen. Stateless but for the pictures; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "art/paint.h"
#include "art/wake_point.h"

namespace Trails {

using art::Color;
using art::Vec2;

struct TrailSpec {
    std::string_view id;
    double life;    // s a point lives, and the span over which the trail fades
    double streak;  // the streak picture's half-width in striker radii; 0: no streak
    bool head;      // the painter adds a head ornament at the striker
};
extern const std::array<TrailSpec, 15> SPEC;

double life(std::string_view id);  // 0.32 for an id without a row
double streak_w(std::string_view id);
bool known(std::string_view id);

// Paints the trail of the wake as it stands at `now`; nothing for fewer than 2 points.
void draw(render::CanvasItem& ci, std::string_view id, std::span<const WakePoint> points, double now,
          double w0);

// The trail picture of a trail id or of the sprites "bubble", "petal" and "feather"; null for a
// missing picture or any other name, which never becomes a path.
const render::Texture* tex(std::string_view name);
// Forgets the pictures and their misses, so a content pack's new art shows at its next use.
void release();

// A point of the smoothed path: the wake point's time, sequence number and strength, and the local
// radius of curvature in screen points.
struct SmoothPoint {
    double t = 0;
    Vec2 p;
    double seq = 0;
    double radius = 10000;
    double strength = 1;
};
using Smooth = std::vector<SmoothPoint>;

// A particle's place: stable in its key as long as its wake point lives.
struct Emission {
    Vec2 p;
    double t = 0;
    Vec2 d, n;  // the path's direction there and its normal
    std::int64_t id = 0;
    double s = 0;  // arc length
};

// The raw points with arc length and strength filled in and the bounces' corners restored.
std::vector<WakePoint> _true_path(std::span<const WakePoint> points);
// The evenly spaced, corner-rounded, smoothed path of a true path.
Smooth _smooth(std::span<const WakePoint> path, double w0, double now, double life);
// The position at arc length s along points whose arc lengths are filled in.
Vec2 _at(std::span<const WakePoint> points, double s);
WakePoint _mix(const WakePoint& a, const WakePoint& b, double f);
double _strength(const WakePoint& p);
double _strength(const SmoothPoint& p);
// The width w narrowed in tight bends and where the striker barely moved.
double _pinch(const Smooth& seg, std::size_t i, double w);
Vec2 _normal(const Smooth& seg, std::size_t i);

using RibbonColour = std::function<Color(std::size_t i, double u)>;
using RibbonWidth = std::function<double(std::size_t i)>;
// A strip along the smoothed path, half-width hw thinning with age; a soft one fades to both edges.
void _ribbon(render::CanvasItem& ci, const Smooth& seg, double now, double life, double hw,
             const RibbonColour& colour, bool soft, const RibbonWidth& width = {});

// Stable emission points along the true path, gap apart at full strength, at most MAX_EMIT of them
// nearest the head.
inline constexpr std::size_t MAX_EMIT = 160;
std::vector<Emission> _emit(std::span<const WakePoint> path, double gap);
// The same points moved onto the smoothed path.
std::vector<Emission> _emit_on(std::span<const WakePoint> path, const Smooth& seg, double gap);

// The head ornament of nacrecomet and phoenixfire at hp facing e; nothing for other looks.
void head(render::CanvasItem& ci, std::string_view id, Vec2 hp, Vec2 e, double w0, double now,
          double a = 1.0);
// A plain striker for the previews.
void striker_at(render::CanvasItem& ci, Vec2 p, double w0);

Vec2 _head_dir(std::span<const WakePoint> points);
// The head's alpha: it fades over 0.2 s once the wake stops growing.
double _head_halo(std::span<const WakePoint> points, double now);

}  // namespace Trails
