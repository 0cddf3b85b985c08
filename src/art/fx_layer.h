#pragma once
// The effects layer drawn: short-lived rings, star glints and pocket-drop looks over the table, aged by
// the game's frame and drawn until their time is up. It costs nothing while none runs. Drops take a
// seed from the layer's own seeded generator, so two runs draw the same drops.
#include <cstdint>
#include <string>
#include <vector>

#include "art/fx.h"
#include "platform/numeric/seeded_random.h"
#include "platform/render/canvas_item.h"

namespace art {

class FxLayer final : public Fx {
  public:
    static constexpr std::size_t MAX_DROPS = 8;
    // The shortest length an effect runs: a length of 0 or less would give no progress to draw by.
    static constexpr double MIN_SECONDS = 0.001;

    struct Ring {
        ScreenPoint p;
        Rgba colour;
        double r0, r1, t, dur, width;
    };
    struct Glint {
        ScreenPoint p;
        Rgba colour;
        double size, t, dur;
    };
    struct Drop {
        std::string look;
        ScreenPoint p;
        double s, t, dur;
        int seed;  // 0..996
    };

    explicit FxLayer(std::uint64_t seed = 1);
    FxLayer(const FxLayer&) = delete;
    FxLayer& operator=(const FxLayer&) = delete;

    // Draws into a new child of parent from now on; the game puts it above the table's overlay and
    // below the HUD.
    void attach(render::CanvasItem& parent, int z_index = 0);
    render::CanvasItem* item() const { return _item; }

    void clear() override;
    void step(double seconds) override;
    bool active() const override { return !_rings.empty() || !_glints.empty() || !_drops.empty(); }
    // First shows at the next step.
    void ring(ScreenPoint at, Rgba colour, double r0, double r1, double seconds = 0.45,
              double width = 4.0) override;
    void glint(ScreenPoint at, Rgba colour, double size, double seconds = 0.6) override;
    // Refused while MAX_DROPS run.
    void drop(std::string_view look_id, ScreenPoint at, double size) override;

    // Every running effect: drops first, then rings and glints over them.
    void draw(render::CanvasItem& ci) const;

    const std::vector<Ring>& rings() const { return _rings; }
    const std::vector<Glint>& glints() const { return _glints; }
    const std::vector<Drop>& drops() const { return _drops; }

  private:
    void _redraw();

    platform::SeededRandom _rng;
    std::vector<Ring> _rings;
    std::vector<Glint> _glints;
    std::vector<Drop> _drops;
    render::CanvasItem* _item = nullptr;
};

}  // namespace art
