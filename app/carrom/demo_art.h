#pragma once
// Galleries of the painters on the logical screen, for pictures and for a look in the window: "kit"
// (the ornament kit and its shapes), "auras" (all nineteen at one moment), "drops" (the fifteen
// pocket-drop looks at one moment after the drop), "trails" (the fifteen trail looks on one bouncing
// curve), "frames" (the avatar frames) and "wins" (the win scenes).
#include <memory>
#include <string_view>

#include "platform/render/render_target.h"
#include "platform/text/font_collection.h"

namespace app {

class ArtDemo {
  public:
    virtual ~ArtDemo() = default;
    // Moves the gallery's clock on and redraws it.
    virtual void step(double seconds) = 0;
};

// Null for a name that is not one of the galleries.
std::unique_ptr<ArtDemo> build_demo_art(render::Scene& scene, text::FontCollection& fonts,
                                        std::string_view name);

namespace demo_art {

// A gallery's drawing at t seconds.
using Paint = void (*)(render::CanvasItem& ci, const text::Font& font, double t);

void kit(render::CanvasItem& ci, const text::Font& font, double t);
void auras(render::CanvasItem& ci, const text::Font& font, double t);
void drops(render::CanvasItem& ci, const text::Font& font, double t);
void trails(render::CanvasItem& ci, const text::Font& font, double t);
void frames(render::CanvasItem& ci, const text::Font& font, double t);
void wins(render::CanvasItem& ci, const text::Font& font, double t);

inline constexpr render::Color CREAM{0.95f, 0.92f, 0.84f, 0.9f};
// The label under a cell, centred on x.
void label(render::CanvasItem& ci, const text::Font& font, float x, float y, std::string_view text,
           render::Color colour = CREAM);

}  // namespace demo_art

}  // namespace app
