/*
 * Turns the command list of a canvas into things a test can compare: the commands of one type, a
 * text line for each command, or a verdict on whether the recorded points are finite. The helpers
 * only read the canvas and return copies, so a result outlives the canvas it came from.
 */
#pragma once
// Reading what a painter recorded.
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/render/canvas_item.h"
#include "platform/render/recording_renderer.h"

namespace art_testing {

template <class T>
std::vector<T> all_of(const render::CanvasItem& ci) {
    // Drawing order is kept, which lets a test index the first or second command of a type.
    std::vector<T> out;
    for (const auto& c : ci.commands())
        if (const T* t = std::get_if<T>(&c)) out.push_back(*t);
    return out;
}

// One line per recorded command, for comparing two pictures.
inline std::vector<std::string> describe(const render::CanvasItem& ci) {
    std::vector<std::string> out;
    for (const auto& c : ci.commands()) out.push_back(render::describe(c));
    return out;
}

inline bool near(double a, double b, double tol = 1e-3) {
    // The tolerance is absolute up to 1 and relative to b beyond it, so pass the expected value
    // second. A NaN in a makes the comparison false.
    return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b));
}

// Every point any command recorded, for checks that nothing came out as NaN.
inline bool all_finite(const render::CanvasItem& ci) {
    auto ok = [](render::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const auto& c : ci.commands()) {
        bool good = std::visit(
            [&](const auto& cmd) {
                using T = std::decay_t<decltype(cmd)>;
                // Picks up any command type that has points, without naming it.
                if constexpr (requires { cmd.points; }) {
                    for (const auto& p : cmd.points)
                        if (!ok(p)) return false;
                }
                if constexpr (std::is_same_v<T, render::ArcCmd>)
                    return ok(cmd.center) && std::isfinite(cmd.radius) && std::isfinite(cmd.width);
                if constexpr (std::is_same_v<T, render::LineCmd>) return ok(cmd.from) && ok(cmd.to);
                if constexpr (std::is_same_v<T, render::TextureRectCmd>)
                    return ok(cmd.rect.pos) && ok(cmd.rect.size);
                // A type with no points and no branch above passes unchecked, so a new one needs
                // its own branch here.
                return true;
            },
            c);
        if (!good) return false;
    }
    return true;
}

}  // namespace art_testing
