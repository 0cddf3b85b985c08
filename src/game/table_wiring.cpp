/*
 * Joins the game's state to the table view, the HUD, the touch input and the overlays. The
 * constructor builds the view and calls layout, which works out the table's geometry from the
 * screen and shares it with the other parts. After that, frame drives everything: input first,
 * then the game, the HUD and the overlays, and last sync, which brings the view up to the game's
 * layers, looks and pieces. While the player aims, the slider's values go from the input to the
 * game; at other times the game's striker position goes back to the input.
 */
#include "game/table_wiring.h"

#include <cmath>

#include "art/aura.h"
#include "art/spark.h"
#include "content/pieces/venues.h"
#include "content/score/piece_material.h"
#include "physics/seats.h"

namespace game {

namespace {
constexpr double STRIKER_THICK = 7.0;  // mm, the striker the sprites assume
constexpr int FX_Z = 10;               // over the table's overlay, under the HUD (50)

hud::ScreenRect screen_rect(render::Rect2 r) {
    return {r.pos.x, r.pos.y, r.size.x, r.size.y};
}
}  // namespace

TableWiring::TableWiring(Game& game, hud::HudFrame& hud, const platform::Clock& clock, render::Scene& scene,
                         const WiringSetup& setup)
    : _game(game), _hud(hud), _clock(clock), _lib(setup.shader_dir), _log(setup.log) {
    _view = std::make_unique<table_view::TableView>(scene, scene.root(), _lib);
    // The callbacks capture this, so the object must keep its address for as long as the view can
    // draw.
    _view->set_draw_bg([this](render::CanvasItem& ci) { _overlays.draw_bg(ci); });
    _view->set_draw_under([this](render::CanvasItem& ci) { _overlays.draw_under(ci); });
    _view->set_draw_over([this](render::CanvasItem& ci) { _overlays.draw_over(ci); });
    // The value is kept in _calm so that frame calls set_calm again only when the setting changes.
    _view->set_calm(_calm = _game.calm);
    if (setup.life) setup.life->attach(_view->life());
    if (setup.fx) setup.fx->attach(scene.root(), FX_Z);
    // The aura is looked up at each draw, so the ring follows the turn without being set again.
    _overlays.st.draw_ring = [this](render::CanvasItem& ci, render::Vec2 c, double r, double w, double t,
                                    double a) { Aura::draw(ci, c, r, w, t, a, _ring_aura()); };
    _overlays.st.draw_wake = [this](render::CanvasItem& ci) { _game._draw_wake(ci); };
    _overlays.st.spark = Shine::spark_tex();
    if (setup.opening)
        _opening =
            std::make_unique<table_view::Opening>(scene.root(), _lib, setup.splash, setup.screen, setup.win);
    layout(setup.screen, setup.win);
}

TableWiring::~TableWiring() = default;

void TableWiring::layout(render::Vec2 screen, render::Vec2 win) {
    _screen = screen;
    _win = win;
    table_view::LayoutInput in;
    in.screen = screen;
    in.win = win;
    in.pocket_r = _game.geo.PR;
    in.flip = _game.flip;
    _lay = table_view::layout_table(in);
    // Recorded before the sync at the end of layout. _follow_look compares the game with these
    // values, and with a stale venue it would call layout again without end.
    _board_shown = _game.play_board;
    _gild_shown = _game.board_gild;
    _venue_shown = _game.venue_id;
    _view->apply_board(_board_shown, _gild_shown);
    _view->set_venue(_venue_shown);
    // Without a match there is no state for rs_of to read, so the geometry's own value is used.
    _view->layout(_lay, _game.geo, _game.s ? CarromEngine::rs_of(*_game.s) : _game.geo.R);
    _input.set_layout({_lay.xf, _lay.slider_rect, _lay.dp});
    _game.xf = _lay.xf;
    _game.k = _lay.xf.k;
    _game.origin = {_lay.xf.origin.x, _lay.xf.origin.y};
    _game.screen = {screen.x, screen.y};
    hud::PlayLayout play;
    play.compact = _lay.play.compact;
    play.top = _lay.play.top;
    play.block_h = _lay.play.block_h;
    for (int i = 0; i < 2; ++i) play.pow[std::size_t(i)] = screen_rect(_lay.play.pow[std::size_t(i)]);
    play.chat = screen_rect(_lay.play.chat);
    play.menu = screen_rect(_lay.play.menu);
    play.their_slider = screen_rect(_lay.their_slider_rect);
    _hud.set_play_layout(play);
    _hud.set_window_px(win.x);
    _hud.layout({screen.x, screen.y}, _lay.top, screen_rect(_lay.board), screen_rect(_lay.slider_rect), {},
                _lay.bottom);
    _view->table_redraw();
    // Undoes the memory of the last scene, so that _setup_life does not return early: the board's
    // rectangle may have moved although scene and table are the same.
    _life_scene = -1;
    _setup_life();
    sync();
}

// The venue's life is laid out around the board while the table shows, around a centred square when
// it does not.
void TableWiring::_setup_life() {
    // In a staked game the scene comes from the stake's venue, even if venue_id names another.
    const std::string& venue = _game.stake > 0 ? _game.stake_venue : _game.venue_id;
    const int scene = Pieces::venue(venue).scene;
    bool table = false;
    // During a fade-out the board layer is still visible, so the life is laid out anew only once
    // the hide has ended; a show counts at once.
    for (const Layer& layer : _game.layers) table |= layer.name == "board" && layer.visible;
    if (scene == _life_scene && table == _life_table) return;
    _life_scene = scene;
    _life_table = table;
    const render::Rect2 b = _lay.board;
    const art::ScreenRect board =
        table ? art::ScreenRect{b.pos.x, b.pos.y, b.size.x, b.size.y} : art::ScreenRect{};
    _game._venue_life.setup(scene, {_lay.screen.x, _lay.screen.y}, board);
}

// The aura of the seat to move: the player's own, the computer's lagoon.
const Pieces::AuraRecord& TableWiring::_ring_aura() const {
    const bool mine = !_game.s || _game.s->turn == _game.seat;
    return Pieces::aura(mine ? std::string_view(_game.aura_id) : std::string_view("lagoon"));
}

void TableWiring::route(const window::InputEvent& e) {
    // Noted before the title card can take the press, so a press on the card counts as input too.
    _game.note_input();
    // Only a touch-down that the card accepts is held back; other events go on to the table's
    // input.
    if (_opening && !_opening->gone() && e.kind == window::InputEvent::TOUCH_DOWN && _opening->press())
        return;
    _input.route(e);
}

void TableWiring::place_striker() {
    _game.sx = _input.aim.sx;
    _game._place_pieces();
}

void TableWiring::ring(render::Vec2 at, render::Color c, double from_r, double to_r, double secs,
                       double width) {
    _game._fx.ring({at.x, at.y}, {c.r, c.g, c.b, c.a}, from_r, to_r, secs, width);
}

void TableWiring::coached_shot() {
    // The coaching hints show for the player's first three shots, across restarts.
    std::int64_t& coached = _game.data.settings.coached;
    // From the third shot on the count stays at 3 and the settings are not saved again.
    if (coached >= 3) return;
    ++coached;
    _game._save_settings();
}

void TableWiring::start_shot(const table_view::ShotInput& shot) {
    _game.sx = shot.x;
    _game._start_shot(shot.x, shot.aim, shot.power, shot.precise);
}

void TableWiring::frame(double delta) {
    _t += delta;
    // A negative _warm_left means that no warm-up is running. With 0.01 left and a delta of 0.016
    // it drops to -0.006, which ends the warm-up, and the first test then keeps later frames from
    // ending it again.
    if (_warm_left >= 0 && (_warm_left -= delta) < 0) _view->end_warm_up();
    if (_opening && !_opening->gone()) _opening->step(delta, _game.animated);
    _end_opening();
    // The input's step comes first in the condition, so it runs on every screen; only the focus is
    // tied to play.
    if (_input.step(delta) && _game.screen_name == "play") _game._enter_focus();
    _game.frame(delta);
    // Comes after the game's frame, which may have changed the stake, the venue or the layers.
    _setup_life();
    _hud.step(delta);
    _count_frames(delta);
    _light_table();
    if (_game.calm != _calm) _view->set_calm(_calm = _game.calm);
    // Filled ahead of sync, which asks the view to redraw with this state.
    _fill_overlays(delta);
    sync();
}

// The precision stage's spotlight as the game computed it, into the spotlight's material.
void TableWiring::_light_table() {
    const Spotlight& l = _game.precision.spot;
    // The frame in which the light goes out still passes, so the view gets a dim of 0; dark frames
    // after it stop here.
    if (!l.visible && !_spot_shown) return;
    _spot_shown = l.visible;
    render::Material& m = *_view->spot_material();
    m.set("s0", l.s0);
    m.set("s1", l.s1);
    m.set("c0", l.c0);
    m.set("c1", l.c1);
    m.set("pk", l.pk);
    // The first entry names std::pair so that the list's type can be deduced; the bare braces
    // after it convert to that type.
    for (const auto& [name, v] : {std::pair{"w_striker", l.w_striker},
                                  {"w_coin", l.w_coin},
                                  {"pool_coin", l.pool_coin},
                                  {"pool_pocket", l.pool_pocket},
                                  {"strength", l.strength},
                                  {"reveal", l.reveal},
                                  {"soft", l.soft},
                                  {"breath", l.breath}})
        m.set(name, v);
    m.set("has_coin", l.has_coin);
    m.set("has_path", l.has_path);
    m.set("has_pocket", l.has_pocket);
    _view->set_spotlight(l.visible ? l.dim : 0.0);
}

void TableWiring::sync() {
    _show_layers();
    // Layers are kept up to date without a match too, but the steps below read the match state.
    if (!_game.s) return;
    _follow_look();
    _dress();
    // Must run before _follow_sprites: it may move the striker, and the sprites' places are copied
    // to the view after that.
    _sync_slider();
    _follow_sprites();
    _overlays.st.s = &*_game.s;
    _overlays.st.xf = _lay.xf;
    _view->redraw();
}

// The table's layers as the game shows or fades them.
void TableWiring::_show_layers() {
    for (const Layer& layer : _game.layers)
        for (int i = 0; i < table_view::TABLE_LAYERS; ++i)
            if (layer.name == TABLE_LAYER_NAMES[static_cast<std::size_t>(i)])
                _view->set_layer(static_cast<table_view::TableLayer>(i), layer.visible, layer.opacity);
}

// The frame counter's line, when the settings show it.
void TableWiring::_count_frames(double delta) {
    // A running average that moves a tenth of the way to each new rate: from 60, a frame of 0.02 s
    // (50 per second) gives 59. A delta of 0 is left out because it would divide by zero.
    if (delta > 0) _fps += 0.1 * (1.0 / delta - _fps);
    _probe.show_fps = _game.data.settings.show_fps;
    table_view::FrameProbe::Frame f;
    f.delta = delta;
    f.screen = _hud.screen_name() == "home" ? "home/" + _hud.ui.nav : _hud.screen_name();
    f.fps = static_cast<int>(std::lround(_fps));
    if (_probe.probe(f).repaint) {
        _game.hud_views.fps_line = _probe.fps_text;
        _hud.redraw();
    }
}

// A new match rebuilds the sprites in its pieces and looks.
void TableWiring::_dress() {
    const MatchState& s = *_game.s;
    // Runs at every sync, so it returns unless the match's start, the number of coins or the
    // striker's material differs from the last build.
    if (_built_t0 == _game.game_t0 && _built_coins == s.coins.size() && _dressed == _game.striker_mat) return;
    auto& ps = _view->pieces();
    for (const auto& [kind, look] : _game.materials) {
        // The striker's material is set after the loop, from striker_mat.
        if (kind == 's') continue;
        ps.set_material(kind, _lib.convert(Pieces::coin_material(look.first, std::string(1, look.second))));
    }
    ps.set_material('s', _lib.convert(Pieces::striker_material(_game.striker_mat)));
    ps.build(s);
    _built_t0 = _game.game_t0;
    _built_coins = s.coins.size();
    _dressed = _game.striker_mat;
    // A rebuild during a warm-up does not start another; the countdown in frame ends the running
    // one after a second.
    if (_warm_left < 0) {
        _view->warm_up(table_view::piece_warm_list(_lib));
        _warm_left = 1.0;
    }
}

// The board's look and gilding, and a new venue, which lays the table out again.
void TableWiring::_follow_look() {
    if (_game.venue_id != _venue_shown) {
        // layout applies the board and its gilding as well, so nothing is left to compare here.
        layout(_screen, _win);
        return;
    }
    if (_game.play_board == _board_shown && _game.board_gild == _gild_shown) return;
    _board_shown = _game.play_board;
    _gild_shown = _game.board_gild;
    _view->apply_board(_board_shown, _gild_shown);
}

// Once the title card is gone the game no longer holds the frame rate up for it.
void TableWiring::_end_opening() {
    if (_opening && _opening->gone()) {
        // The line must be read before the reset destroys the opening.
        if (_log) _log(_opening->log_line());
        _opening.reset();
    }
    // Stands outside the block above so that the flag is also cleared when no opening was ever
    // made.
    if (!_opening) _game.opening_on = false;
}

// The player's slider is the input's while the player aims; otherwise the game moves the striker.
void TableWiring::_sync_slider() {
    if (_game.your_aim()) {
        // Pieces are placed again only when the slider has really moved.
        if (_game.sx != _input.aim.sx) place_striker();
        _game.aiming = _input.aim.aiming;
        _game.aim_x = _input.aim.aim_x;
        _game.aim_y = _input.aim.aim_y;
        _game.power = _input.aim.power;
        _game.pull_l = _input.aim.pull_l;
        using Drag = table_view::TableInput::Drag;
        const Drag d = _input.drag();
        _game.drag = d == Drag::SLIDER    ? "slider"
                     : d == Drag::PULL    ? "pull"
                     : d == Drag::PENDING ? "pending"
                                          : "";
        _game.precise_pull = d == Drag::PULL && _input.aimer.stage == 2;
    } else {
        _game.drag.clear();
        _game.precise_pull = false;
        // A touch still held when the player's aim ends is cancelled, so it cannot go on dragging.
        if (_input.drag() != table_view::TableInput::Drag::NONE) _input.cancel_touch();
        _input.aim = {};
        // The reset above clears sx as well. Without this line, the player's next aim would find a
        // difference from the game's sx and move the striker to the input's default place.
        _input.aim.sx = _game.sx;
        _input.place_bad = false;
    }
}

void TableWiring::_follow_sprites() {
    auto& ps = _view->pieces();
    table_view::PieceFrame f;
    f.s = &*_game.s;
    f.xf = _lay.xf;
    f.lamp_k = _lay.lamp_k;
    f.striker_thick = STRIKER_THICK;
    for (const auto& [id, sprite] : _game.nodes) {
        table_view::PieceNode* n = ps.node(id);
        // An id without a drawn piece is skipped.
        if (!n) continue;
        // Read once before the switch, so a piece changes between its own and the shared material
        // only when the sprite asks for the other one.
        const bool own = n->own != nullptr;
        if (sprite.own_material && !own) ps.own_material(id);
        if (!sprite.own_material && own) ps.restore_material(id);
        if (id == CarromEngine::STRIKER_ID) ps.dim_striker(sprite.dim);
        // Visibility is set before the early exit below, so a hidden piece loses its shadow and
        // lamp too. Any of the three may be null.
        for (render::CanvasItem* item : {n->disc, n->shadow, n->lamp})
            if (item) item->visible = sprite.visible;
        if (!sprite.visible) continue;
        n->angle = sprite.angle;
        table_view::PlaceArgs a;
        a.scale_by = sprite.scale;
        a.alpha = sprite.opacity;
        a.lit = sprite.light;
        a.shade = sprite.shadow;
        a.tip = sprite.tilt;
        a.tip_dir = {static_cast<float>(sprite.tilt_dir.x), static_cast<float>(sprite.tilt_dir.y)};
        a.clip = sprite.clip;
        ps.draw_piece(f, id, sprite.at.x, sprite.at.y, a);
    }
}

void TableWiring::_fill_overlays(double delta) {
    auto& st = _overlays.st;
    const bool mine = _game.your_aim();
    // Without a match the seat on turn is given as 0.
    st.seat_on_turn = _game.s ? _game.s->turn : 0;
    st.my_seat = _game.seat;
    st.own_aim = mine;
    st.replaying = _game.replaying;
    st.place_bad = mine && _input.place_bad;
    st.sliding = mine && _input.drag() == table_view::TableInput::Drag::SLIDER;
    st.placement_target = _input.placement_target;
    st.stage = _input.aimer.stage;
    st.focus_at = _input.focus_at;
    st.gear = _game.gear;
    st.board_id = _game.play_board;
    st.charge = _input.aimer.charge;
    const Save::SettingsRecord& set = _game.data.settings;
    st.show_circle = set.show_circle;
    st.show_ring = set.show_ring;
    st.precise_stage = set.precise_stage;
    st.aim_help = set.aim_help;
    st.t = _t;
    const double left = _game.clock_left();
    // A negative answer is passed on as 1, so the overlays get no value below zero.
    st.clock_left = left < 0 ? 1 : left;
    // The player's aim is read straight from the input, because the game's copy is renewed only in
    // the sync that follows. The computer's aim comes from the game's fields, and at other times
    // only the striker's place is kept.
    if (mine) {
        st.aim = _input.aim;
    } else if (_game.mode() == Mode::CPU_TURN) {
        st.aim = {_game.aiming, _game.aim_x, _game.aim_y, _game.power, _game.pull_l, _game.sx};
    } else {
        st.aim = {};
        st.aim.sx = _game.sx;
    }
    const bool pulling = mine && _input.drag() == table_view::TableInput::Drag::PULL;
    table_view::AimAnim::Now now;
    now.aim_shown = st.aim.aiming;
    now.own_aim = mine;
    now.focusing = pulling && _input.aimer.stage == 2;
    now.idle = _game.still();
    now.ring = table_view::turn_ring_shows(_game.screen_name == "play", _game.striker_in, st.aim.aiming,
                                           pulling, _game.mode() == Mode::AIM,
                                           _game.mode() == Mode::CPU_TURN && _game.cpu_step != "aim");
    // Steps last, since the ring and the aim shown depend on the st.aim chosen above.
    st.anim.step(delta, now);
}

}  // namespace game
