#pragma once
// The root of the main scene: it owns the match on the table and the player's progress, plays back
// every shot, hands turns over and plays the computer's side. Every operation runs on the main thread;
// the one exception, the computer's planning, runs on a worker over its own copy of the match.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/fx.h"
#include "art/venue_life.h"
#include "content/pieces/progress_counters.h"
#include "content/score/points.h"
#include "game/action_dispatch.h"
#include "game/back_button.h"
#include "game/cpu_planner.h"
#include "game/frame_rate.h"
#include "game/frame_sound.h"
#include "game/game_constants.h"
#include "game/game_state.h"
#include "game/going_home.h"
#include "game/hud_views.h"
#include "game/memory_folder.h"
#include "game/piece_poses.h"
#include "game/precision_light.h"
#include "game/shot_sound.h"
#include "game/standing.h"
#include "game/table_fades.h"
#include "game_save/best_shot.h"
#include "game_save/env.h"
#include "game_save/game_over.h"
#include "game_save/records.h"
#include "hud/hud.h"
#include "hud/hud_host.h"
#include "hud_online/hud_online.h"
#include "net/online.h"
#include "net/updates.h"
#include "physics/rules/random_shots.h"
#include "physics/rules/rules.h"
#include "physics/sim/sim.h"
#include "physics/striker_gear.h"
#include "platform/loop/clock.h"
#include "platform/loop/scheduler.h"
#include "platform/loop/task_scope.h"
#include "platform/render/canvas_item.h"
#include "platform/system/build_flags.h"
#include "platform/system/command_line.h"
#include "platform/system/environment.h"
#include "platform/system/locale.h"
#include "platform/system/vibrator.h"
#include "platform/work/worker_pool.h"
#include "sound/sfx.h"
#include "table_view/board_xform.h"

namespace game {

using hud::Mode;

// Everything the game is handed rather than making itself, so that tests and the headless program can
// put stand-ins in its place. The services outlive the game.
struct GameServices {
    GameServices(const platform::Clock& clock_, platform::Scheduler& scheduler_, platform::WorkerPool& pool_,
                 hud::Hud& hud_, hud_online::HudOnline& hud_online_, art::Fx& fx_,
                 art::VenueLife& venue_life_, sound::Sfx& sfx_, net::Online& online_)
        : clock(clock_),
          scheduler(scheduler_),
          pool(pool_),
          hud(hud_),
          hud_online(hud_online_),
          fx(fx_),
          venue_life(venue_life_),
          sfx(sfx_),
          online(online_) {}

    const platform::Clock& clock;
    platform::Scheduler& scheduler;
    platform::WorkerPool& pool;
    hud::Hud& hud;
    hud_online::HudOnline& hud_online;
    art::Fx& fx;
    art::VenueLife& venue_life;
    sound::Sfx& sfx;
    net::Online& online;
    net::Updates* updates = nullptr;  // absent when the app runs without its update machinery
    platform::Vibrator* vibrator = nullptr;
    const platform::Environment* env = nullptr;
    platform::BuildFlags flags{};
    platform::CommandLine command_line{};
    platform::Locale locale{};
    CpuPlanner planner = engine_plan;
    // Where the settings and recent-opponents files live; absent: a data folder in memory that the
    // process forgets.
    const Save::Env* save_env = nullptr;
    // The display's refresh rate and the frame cap; absent: no cap is applied anywhere.
    Display* display = nullptr;
    // The seed of the game's generators; absent: drawn from the platform's randomness.
    std::optional<std::uint64_t> seed;
};

class Game final : public hud::MatchView, public net::OnlineObserver {
  public:
    explicit Game(GameServices services);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The start-up step, once, when the main scene starts.
    void start();
    // One frame of the match: playback, the computer's turn, the turn clock and the animations.
    void frame(double delta);
    // A completed tap's sound and haptic pulse, by its action's name; locked_venue: the lobby's
    // carousel rests on a venue not yet unlocked.
    void tap_feel(std::string_view name, bool locked_venue = false);
    // The precision stage has just opened under the player's pull.
    void _enter_focus();

    // Match set-up and opponents.
    void _new_table();
    void _start_game(bool staked_game = false, bool gauntlet_round = false);
    void _pick_bot();
    PlayerCard _bot_stats(std::string_view name) const;
    double _skill() const;
    double _lead() const;
    double _adapt_now() const;
    void _adapt_after(bool won);
    void _load_looks();
    void _prepare_sounds();
    void _striker_for_turn();
    std::pair<std::string, char> coin_look(char kind) const;
    std::map<char, std::string> coin_sides() const;
    std::string their_striker() const;
    std::string their_coins() const;
    // The trail looks of the striker's wake and its drawing on the table's under layer.
    std::string trail_now() const;
    std::string their_trail() const;
    void _draw_wake(render::CanvasItem& ci);
    char my_tone() const { return 'w'; }
    Pieces::ProgressCounters held() const;
    bool dev_build() const;
    std::string opp_level() const;
    bool staked() const;
    // The saved tune of a striker, fitted to its mastery.
    Pieces::StrikerTune tune_of(std::string_view striker_id) const;
    // Ranked terms: the level a ranked game is against, and voiding the one in hand.
    std::string _ranked_against() const;
    void _ranked_drop();
    // Ends a running gauntlet and pays it; the gold paid.
    std::int64_t _gauntlet_end();

    // Turn hand-over.
    void _turn();
    double _valid_x(int seat, double x) const;

    // Shot playback and resolution.
    void _start_shot(double x, Point aim, double power, bool precise = false);
    void _play(double delta);
    Point _between(int i) const;
    void _spin(double delta);
    // The drawn simulation's new events: pulses, pocket effects, the dead-centre reward, the lesson.
    void _hear_and_see();
    void _lip_lesson();
    void _animate_sinking(double delta);
    // Starts the drop of body i of the running simulation, which has fallen.
    void _start_drop(int i, int id, char kind);
    bool _sinking_settled() const;
    // Ends every drop at once: the pieces it swapped get their shared material back.
    void _clear_sinking();
    bool _dead_centre(const CarromEngine::SimEvent& e) const;
    void _reward(int pocket);
    void _resolve();
    void _flick_points(const CarromEngine::ShotOutcome& res);
    void _tell(const CarromEngine::ShotOutcome& res, int who);

    // The end of the match and the best-shot replay.
    void _keep_best(const CarromEngine::ShotOutcome& res);
    void _start_replay();
    void _end_replay();
    void _show_over();
    // What leaving the match counts and gives up; going home runs it.
    void _leave_match();

    // The computer's turn.
    void _cpu_start();
    void _cpu(double delta);
    // Waits for an outstanding planner task and forgets it; called before the match is replaced or
    // left.
    void _cpu_wait();
    bool cpu_busy() const { return cpu_task != -1; }
    // True when the computer has thought long enough and waits only for its planner.
    bool cpu_waits_for_plan() const {
        return _mode == Mode::CPU_TURN && cpu_step == "think" && cpu_task != -1 && cpu_phase_t >= CPU_THINK;
    }
    // Blocks until the planner's job has run, leaving its plan for the next frame. Only a driver that
    // owns the clock (the headless match) calls it, so that a manual clock does not race the worker.
    void wait_for_plan() const {
        if (cpu_task != -1) _cpu_job.wait();
    }

    // The online side of start-up; the online screens run it again after a sign-out or a server
    // change.
    platform::Task<void> _go_online();

    // Every action name of the HUD and the game's own callers, through the dispatch table.
    void _on_action(const std::string& action) { dispatch.run(action); }
    void use_venue(std::string_view id) { dispatch.use_venue(id); }
    // The back action; tap: the HUD's taps outside a card, which are never taken for a repeat.
    void _back(bool tap = false) { back_button.press(tap); }
    // The home screen on a page tab; empty keeps the HUD's page.
    void _go_home(std::string_view tab = {}) { home_road.go_home(tab); }
    void _season_check() { home_road.season_check(); }
    void _pot_sound() { home_road.pot_sound(); }
    void _show_table(bool on, bool instant = false) { fades.show(layers, on, instant); }
    // Forgets this device's progress and the recent opponents, files and backups included.
    void forget_local();
    // The touch in progress is dropped without acting.
    void _cancel_touch();
    // The board and the venue in play, applied to the table; the drawn table follows them.
    void _apply_board();
    void _apply_venue();

    // Match queries (also what the HUD reads).
    const CarromEngine::MatchState* state() const override { return s ? &*s : nullptr; }
    Mode mode() const override { return _mode; }
    std::string play_way() const override;
    bool is_freestyle() const override;
    long long score_of(int side) const override;
    int per() const override;
    std::string side_note(int side) const override;
    int active_side() const override;
    double clock_left() const override;
    bool _clock_ready() const;
    bool your_aim() const override;
    double slider_x() const override;
    double their_slider_x() const override;
    int my_team() const override;
    std::string their_name() const override;
    bool is_bot() const override { return true; }
    bool watching() const override { return false; }
    std::string seat_name(int i) const override;
    // The stake of a live table (none offline) and the venue of the game at hand.
    std::int64_t live_stake() const { return 0; }
    std::string play_venue() const;
    bool watch_queued() const override { return false; }
    double turn_ms() const override;
    char my_colour() const override;
    std::array<std::string, 3> coin_colors(char kind) const override;
    void buzz(int ms);
    void _unpause_clock();

    // Online signals.
    void invited(const net::InviteCard& invite) override;
    void invite_gone(const std::string&) override { _hud.redraw(); }
    void social_changed() override { _hud.redraw(); }
    void link_changed() override { _hud.redraw(); }
    void api_changed() override { _hud.redraw(); }
    void web_signed_in(const net::Json& result) override { _hud_online.web_signed_in(result); }

    // Called after every resolved shot with its record and outcome (none when the engine refused to
    // finish it); the headless runner logs through it.
    std::function<void(const ShotRecord&, const std::optional<CarromEngine::ShotOutcome>&)> on_resolved;
    // Called when the settings and progress would be written.
    std::function<void()> on_save;

    // Match on the table.
    std::optional<MatchState> s;
    CarromEngine::BoardGeo geo = CarromEngine::CLUB4;
    int seat = 0;
    int rival = 1;
    bool flip = false;
    double sx = 500.0;
    std::map<int, double> sx_of;
    int told_turn = -1;
    std::int64_t shots_taken = 0;
    std::int64_t game_t0 = 0;
    std::int64_t game_pots = 0;
    std::int64_t game_fouls = 0;
    Score::GameTally tally;
    // Both seats are played by the computer (the headless match).
    bool autoplay = false;

    // Opponent and stakes.
    BotOpponent bot;
    std::optional<RankedGame> ranked;
    std::optional<GauntletRun> gauntlet;
    std::int64_t stake = 0;
    std::string stake_venue;
    int their_aids = 0;

    // Everything the settings file carries; the fields below are its records under the names the
    // rest of the game reads.
    Save::SaveData data;
    Save::RecentFile recent;
    std::vector<std::string> fresh;  // labels of what was earned, until a game-over card takes them

    // Settings.
    std::string& way = data.settings.way;
    std::string& level = data.settings.level;
    bool& muted = data.settings.muted;
    bool& haptics = data.settings.haptics;
    bool& animated = data.settings.animated;
    bool& pocket_fx = data.settings.pocket_fx;
    bool& dev_unlock = data.settings.dev_unlock;
    std::int64_t& taught_lip = data.settings.taught_lip;  // lip lessons given, at most 3
    double& adaptive_skill = data.settings.adaptive_skill;
    double& adaptive_rate = data.settings.adaptive_rate;

    // Kit and looks.
    std::string& striker_id = data.kit.striker_id;
    std::string& coins_id = data.kit.coins_id;
    std::string striker_now = "ivory";
    std::string& board_id = data.kit.board_id;
    std::string& venue_id = data.kit.venue_id;
    std::string play_board = "club";
    bool board_gild = false;  // the golden rim of the venue in play is owned
    std::string drop_look = "ripple";
    std::string rival_trail;  // the trail a live rival's loadout names; empty in every other game
    std::string& aura_id = data.kit.aura_id;
    CarromEngine::StrikerGear gear = CarromEngine::gear("ivory");
    // Coin kind ('w', 'b', 'q', 's') to the coin set and look that dress it.
    std::map<char, std::pair<std::string, char>> materials;
    std::string my_striker_mat = "ivory";
    std::string cpu_striker_mat = "ivory";
    std::string striker_mat = "ivory";

    // Progress.
    Pieces::ProgressCounters& progress = data.progress;
    PlayerRecord& record = data.record;

    // Screen.
    std::string screen_name = "home";
    std::string settings_from = "home";
    Point screen{1080.0, 2340.0};
    Point origin{20.0, 400.0};
    double k = 1.0;
    // Board units to screen points; the table's layout sets it with origin and k.
    table_view::BoardXform xf{{20.0f, 400.0f}, 1.0, false};
    std::vector<Layer> layers;
    bool opening_on = false;
    bool links_on = false;

    // Touch and aim.
    int touch = -1;
    std::string drag;
    bool aiming = false;
    double aim_x = 0.0;
    double aim_y = -1.0;
    double power = 0.0;
    double pull_l = 0.0;
    std::int64_t turn_start = 0;
    int clock_shown = -1;
    int last_tick = -1;
    std::int64_t away_since = -1;
    std::int64_t checked_at = 0;  // the last update check made on a resume
    std::int64_t input_at = 0;    // the last touch, drag, button or key
    bool precise_pull = false;    // a pull is in the precision stage of the aim filter
    double calm = 0.0;            // the backdrop: 0 the lively home look, 1 calm behind a match
    double striker_in = 1.0;
    std::optional<Point> _ret_from;

    // Shot playback.
    std::optional<CarromEngine::Sim> sim;
    ShotSound ear;  // the look-ahead heard ahead of the picture
    ShotRecord shot;
    double shot_t = 0.0;
    std::vector<CarromEngine::SimEvent> events;
    std::size_t ev_seen = 0;
    double settle = 0.0;
    std::map<int, Point> drop_v;
    std::map<int, double> _hang;
    std::map<int, int> _hang_hole;
    std::map<int, double> spinning;
    std::map<int, SinkingPiece> sinking;
    std::map<int, ReturningCoin> returning;
    std::map<int, double> appearing;
    std::int64_t clean = 0;
    std::map<int, PieceSprite> nodes;
    // A best-shot replay is playing; it shows the shot again without counting or flying anything.
    bool replaying = false;
    std::optional<Save::BestShot> best;  // the player's best shot of this match
    std::optional<MatchState> final_s;   // the match as it ended, while the replay plays on a copy

    // The end of the match: the card's summary and the reward reveals it queued.
    Save::OverSummary over_info;
    std::vector<Save::OverReveal> over_reveals;

    // The computer's turn.
    int cpu_task = -1;
    std::optional<CpuPlan> cpu_plan;
    double cpu_swing = 0.0;  // radians off the planned line when the aim starts
    std::string cpu_step;
    double cpu_t = 0.0;
    double cpu_phase_t = 0.0;
    double cpu_from = 500.0;
    CarromEngine::ShotDice cpu_rng{0};
    CarromEngine::ShotDice rng{0};  // every other draw: names, turn offsets, pitches

    // Steps of later start-up stages that ran, by name, in order; the tests read it.
    std::vector<std::string> startup_log;
    // The same for the steps of losing and regaining focus whose services land later.
    std::vector<std::string> lifecycle_log;

    // The app's lifecycle: focus lost or paused, and focus regained or resumed.
    void focus_lost();
    void focus_back();
    // No input for a while, nothing moving and no replay: idle animations stop.
    bool still() const;
    // Every touch, drag, mouse button or key, before anything handles it.
    void note_input() { input_at = _clock.ticks_ms(); }
    void _calm(double delta);
    // Applies a wanted frame-rate cap, lowered by the slow latches.
    void _cap(int fps) { _frame_rate.cap(fps, _display); }
    const FrameRate& frame_rate() const { return _frame_rate; }

    // What the HUD reads and asks of the game.
    HudViews hud_views{*this};
    ActionDispatch dispatch{*this};
    BackButton back_button{*this};
    HomeRoad home_road{*this};
    TableFades fades;

  private:
    friend class TableWiring;
    friend class HudViews;
    friend class ActionDispatch;
    friend class BackButton;
    friend class HomeRoad;

    void _build_layers();
    void _warm_shaders();
    void _load_files();
    void _save_settings();
    void _earn(std::string_view key, std::int64_t n);
    void _place_pieces();
    void _place(int id, Point at, const table_view::PlaceArgs& args = {});
    table_view::PieceFrame _piece_frame() const;
    void _advance_sim();
    void _hear(double delta);
    void _preview_sound(char kind, std::string_view id);
    void _match_frame(double delta);
    void _hang_at(int i, double delta);
    void _take_back_coins(const CarromEngine::ShotOutcome& res, int who);
    void _game_over();
    Save::GameOverInput _over_input() const;
    void _show_table_of(const MatchState& state);
    void _turn_clock();
    void _animate_returns(double delta);
    sound::ShotMaterials _timbre();
    Point _to_screen(Point board) const;
    Point _to_board(Point screen_point) const;
    bool _player_shot() const { return shot.who == seat; }

    const platform::Clock& _clock;
    platform::Scheduler& _scheduler;
    platform::WorkerPool& _pool;
    hud::Hud& _hud;
    hud_online::HudOnline& _hud_online;
    art::Fx& _fx;
    art::VenueLife& _venue_life;
    sound::Sfx& _sfx;
    net::Online& _online;
    net::Updates* _updates;
    platform::Vibrator* _vibrator;
    const platform::Environment* _env;
    platform::BuildFlags _flags;
    platform::CommandLine _command_line;
    platform::Locale _locale;
    CpuPlanner _planner;
    std::unique_ptr<MemoryFolder> _memory;  // only when no data folder was given
    const Save::Env* _files;
    Display* _display;
    FrameRate _frame_rate;
    FrameSound _frame_sound;
    Standing _standing{data, *_files};
    PiecePoses _poses{nodes};

  public:
    PrecisionLight precision;  // the precision stage's fade, spotlight and dimmer

  private:
    Mode _mode = Mode::AIM;
    platform::Job<std::optional<CpuPlan>> _cpu_job;
    platform::TaskScope _tasks;
    std::vector<std::array<double, 2>> _prev;  // every body's place one step back
    const CarromEngine::Sim* _prev_of = nullptr;
    std::int64_t _last_hit_buzz = -1000000;
    std::int64_t _last_drop_buzz = -1000000;
    bool _started = false;
    bool _sound_on = false;  // the sound player takes calls from its own start-up step on
    std::string _last_bot_name;
    std::int64_t _saves = 0;

  public:
    const Standing& standing() const { return _standing; }
    const PiecePoses& poses() const { return _poses; }
    std::int64_t saves() const { return _saves; }
    void set_mode(Mode m) { _mode = m; }
};

}  // namespace game
