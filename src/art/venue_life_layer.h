#pragma once
// The venue's ambient life drawn: slow particles around the table by scene (motes in lamp light for
// scene 1, mist and a cloud shadow for 2, sun glitter above the board for 3, fireflies for 4, drifting
// glints for every other scene). Particles are placed off the board and the layer lies under the
// table. Its generator is seeded once, with 7, so that two runs (and the web build) draw the same.
#include <cstdint>
#include <vector>

#include "art/venue_life.h"
#include "platform/numeric/seeded_random.h"
#include "platform/render/canvas_item.h"

namespace art {

class VenueLifeLayer final : public VenueLife {
  public:
    static constexpr std::uint64_t SEED = 7;
    static constexpr int GLOW_SIDE = 64;

    struct Particle {
        double x = 0, y = 0;  // screen points; scene 4: the firefly's place on its loop
        double age = 0, life = 1;
        double size = 1;
        double phase = 0;
        double rise = 0;                // scene 1, points a second
        double drift = 0;               // points a second along x
        double w = 0, h = 0, a = 0;     // scene 2: the bank's size and alpha
        bool cloud = false;             // scene 2: the one cloud shadow
        double home_x = 0, home_y = 0;  // scene 4
        double blink = 1;               // scene 4, seconds
    };

    VenueLifeLayer();
    VenueLifeLayer(const VenueLifeLayer&) = delete;
    VenueLifeLayer& operator=(const VenueLifeLayer&) = delete;

    // Draws into a new child of parent from now on: the table's life layer, between the venue's
    // backdrop and the table.
    void attach(render::CanvasItem& parent);
    render::CanvasItem* item() const { return _item; }

    void setup(int scene, CarromEngine::Point screen_size, ScreenRect board) override;
    void step(double seconds) override;
    void set_visible(bool visible) override;
    void set_opacity(double opacity) override;

    void draw(render::CanvasItem& ci) const;

    // How many particles a scene keeps.
    static int count_of(int scene);
    const std::vector<Particle>& particles() const { return _particles; }
    int scene() const { return _scene; }
    // The board, or a centred square as wide as the screen when there is none.
    ScreenRect ref() const { return _ref; }
    ScreenRect board() const { return _board; }
    double clock() const { return _t; }
    const render::Texture& glow() const { return _glow; }

  private:
    Particle _make();
    // A point around the board within reach x ref's width of its centre, off the board.
    std::pair<double, double> _free_point(double reach);
    double _k() const { return std::max(_ref.w, 1.0) / 1076.0; }
    void _redraw();

    platform::SeededRandom _rng{SEED};
    render::Texture _glow;
    int _scene = 0;
    CarromEngine::Point _screen{1080, 2340};
    ScreenRect _board, _ref;
    double _t = 0;
    bool _cloud_next = false;
    std::vector<Particle> _particles;
    render::CanvasItem* _item = nullptr;
    bool _visible = true;
    double _opacity = 1;
};

}  // namespace art
