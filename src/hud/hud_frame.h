#pragma once
// The HUD that the game drives: the frame every screen shares (state, layout, the screen switch with
// its sounds and its leaving card), touch routing with gestures, the per-frame step with the overlay
// queues, action handling, and the draw dispatch over three child canvases: the match overlay, the
// open screen's card, and the top layer. Screens and the match overlay's pieces are painters of their
// own, registered by name, so that each lives in a file of its own. Main thread only.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/cues.h"
#include "hud/hud.h"
#include "hud/kit/ui.h"
#include "hud/online_layer.h"
#include "platform/render/render_target.h"

namespace hud {

struct HudBanner {
    std::string title, sub, tone;
    double t = 0, hold = 1.25;
};
struct HudToast {
    std::string text;
    double t = 0;
};
struct HudFlyer {
    char kind = 'w';
    Vec2 from;
    int side = 0;
    double t = 0;
    double size = 10;
};
struct HudFloat {
    Vec2 at;
    std::string text, label;
    bool good = true;
    double t = 0;
};
struct Leaving {
    std::string name;
    double t = 0;
    net::Json info;
    double y0 = 0;
};

inline constexpr double HEAD_H = 196;
inline constexpr double TAB_H = 136;
inline constexpr double PLAY_H = 1512;
inline constexpr double LEAVE_S = 0.34;
inline constexpr double TOAST_S = 1.6;
inline constexpr double FLOAT_S = 1.5;
inline constexpr double FLY_S = 0.55;
inline constexpr double INTRO_S = 1.7;
inline constexpr double INTRO_STAKE_S = 1.1;
inline constexpr double SLOW_MS = 4;
inline constexpr double LONG_PRESS_MS = 450;
inline constexpr double HIT_MARGIN = 10;
inline constexpr std::int64_t LEAVE_UNARMED = -100000;
inline constexpr std::int64_t LEAVE_ARMED_MS = 4000;

// The lobby's pages in tab order as [page, label].
inline constexpr std::pair<std::string_view, std::string_view> TABS[] = {
    {"collection", "Collection"}, {"standings", "Standings"}, {"me", "Me"}, {"play", "Home"}};

class HudFrame final : public Hud {
  public:
    using Painter = std::function<void()>;

    // The HUD's canvases go under parent; pictures are made in scene. fonts and sfx may be null (then
    // nothing is written or heard).
    HudFrame(render::Scene& scene, render::CanvasItem& parent, text::FontCollection* fonts, sound::Sfx* sfx);
    ~HudFrame() override;
    HudFrame(const HudFrame&) = delete;
    HudFrame& operator=(const HudFrame&) = delete;

    void set_online(OnlineLayer* online) { _online = online; }
    void set_art_source(ArtSource* source) { ui.art.set_source(source); }
    void set_window_px(float px) { ui.window_px = px; }
    void set_text_check(bool on) { ui.text_check = on; }

    // Hud.
    void set_game(HudHost* game) override { this->game = game; }
    void on_action(std::function<void(const std::string&)> fn) override { _action = std::move(fn); }
    bool handle(std::string_view action) override;
    bool touch(ScreenPoint at, bool pressed) override;
    void swipe(ScreenPoint at) override;
    void cancel_touch() override;
    bool wheel(double dy) override;
    void step(double delta) override;
    void open_screen(std::string_view name, const net::Json& info = net::Json::object()) override;
    std::string screen_name() const override { return ui.screen_name; }
    void set_screen_t(double seconds) override { ui.screen_t = seconds; }
    void go_nav(std::string_view tab) override { go_nav(tab, true); }
    void redraw() override;
    void toast(std::string_view text) override;
    void banner(std::string_view title, std::string_view sub, std::string_view tone = "good",
                double hold = 1.25) override;
    void quiet() override;
    void float_points(ScreenPoint at, std::string_view text, std::string_view label, bool good) override;
    void fly(char kind, ScreenPoint from, int team, double radius) override;
    void reset_trays() override;
    void sync_trays() override;
    void start_intro() override;
    double intro_t() const override { return _intro_t; }
    double intro_len() const override;
    bool animating() const override;
    bool tracking() const override;
    ScreenRect card_l() const override { return _rect(_card_l); }
    ScreenRect card_r() const override { return _rect(_card_r); }
    void set_play_layout(const PlayLayout& lay) override { play_lay = lay; }
    void layout(ScreenPoint screen, double top, ScreenRect board, ScreenRect slider, ScreenRect panel,
                double bottom = 24.0) override;
    void art_changed() override;
    bool gate_up() override;
    void too_old(std::string_view path) override;
    void reveal(const RewardReveal& r) override;
    void reveal_next(bool all) override;
    void aid_paid(std::int64_t cost) override;

    void go_nav(std::string_view tab, bool fresh);
    // The reveal shows now: a queue, a match state, and a screen and intro that do not hold it back.
    bool reveal_showing() const;
    // The open screen is a card over the lobby.
    bool home_card() const;
    // Emits a name the HUD and the online layer did not take.
    void emit(const std::string& name);
    // The areas a touch is tested against: those of the last drawing of each canvas.
    const std::vector<TapArea>& areas();
    // The area the point hits, the last registered winning; empty for none.
    std::string hit(Vec2 p);

    // Painters of screens and of the match overlay's pieces, registered by the screens' files.
    std::map<std::string, Painter, std::less<>> screens;
    Painter lobby;
    struct MatchParts {
        Painter foot, cards, rails, intro, coach, flyers, reactions, chat;
    } match;
    // The top layer's pieces, in drawing order. The overlays that take every tap (the reveal,
    // "Playing elsewhere", the update gate) return true when they drew.
    struct TopParts {
        Painter lock, dock, purses;
        std::function<bool()> reveal, elsewhere, gate;
    } top;

    OnlineLayer* online() const { return _online; }
    // The player's (0) and the opponent's (1) card.
    Rect2 card_rect(int i) const { return i == 0 ? _card_l : _card_r; }
    render::CanvasItem& overlay_item() { return *_overlay; }
    render::CanvasItem& card_item() { return *_card; }
    render::CanvasItem& top_item() { return *_top; }
    Cues& cues() { return _cues; }

    // The toolkit's context and the frame's state, which the screens read and set.
    Ui ui;
    HudHost* game = nullptr;
    net::Json over_info = net::Json::object();
    double safe_top = 0, safe_bottom = 24;
    Rect2 board, slider, head, tabs_r;
    PlayLayout play_lay;
    std::optional<Leaving> leaving;
    std::optional<HudBanner> banner_now;
    std::optional<HudToast> toast_now;
    std::vector<HudFlyer> flyers;
    std::vector<HudFloat> floats;
    int shown[2] = {0, 0};
    double pop[2] = {0, 0};
    double dock_off = 1;
    double nav_t = 9;
    double home_ms = 0;
    bool gate = false, gate_off = false;
    double gate_t = 0, else_t = 0;  // the blocking overlays' fade-ins
    // The tick time at which the leave button was last armed.
    std::int64_t leave_armed = LEAVE_UNARMED;
    // The reward reveals waiting, the first one shown, and its timeline.
    std::vector<RewardReveal> reveals;
    double rv_t = 0;
    // The intro's pour: coins heard landing; -1 once the full pot was heard.
    int pour_landed = 0;
    // A painter of the overlay or the card asks to be drawn again next frame (something it shows
    // moves by itself).
    bool again_overlay = false, again_card = false;
    // The aid tray's lit segments by aid bit, with the time the count last changed.
    std::map<int, std::pair<int, double>> tray_fill;

    // Gesture-driven offsets and the lobby's state that routing and handling touch.
    double venue_dx = 0, venue_dy = 0, way_dx = 0, venue_swap = 0;
    double scroll_v = 0, bz_scroll = 0, bz_v = 0, bz_max = 0;
    Rect2 bz_window;
    std::map<std::string, double, std::less<>> vel;  // the movers' velocities
    std::map<std::string, double, std::less<>> knob_v;
    std::string side_nav;
    bool play_pick = false;
    std::string venue_browse;
    std::string me_tab = "record", rec_scope = "buddies", acc_tab, pins_grp, coll_tab = "strikers",
                coll_filter;
    std::string kit_kind, scene_id, info_key, bazaar_kind = "drop", tune_id;
    std::string preview_s, preview_c, preview_b, preview_v, preview_a;
    int pin_card = -1;
    bool grow_card = false;
    double pin_t = 0;
    double pic_t = -1;
    bool palette_open = false;
    bool reveal_up = false;
    // The carousel's hero band on the play page, in page units; empty until the carousel draws.
    Rect2 hero_zone;
    float gwin_top = 0;  // the Collection's grid window top, screen y

  private:
    void _build_items();
    void _draw_overlay(render::CanvasItem& ci);
    void _draw_card(render::CanvasItem& ci);
    void _draw_top(render::CanvasItem& ci);
    void _draw_lobby_branch();
    void _draw_match_card();
    void _draw_top_match();
    void _draw_leaving();
    void _draw_fps();
    void _draw_toast(double at = -1);
    void _draw_banner();
    void _draw_floats();
    bool _card_blocks() const;
    void _slide_end(Vec2 p);
    void _step_movers(double delta, bool& busy);
    void _step_fling(double& pos, double& v, double max, double delta, bool& busy);
    void _step_press(double delta, bool& busy);
    void _step_knobs(double delta, bool& busy);
    void _step_reveal(double delta, bool& busy);
    void _step_pour(bool& busy);
    void _step_match_facts(bool& busy);
    void _redraw_overlay();
    void _redraw_card();
    void _redraw_top();
    int _tab_index() const;
    bool _blocked() const;
    std::string _zone(Vec2 p) const;
    static ScreenRect _rect(Rect2 r) { return {r.pos.x, r.pos.y, r.size.x, r.size.y}; }

    render::Scene& _scene;
    render::CanvasItem* _root = nullptr;
    render::CanvasItem* _overlay = nullptr;
    render::CanvasItem* _card = nullptr;
    render::CanvasItem* _top = nullptr;
    std::vector<TapArea> _overlay_areas, _card_areas, _top_areas, _areas;
    bool _top_blocks = false;
    bool _areas_stale = true;
    std::unique_ptr<text::FontCollection> _own_fonts;
    Cues _cues;
    OnlineLayer* _online = nullptr;
    std::function<void(const std::string&)> _action;
    Rect2 _card_l, _card_r;
    double _intro_t = 9;
    double _amb_t = 0;
    double _swiped_t = 9;
    double _live = 0;
    bool _nudge_done = false;
    double _play_shown_t = 0;
    // What the overlay last drew of the game that moves without telling the HUD: the rails'
    // handles, the turn, the clock and the aim.
    std::array<double, 6> _facts{};

    // Touch.
    Vec2 _sw0{-1, -1};
    std::int64_t _sw_ms = 0;
    std::string _sw_zone, _sw_mode;
    Vec2 _fv, _fv_p;
    std::int64_t _fv_t = 0;  // microseconds
    double _scroll0 = 0, _bz_s0 = 0;
    bool _out_down = false, _eat_release = false;
    std::int64_t _us = 0;  // the touch clock in microseconds, from the game's
};

}  // namespace hud
