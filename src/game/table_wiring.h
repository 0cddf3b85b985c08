#pragma once
// The drawn table under the game: its layers in the scene, the pieces following the game's sprites
// every frame, the overlays, the touch input feeding the game's shot path through the HUD first, and
// the HUD's layout and per-frame step. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "art/fx_layer.h"
#include "art/venue_life_layer.h"
#include "game/game.h"
#include "game/offline_services.h"
#include "hud/hud_frame.h"
#include "platform/render/canvas_item.h"
#include "platform/window/input.h"
#include "table_view/frame_probe.h"
#include "table_view/opening.h"
#include "table_view/overlays.h"
#include "table_view/place_pieces.h"
#include "table_view/shader_lib.h"
#include "table_view/table_input.h"
#include "table_view/table_view.h"

namespace game {

struct WiringSetup {
    render::Vec2 screen{1080, 2340};  // the canvas, points
    render::Vec2 win{540, 1170};      // the window, pixels
    std::string shader_dir;
    bool opening = false;    // the desktop title card shows first
    render::Texture splash;  // its picture; invalid: a plain emblem
    // The drawn effects and venue life the game drives; null where the game's stand-ins draw nothing.
    art::FxLayer* fx = nullptr;
    art::VenueLifeLayer* life = nullptr;
    std::function<void(std::string_view)> log;  // the program's diagnostics; empty: none
};

class TableWiring final : public table_view::TableHost {
  public:
    TableWiring(Game& game, hud::HudFrame& hud, const platform::Clock& clock, render::Scene& scene,
                const WiringSetup& setup);
    ~TableWiring() override;

    // The window changed size.
    void layout(render::Vec2 screen, render::Vec2 win);
    // A touch, wheel or back event from the window; the opening takes presses while it shows.
    void route(const window::InputEvent& e);
    // One frame: the game's step, the HUD's, then the pieces and overlays follow the game.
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
    bool precise_stage() const override { return _game.data.settings.precise_stage; }
    double now_ms() const override { return static_cast<double>(_clock.ticks_ms()); }
    double random01() override { return _game.rng.unit(); }
    void banner(std::string_view title, std::string_view line, std::string_view tone, double hold) override {
        _hud.banner(title, line, tone, hold);
    }
    bool hud_touch(render::Vec2 p, bool pressed) override { return _hud.touch({p.x, p.y}, pressed); }
    void hud_swipe(render::Vec2 p) override { _hud.swipe({p.x, p.y}); }
    void hud_cancel_touch() override { _hud.cancel_touch(); }
    void hud_wheel(double dy) override { _hud.wheel(dy); }
    bool gate_up() const override { return _hud.gate; }
    // The back key reaches the game's back button.
    void back() override { _game.hud_views.back(false); }
    void buzz(int ms) override { _game.buzz(ms); }
    void sound(std::string_view kind, double db, double pitch, double gap_ms) override {
        _game._sfx.play(kind, db, pitch, static_cast<int>(gap_ms));
    }
    void ring(render::Vec2 at, render::Color colour, double from_r, double to_r, double secs,
              double width) override;
    void coached_shot() override;
    void place_striker() override;
    void redraw() override { _view->redraw(); }
    void start_shot(const table_view::ShotInput& shot) override;

  private:
    void _dress();
    void _follow_look();
    void _end_opening();
    void _sync_slider();
    void _follow_sprites();
    void _fill_overlays(double delta);
    void _setup_life();
    void _show_layers();
    const Pieces::AuraRecord& _ring_aura() const;
    void _count_frames(double delta);
    void _light_table();

    Game& _game;
    hud::HudFrame& _hud;
    const platform::Clock& _clock;
    table_view::ShaderLib _lib;
    std::unique_ptr<table_view::TableView> _view;
    table_view::TableOverlays _overlays;
    table_view::TableInput _input{*this};
    table_view::FrameProbe _probe;
    double _fps = 60;                     // frames a second, smoothed
    std::unique_ptr<table_view::Opening> _opening;
    std::function<void(std::string_view)> _log;
    table_view::TableLayout _lay;
    render::Vec2 _screen, _win;  // of the last layout
    std::string _board_shown, _venue_shown;
    bool _gild_shown = false;
    std::int64_t _built_t0 = -1;
    std::size_t _built_coins = 0;
    std::string _dressed;
    double _t = 0;
    double _calm = -1;       // the backdrop's calm last handed to the view
    double _warm_left = -1;  // s until the warm-up picture is freed; below 0: none held
    // What the venue's life was last set up for: the scene and whether the table showed.
    int _life_scene = -1;
    bool _life_table = false;
    bool _spot_shown = false;  // the spotlight showed at the last frame
};

}  // namespace game
