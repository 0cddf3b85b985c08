#pragma once
// The drawn table under the game: its layers in the scene, the pieces following the game's sprites
// every frame, the overlays, the touch input feeding the game's shot path, and a text stand-in for
// the HUD. Main thread only.
#include <memory>
#include <string>

#include "art/fx_layer.h"
#include "art/venue_life_layer.h"
#include "game/game.h"
#include "game/offline_services.h"
#include "platform/render/canvas_item.h"
#include "platform/window/input.h"
#include "table_view/opening.h"
#include "table_view/overlays.h"
#include "table_view/place_pieces.h"
#include "table_view/shader_lib.h"
#include "table_view/stand_in_hud.h"
#include "table_view/table_input.h"
#include "table_view/table_view.h"

namespace game {

// A HUD that shows nothing itself but keeps the last banner and toast for the stand-in's lines.
class BannerHud final : public QuietHud {
  public:
    void toast(std::string_view text) override { last_toast = std::string(text); }
    void banner(std::string_view title, std::string_view sub, std::string_view, double) override {
        title_line = std::string(title);
        sub_line = std::string(sub);
    }

    std::string title_line, sub_line, last_toast;
};

struct WiringSetup {
    render::Vec2 screen{1080, 2340};  // the canvas, points
    render::Vec2 win{540, 1170};      // the window, pixels
    std::string shader_dir;
    text::Font font;         // of the stand-in HUD; invalid: no text
    bool opening = false;    // the desktop title card shows first
    render::Texture splash;  // its picture; invalid: a plain emblem
    // The drawn effects and venue life the game drives; null where the game's stand-ins draw nothing.
    art::FxLayer* fx = nullptr;
    art::VenueLifeLayer* life = nullptr;
};

class TableWiring final : public table_view::TableHost {
  public:
    TableWiring(Game& game, BannerHud& hud, const platform::Clock& clock, render::Scene& scene,
                const WiringSetup& setup);
    ~TableWiring() override;

    // The window changed size.
    void layout(render::Vec2 screen, render::Vec2 win);
    // A touch, wheel or back event from the window; the opening takes presses while it shows.
    void route(const window::InputEvent& e);
    // One frame: the game's step, then the pieces, overlays and stand-in text follow it.
    void frame(double delta);
    // The pieces and overlays follow the game without stepping it.
    void sync();

    table_view::TableView& view() { return *_view; }
    table_view::TableInput& input() { return _input; }
    table_view::TableOverlays& overlays() { return _overlays; }
    const table_view::Opening* opening() const { return _opening.get(); }

    // TableHost.
    const CarromEngine::MatchState* state() const override { return _game.state(); }
    int seat() const override { return _game.seat; }
    bool aim_mode() const override { return _game.mode() == Mode::AIM; }
    bool your_aim() const override { return _game.your_aim(); }
    double now_ms() const override { return static_cast<double>(_clock.ticks_ms()); }
    void banner(std::string_view title, std::string_view line, std::string_view tone, double hold) override {
        _hud.banner(title, line, tone, hold);
    }
    void buzz(int ms) override { _game.buzz(ms); }
    void place_striker() override;
    void redraw() override { _view->redraw(); }
    void start_shot(const table_view::ShotInput& shot) override;

  private:
    void _dress();
    void _sync_slider();
    void _follow_sprites();
    void _fill_overlays(double delta);
    void _draw_rail(render::CanvasItem& ci) const;
    void _setup_life();
    const Pieces::AuraRecord& _ring_aura() const;

    Game& _game;
    BannerHud& _hud;
    const platform::Clock& _clock;
    table_view::ShaderLib _lib;
    std::unique_ptr<table_view::TableView> _view;
    table_view::TableOverlays _overlays;
    table_view::TableInput _input{*this};
    std::unique_ptr<table_view::StandInHud> _stand_in;
    render::CanvasItem* _rail = nullptr;  // the slider under the board, until the HUD draws it
    std::unique_ptr<table_view::Opening> _opening;
    table_view::TableLayout _lay;
    std::int64_t _built_t0 = -1;
    std::size_t _built_coins = 0;
    std::string _dressed;
    double _t = 0;
    double _calm = -1;       // the backdrop's calm last handed to the view
    double _warm_left = -1;  // s until the warm-up picture is freed; below 0: none held
    // What the venue's life was last set up for: the scene and whether the table showed.
    int _life_scene = -1;
    bool _life_table = false;
};

}  // namespace game
