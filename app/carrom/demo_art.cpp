/*
 * Turns a gallery name into a running picture. build_demo_art looks the name up in a fixed table
 * and wraps the matching painter in a Gallery, which adds an item to the scene's root. The item's
 * callback passes the clock _t to the painter at each draw, and step moves that clock on and
 * queues the redraw.
 */
#include "carrom/demo_art.h"

#include <string>

namespace app {

namespace {

class Gallery final : public ArtDemo {
  public:
    Gallery(render::Scene& scene, text::Font font, demo_art::Paint paint, double t) : _t(t) {
        _item = &scene.root().add_child("gallery");
        // The callback keeps this and reads _t when it draws, so the Gallery must live as long as
        // the item can be drawn.
        _item->set_draw([this, font, paint](render::CanvasItem& ci) { paint(ci, font, _t); });
        _item->queue_redraw();
    }
    void step(double seconds) override {
        _t += seconds;
        _item->queue_redraw();
    }

  private:
    render::CanvasItem* _item = nullptr;
    double _t;
};

}  // namespace

namespace demo_art {

void label(render::CanvasItem& ci, const text::Font& font, float x, float y, std::string_view text,
           render::Color colour) {
    if (!font.valid()) return;
    // The box is 300 wide and starts 150 left of x, which puts its middle on x.
    ci.draw_text(font, {x - 150, y}, text, 28, colour, render::Align::CENTER, 300);
}

}  // namespace demo_art

std::unique_ptr<ArtDemo> build_demo_art(render::Scene& scene, text::FontCollection& fonts,
                                        std::string_view name) {
    // The moment each gallery is pictured at: the auras in motion, the drops mid-way, the fireworks lit.
    struct Entry {
        std::string_view name;
        demo_art::Paint paint;
        double t;
    };
    static constexpr Entry GALLERIES[] = {
        {"kit", demo_art::kit, 1.0},       {"auras", demo_art::auras, 2.5},   {"drops", demo_art::drops, 0.0},
        {"trails", demo_art::trails, 3.0}, {"frames", demo_art::frames, 2.0}, {"wins", demo_art::wins, 1.3}};
    for (const Entry& e : GALLERIES)
        if (e.name == name)
            return std::make_unique<Gallery>(scene, fonts.font({"Noto Sans", 600}), e.paint, e.t);
    return nullptr;
}

}  // namespace app
