#pragma once
// Recording stand-ins for what the game drives, and a rig that builds a game on a manual clock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace game::testing {

// One log shared by every stand-in, so that a test can check the order of calls across them.
using CallLog = std::vector<std::string>;

struct Banner {
    std::string title;
    std::string sub;
    std::string tone;
    double hold = 0.0;
};

struct Float {
    std::string text;
    std::string label;
    bool good = false;
};

class RecordingHud final : public hud::Hud {
  public:
    explicit RecordingHud(CallLog& log) : _log(&log) {}
    void set_game(hud::HudHost* g) override {
        game = g;
        _log->push_back("hud.set_game");
    }
    void on_action(std::function<void(const std::string&)> fn) override {
        // Kept so that a test can call `action` itself and so play the part of the HUD reporting a
        // press.
        action = std::move(fn);
        _log->push_back("hud.on_action");
    }
    bool handle(std::string_view name) override {
        handled.emplace_back(name);
        // The name is recorded but reported as not handled, so a test sees what the game does when
        // the HUD leaves an action alone.
        return false;
    }
    bool touch(hud::ScreenPoint, bool) override { return false; }
    void swipe(hud::ScreenPoint) override {}
    void cancel_touch() override {}
    bool wheel(double) override { return false; }
    void step(double) override { ++steps; }
    void open_screen(std::string_view name, const net::Json& info) override {
        screens.emplace_back(name);
        last_info = info;
        _log->push_back("hud.open_screen:" + std::string(name));
    }
    // The last screen opened, or "home" before the first. Nothing is popped: opening "play" and
    // then "home" leaves both in the list and answers "home".
    std::string screen_name() const override { return screens.empty() ? "home" : screens.back(); }
    void set_screen_t(double seconds) override { screen_t = seconds; }
    void go_nav(std::string_view tab) override { navs.emplace_back(tab); }
    void redraw() override { ++redraws; }
    void toast(std::string_view text) override { toasts.emplace_back(text); }
    void banner(std::string_view title, std::string_view sub, std::string_view tone, double hold) override {
        // The arguments are views that may end with the call, so the text is copied into strings
        // before it is kept.
        banners.push_back({std::string(title), std::string(sub), std::string(tone), hold});
    }
    void quiet() override {}
    void float_points(hud::ScreenPoint, std::string_view text, std::string_view label, bool good) override {
        floats.push_back({std::string(text), std::string(label), good});
    }
    void fly(char kind, hud::ScreenPoint, int team, double) override { flies.emplace_back(kind, team); }
    void reset_trays() override { ++trays_reset; }
    void sync_trays() override { ++trays_synced; }
    void start_intro() override { ++intros; }
    // The intro does not run by itself: its time and length stay at what the test sets, and
    // start_intro() only counts.
    double intro_t() const override { return intro_elapsed; }
    double intro_len() const override { return intro_length; }
    bool animating() const override { return is_animating; }
    bool tracking() const override { return is_tracking; }
    // Fixed rectangles that ignore layout() and set_play_layout(), so positions worked out from
    // the cards are the same in each test.
    hud::ScreenRect card_l() const override { return {20.0, 100.0, 316.0, 288.0}; }
    hud::ScreenRect card_r() const override { return {744.0, 100.0, 316.0, 288.0}; }
    void set_play_layout(const hud::PlayLayout& lay) override { play_lay = lay; }
    void layout(hud::ScreenPoint, double, hud::ScreenRect, hud::ScreenRect, hud::ScreenRect,
                double) override {}
    void art_changed() override { ++art_changes; }
    bool gate_up() override { return gate; }
    void too_old(std::string_view path) override {
        // Raises the gate that gate_up() reports. No call lowers it again; a test that needs it
        // down clears the field.
        gate = true;
        too_old_paths.emplace_back(path);
    }
    void reveal(const hud::RewardReveal& r) override { reveals.push_back(r); }
    void reveal_next(bool all) override { reveal_nexts.push_back(all); }
    void aid_paid(std::int64_t cost) override { aids_paid.push_back(cost); }

    hud::HudHost* game = nullptr;
    std::vector<std::string> handled;
    hud::PlayLayout play_lay;
    std::vector<std::string> navs;
    std::vector<std::string> too_old_paths;
    std::vector<hud::RewardReveal> reveals;
    std::vector<bool> reveal_nexts;
    std::vector<std::int64_t> aids_paid;
    double screen_t = 0.0;
    int steps = 0;
    int art_changes = 0;
    bool gate = false;
    net::Json last_info;
    bool is_tracking = false;
    std::function<void(const std::string&)> action;
    std::vector<std::string> screens;
    std::vector<std::string> toasts;
    std::vector<Banner> banners;
    std::vector<Float> floats;
    std::vector<std::pair<char, int>> flies;
    int redraws = 0;
    int trays_reset = 0;
    int trays_synced = 0;
    int intros = 0;
    double intro_elapsed = 0.0;
    double intro_length = 0.0;
    bool is_animating = false;

  private:
    CallLog* _log;
};

class RecordingHudOnline final : public hud_online::HudOnline {
  public:
    // Only names that begin with "ui:" are reported as handled; "home", for example, gets false.
    bool handle(std::string_view action) override { return action.starts_with("ui:"); }
    void invite_in(const net::InviteCard& invite) override { invites.push_back(invite.id); }
    void web_signed_in(const net::Json&) override {}
    void react(bool mine, int i) override { reactions.emplace_back(mine, i); }
    // Gives the text back unchanged, so a test can compare it with what it put in.
    std::string inv_word(std::string_view text) const override { return std::string(text); }

    std::vector<std::string> invites;
    std::vector<std::pair<bool, int>> reactions;
};

class RecordingFx final : public art::Fx {
  public:
    explicit RecordingFx(CallLog& log) : _log(&log) {}
    void clear() override {
        ++clears;
        _log->push_back("fx.clear");
    }
    void step(double) override { ++steps; }
    // Never active, even after ring() or drop(). A test in which running effects matter passes a
    // real layer through RigOptions::fx.
    bool active() const override { return false; }
    void ring(art::ScreenPoint, art::Rgba colour, double, double, double, double) override {
        // Only the colour is kept; the place, sizes and times are dropped.
        rings.push_back(colour);
    }
    void glint(art::ScreenPoint, art::Rgba, double, double) override { ++glints; }
    void drop(std::string_view look, art::ScreenPoint, double) override { drops.emplace_back(look); }

    int clears = 0;
    int steps = 0;
    std::vector<art::Rgba> rings;
    int glints = 0;
    std::vector<std::string> drops;

  private:
    CallLog* _log;
};

class RecordingVenueLife final : public art::VenueLife {
  public:
    explicit RecordingVenueLife(CallLog& log) : _log(&log) {}
    void setup(int scene, CarromEngine::Point screen, art::ScreenRect board) override {
        setups.push_back({scene, screen, board});
    }
    void step(double) override { ++steps; }
    void set_visible(bool v) override {
        visible = v;
        _log->push_back("venue_life.set_visible");
    }
    void set_opacity(double o) override { opacity = o; }

    struct Setup {
        int scene;
        CarromEngine::Point screen;
        art::ScreenRect board;
    };
    std::vector<Setup> setups;
    bool visible = false;
    int steps = 0;
    double opacity = 1.0;

  private:
    CallLog* _log;
};

// One record serves both play() and ui(). For a ui() sound only the kind and pitch carry
// information; the other fields stay neutral.
struct Played {
    std::string kind;
    double db = 0.0;
    double pitch = 1.0;
    int gap_ms = 0;
    std::string bus;
    double at = 0.0;
};

struct Contact {
    CarromEngine::SimEvent event;
    double at = 0.0;
};

struct Net {
    double speed = 0.0;
    int body = 0;
    int pocket = -1;
    double at = 0.0;
};

// Keeps every call; lead and horizon answer what the test sets.
class RecordingSfx final : public sound::Sfx {
  public:
    explicit RecordingSfx(CallLog& log) : _log(&log) {}
    void set_muted(bool m) override {
        is_muted = m;
        _log->push_back("sfx.set_muted");
    }
    bool muted() const override { return is_muted; }
    void play(std::string_view kind, double db, double pitch, int gap_ms, std::string_view bus,
              double at) override {
        played.push_back({std::string(kind), db, pitch, gap_ms, std::string(bus), at});
    }
    void ui(std::string_view kind, double pitch) override {
        // The counter and the list can differ, because count_ui() raises the counter without
        // adding a sound: two ui() calls and one count_ui() give ui_count() 3 and two entries in
        // ui_played.
        ++uis;
        ui_played.push_back({std::string(kind), 0.0, pitch, 0, {}, 0.0});
    }
    void ui_screen(std::string_view kind) override { screens.emplace_back(kind); }
    void hush_ui(int ms) override { hushes.push_back(ms); }
    std::int64_t ui_count() const override { return uis; }
    void count_ui() override { ++uis; }
    void air(double speed) override { airs.push_back(speed); }
    void time_up() override { ++time_ups; }
    void drone(double level) override { drone_level = level; }
    void victory(bool on) override {
        // Only changes are recorded, so the comparison must come before the assignment. Calls of
        // true, true, false leave {true, false}, and a first false leaves nothing.
        if (on != victory_is_on) victory_calls.push_back(on);
        victory_is_on = on;
    }
    bool victory_on() const override { return victory_is_on; }
    void scan(bool on) override { scanning = on; }
    void rest(bool on) override { resting = on; }
    void new_shot(const std::vector<CarromEngine::Point>& p, double r,
                  const sound::ShotMaterials& m) override {
        // Counts the shot and replaces the pockets and materials of the one before. Contacts and
        // net hits are not cleared, so they add up over several shots.
        ++shots;
        pockets = p;
        pocket_r = r;
        materials = m;
    }
    void contact(const CarromEngine::SimEvent& e, double at) override {
        contacts.push_back({e, at});
        // The same contact is also kept as a bare kind and time, which is easier to compare in a
        // list than the whole event.
        heard.emplace_back(e.e, at);
    }
    void net(double speed, int body, int pocket, double at) override {
        nets.push_back({speed, body, pocket, at});
    }
    double lead() override { return lead_s; }
    // The argument is ignored: the answer is the test's value whatever is asked.
    double horizon(double) override { return horizon_s; }
    void prepare(const std::vector<sound::SoundMaterial>& m) override {
        // Replaces the earlier list, so only the last prepared set can be read; the log still
        // shows each call.
        prepared = m;
        _log->push_back("sfx.prepare");
    }
    void prepare_recipes(const std::vector<sound::RingRecipe>& r) override { recipes = r; }
    void slide_mats(std::string_view striker, std::string_view coin) override {
        slide_striker = striker;
        slide_coin = coin;
    }
    void slide_pieces(double striker, double coins) override { slides.emplace_back(striker, coins); }
    void slider(double level) override { sliders.push_back(level); }
    void step(double) override { ++steps; }

    bool is_muted = false;
    std::vector<Played> played;
    std::vector<Played> ui_played;
    std::vector<std::string> screens;
    std::vector<int> hushes;
    std::int64_t uis = 0;
    std::vector<double> airs;
    int time_ups = 0;
    double drone_level = 0.0;
    bool victory_is_on = false;
    std::vector<bool> victory_calls;
    bool scanning = false;
    bool resting = false;
    int shots = 0;
    std::vector<CarromEngine::Point> pockets;
    double pocket_r = 0.0;
    sound::ShotMaterials materials;
    std::vector<Contact> contacts;
    std::vector<std::pair<CarromEngine::SimEvent::Kind, double>> heard;
    std::vector<Net> nets;
    double lead_s = 0.0;
    double horizon_s = 0.0;
    std::vector<sound::SoundMaterial> prepared;
    std::vector<sound::RingRecipe> recipes;
    std::string slide_striker, slide_coin;
    std::vector<std::pair<double, double>> slides;
    std::vector<double> sliders;
    int steps = 0;

    int count(std::string_view kind) const {
        int n = 0;
        // The comparison binds tighter than +=, so each exact match adds one and anything else
        // adds zero.
        for (const auto& p : played) n += p.kind == kind;
        return n;
    }
    // Counts one kind among the sounds that went through ui(); unlike ui_count() it does not
    // include count_ui().
    int ui_count_of(std::string_view kind) const {
        int n = 0;
        for (const auto& p : ui_played) n += p.kind == kind;
        return n;
    }

  private:
    CallLog* _log;
};

class FakeApi final : public net::Api {
  public:
    std::string base() const override { return server; }
    // Returns a reference to the field, so a change a test makes to `me` is seen wherever the
    // reference is read afterwards.
    const net::AccountRecord& account() const override { return me; }
    std::string outdated() const override { return {}; }
    platform::Task<net::ApiReply> call_api(std::string, net::Json, double) override {
        net::ApiReply reply;
        // The reply is the same for any request: the reason is "offline", and no network is
        // touched.
        reply.why = "offline";
        co_return reply;
    }

    std::string server;
    net::AccountRecord me;
};

class FakeOnline final : public net::Online {
  public:
    explicit FakeOnline(CallLog& log) : _log(&log) {}
    void set_observer(net::OnlineObserver* o) override {
        observer = o;
        // A null observer detaches and is stored but not logged, so an entry in the log means an
        // observer was attached.
        if (o) _log->push_back("online.set_observer");
    }
    platform::Task<bool> start() override {
        // Counts attempts, not successes: the number goes up and the call is logged even when
        // server_up is false and the result is false.
        ++starts;
        _log->push_back("online.start");
        co_return server_up;
    }
    // Needs both a start and a server that is up now. After a failed start this is false, yet it
    // turns true if the test then sets server_up, without a second start.
    bool started() const override { return server_up && starts > 0; }
    bool available() const override { return server_up; }
    // Stays false even with the server up, so the game can find the service available but never
    // connected.
    bool connected() const override { return false; }
    net::Api& api() override { return fake_api; }
    std::int64_t server_now() const override { return 0; }
    void claim() override { ++claims; }
    std::string blocked_by() const override { return blocked; }

    net::OnlineObserver* observer = nullptr;
    bool server_up = false;
    int starts = 0;
    int claims = 0;
    std::string blocked;
    FakeApi fake_api;

  private:
    CallLog* _log;
};

class RecordingUpdates final : public net::Updates {
  public:
    explicit RecordingUpdates(CallLog& log) : _log(&log) {}
    void set_safe(std::function<bool()> fn) override {
        // This and the callbacks below are stored for the test to call, in place of a real
        // updater. Only this one is logged.
        safe = std::move(fn);
        _log->push_back("updates.set_safe");
    }
    void set_calm(std::function<bool()> fn) override { calm = std::move(fn); }
    void on_changed(std::function<void()> fn) override { changed = std::move(fn); }
    void on_content_applied(std::function<void()> fn) override { applied = std::move(fn); }
    void check(const std::string& server) override { checks.push_back(server); }

    std::function<bool()> safe;
    std::function<bool()> calm;
    std::function<void()> changed;
    std::function<void()> applied;
    std::vector<std::string> checks;

  private:
    CallLog* _log;
};

// What a test may change before the game is built. The three pointers at the end are not owned, so
// what they point to must outlive the rig; tests declare it before the rig.
struct RigOptions {
    platform::BuildFlags flags{};
    std::vector<std::string> args{"--script"};
    platform::Locale locale{};
    CpuPlanner planner = engine_plan;
    bool with_updates = true;
    // A fixed seed, so that whatever the game draws from it repeats from run to run.
    std::uint64_t seed = 11;
    const Save::Env* save_env = nullptr;
    Display* display = nullptr;
    art::Fx* fx = nullptr;  // in place of the recording one
};

// A game with every service recorded, on a manual clock.
struct Rig {
    explicit Rig(RigOptions o = {})
        : hud(log), fx(log), venue_life(log), sfx(log), online(log), updates(log), scheduler(clock), pool(1) {
        // The services refer to members of this rig, which are all built by now, since the member
        // initialisers run before this body.
        GameServices services(clock, scheduler, pool, hud, hud_online, o.fx ? *o.fx : fx, venue_life, sfx,
                              online);
        services.updates = o.with_updates ? &updates : nullptr;
        services.vibrator = &vibrator;
        services.env = &env;
        // Worked out from the other two flags, overriding what a test put in: web or mobile makes
        // it false, neither makes it true.
        o.flags.desktop = !o.flags.web && !o.flags.mobile;
        services.flags = o.flags;
        services.command_line = platform::CommandLine(o.args);
        services.locale = o.locale;
        services.planner = o.planner;
        services.seed = o.seed;
        services.save_env = o.save_env;
        services.display = o.display;
        game = std::make_unique<Game>(std::move(services));
    }
    // The game goes first, while the services it refers to still exist, and this holds even if the
    // members are reordered.
    ~Rig() { game.reset(); }

    Game& g() { return *game; }

    // Frames of dt seconds, the clock kept in step, until `until` holds or the time runs out.
    bool run(double seconds, double dt = 1.0 / 60.0, const std::function<bool()>& until = {}) {
        double t = 0.0;
        // Time is spent in whole frames, so a length that is not a multiple of dt is rounded up:
        // 0.01 s at 1/60 still runs one frame, and zero seconds runs none.
        while (t < seconds) {
            // Tested before the frame, so a condition that already holds returns without moving
            // the clock.
            if (until && until()) return true;
            if (wait_for_plans) game->wait_for_plan();
            t += dt;
            _elapsed_ms += dt * 1000.0;
            // The clock takes whole milliseconds, so it is moved to the truncated total and not by
            // a truncated step. At 60 frames a second the total goes 16.67, 33.33 and the clock
            // moves 16, then 17. Adding 16 each time would lose about 40 ms a second.
            clock.advance(static_cast<std::int64_t>(_elapsed_ms) - clock.ticks_ms());
            // The clock has already moved, so the scheduler and the game see the same new time in
            // this frame.
            scheduler.run_frame([&] { game->frame(dt); });
        }
        // Asked once more, because the last frame may have made the condition true. Without a
        // condition the run counts as a success.
        return until ? until() : true;
    }

    // The worker runs in real time and the manual clock does not, so the clock must never run ahead
    // of a worker: before every frame the rig waits until the computer's planning job has been
    // handed back, as the headless match does. To the game the planner then always answers within
    // the frame it was asked in. A test that holds its planner back, to watch the computer wait for
    // it, turns this off and waits for the job itself (`Game::wait_for_plan`).
    bool wait_for_plans = true;
    CallLog log;
    RecordingHud hud;
    RecordingHudOnline hud_online;
    RecordingFx fx;
    RecordingVenueLife venue_life;
    RecordingSfx sfx;
    FakeOnline online;
    RecordingUpdates updates;
    platform::RecordingVibrator vibrator;
    platform::FakeEnvironment env;
    platform::ManualClock clock;
    platform::Scheduler scheduler;
    platform::WorkerPool pool;
    std::unique_ptr<Game> game;

  private:
    // Lives in the rig and not in run(), so the fraction of a millisecond left by one run carries
    // into the next.
    double _elapsed_ms = 0.0;
};

}  // namespace game::testing
