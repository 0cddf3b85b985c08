#pragma once
// Inside the trail painters: one draw's wake as every layer reads it, and the layers the looks share.
#include <span>
#include <string_view>

#include "art/trails.h"

namespace Trails {

struct Wake {
    render::CanvasItem& ci;
    std::string_view id;
    std::span<const WakePoint> raw;
    std::span<const WakePoint> path;  // the true path
    const Smooth& seg;
    double now, L, w0;

    double age_of(double t, double life) const {
        return std::clamp((now - t) / std::max(life, 1e-6), 0.0, 1.0);
    }
    std::vector<Emission> emit(double gap_w0) const { return _emit_on(path, seg, gap_w0 * w0); }
};

// The look's own layers, between its streak and its glitter.
void _paint_look(const Wake& w);
// The streak picture stretched along the trail; false without its picture.
bool _streak(const Wake& w, double hw, double a = 1.0);
// The named picture as a quad centred on p whose top faces d; false without the picture.
bool _sprite(render::CanvasItem& ci, std::string_view name, Vec2 p, Vec2 d, double size, Color colour,
             double slim = 1.0);
void _glitter(const Wake& w);
void _twinkle(render::CanvasItem& ci, Vec2 p, double r, Color c, double turn);
// Shine's scatter of a particle's key.
double _hk(std::int64_t key, int salt);

}  // namespace Trails
