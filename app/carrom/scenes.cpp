/*
 * Drives a match session into a named state by stepping its frames on a manual clock and calling
 * the same screens and input the game uses. Everything goes through advance, which moves the clock
 * and the session together. play_scene first dresses the table, then lets the intro run out before
 * it branches on the name. Each branch opens a screen, starts a shot or sends touches, gives it
 * time, and then reads the state back to decide its result.
 */
#include "carrom/scenes.h"

#include <cmath>
#include <optional>

#include "content/score/looks.h"

namespace app {

// The small subtraction keeps rounding in the division from adding a frame: 0.05 s at 1/60 s is 3
// frames even if the quotient lands just above 3. Zero secs runs no frame.
void advance(MatchSession& session, platform::ManualClock& clock, double secs, double dt) {
    const int frames = static_cast<int>(std::ceil(secs / dt - 1e-9));
    // The running time keeps its fraction while the clock takes whole milliseconds, so frames of
    // 16.67 ms move it by 16 or 17 and the error does not build up within a call. The fraction is
    // dropped between calls: a call of one 1/60 s frame moves the clock by 16 ms.
    double at_ms = static_cast<double>(clock.ticks_ms());
    for (int i = 0; i < frames; ++i) {
        if (session.game().cpu_waits_for_plan()) session.game().wait_for_plan();
        at_ms += dt * 1000.0;
        clock.advance(static_cast<std::int64_t>(std::floor(at_ms)) - clock.ticks_ms());
        session.frame(dt);
    }
}

// Only delivers the event; the caller runs the frame that follows. The clock moves before routing,
// so the event is handled at its new time.
void mouse(MatchSession& session, platform::ManualClock& clock, window::InputEvent::Kind kind,
           render::Vec2 at, double ms) {
    clock.advance(static_cast<std::int64_t>(ms));
    window::InputEvent e;
    e.kind = kind;
    e.pos = at;
    session.route(e);
}

render::Vec2 striker_on_screen(MatchSession& session) {
    const CarromEngine::Point st = session.table().input().striker_xy();
    return session.game().xf.bp(st.x, st.y);
}

// The start itself is left out, since the press already lands there. With 16 steps the last point
// is 48 left of and 192 below it.
std::vector<render::Vec2> pull_path(render::Vec2 from, int steps) {
    std::vector<render::Vec2> path;
    for (int i = 1; i <= steps; ++i) path.push_back({from.x - 3.0f * i, from.y + 12.0f * i});
    return path;
}

namespace {
// A full-power shot from the player's baseline that sends a coin down within a second.
std::optional<table_view::ShotInput> quick_pot(const game::Game& g) {
    constexpr double PI = 3.14159265358979323846;
    // The search starts with straight shots from the middle, then widens the angle by 2 degrees to
    // each side before trying another baseline position. The first hit wins, so the same board
    // gives the same shot.
    for (double x : {500.0, 420.0, 580.0, 340.0, 660.0})
        for (int deg = 0; deg <= 60; deg += 2)
            for (int sign : {1, -1}) {
                const double a = sign * deg * PI / 180.0;
                // Angle 0 aims along negative y, up the board; a positive angle turns towards
                // larger x.
                const CarromEngine::Point aim{std::sin(a), -std::cos(a)};
                CarromEngine::ShotOptions opts;
                opts.force = g.gear.force;
                auto sim = CarromEngine::begin_shot(*g.s, x, aim, 1.0, opts);
                if (!sim) continue;
                // One second of simulated time, expressed as a count of engine steps.
                sim->advance(static_cast<std::int64_t>(1.0 / CarromEngine::DT));
                for (int i = 0; i < sim->size(); ++i)
                    if (sim->gone[i] && sim->ids[i] != CarromEngine::STRIKER_ID)
                        return table_view::ShotInput{x, aim, 1.0, false};
            }
    return std::nullopt;
}
}  // namespace

namespace {
// The intro's length plus a little, so the table is the player's to aim at.
constexpr double AFTER_INTRO_S = 2.0;
// How long a card gets to come in before the scene is checked, 48 frames at the default rate.
constexpr double CARD_IN_S = 0.8;

// Opens a screen the way the game's dispatcher does, its own copy too.
void open(MatchSession& session, const std::string& name, const net::Json& info = net::Json::object()) {
    session.game().screen_name = name;
    session.hud().open_screen(name, info);
}

// The result is filled in by hand, with no match played to its end, and must be set before the
// card is shown.
bool over_card(MatchSession& session, platform::ManualClock& clock) {
    game::Game& g = session.game();
    g.over_info.won = true;
    g.over_info.line = "You beat " + g.their_name() + " 9 to 4";
    g.over_info.stats = "14 shots  ·  3 min  ·  9 coins";
    g._show_over();
    advance(session, clock, CARD_IN_S);
    return session.hud().screen_name() == "over";
}
}  // namespace

bool play_scene(MatchSession& session, platform::ManualClock& clock, const std::string& name) {
    game::Game& g = session.game();
    // The player of a set table wears the free plain ring, so that the turn ring shows, and the bubbles
    // trail, whose wake lasts long enough to show behind a break's striker.
    g.aura_id = "ring";
    // The trail is recorded both as a bought counter and in the kit's own list of looks.
    g.progress.set(Bazaar::bought_key("bubbles"), 1);
    g.data.kit.looks_bought["trail"] = "bubbles";
    if (name == "pause-staked") {
        g.stake = 5000;
        g.stake_venue = g.venue_id;
    }
    if (name == "intro") {
        advance(session, clock, 1.1);
        // Reaching this state means the intro is still running after 1.1 s, so it is checked
        // before the longer wait below.
        return session.hud().intro_t() < session.hud().intro_len();
    }
    advance(session, clock, AFTER_INTRO_S);
    // The remaining scenes start from the player's turn, so none is attempted if the game has not
    // got there.
    if (!g.your_aim()) return false;
    if (name == "rack") return true;
    if (name == "pause" || name == "pause-staked" || name == "settings") {
        open(session, "pause");
        if (name == "settings") {
            advance(session, clock, CARD_IN_S);
            g.settings_from = "pause";
            open(session, "settings");
        }
        advance(session, clock, CARD_IN_S);
        // The staked variant shows the same screen, so the name is cut at the dash: "pause-staked"
        // is compared as "pause", while "settings" has no dash and stays whole.
        return session.hud().screen_name() == name.substr(0, name.find('-'));
    }
    if (name == "home" || name == "over" || name == "reveal") {
        if (name == "home") {
            // The lobby itself, not the how-to card a new player's first visit home brings.
            g.record.howto_seen = true;
            g._on_action("home");
            advance(session, clock, CARD_IN_S);
            return session.hud().screen_name() == "home";
        }
        if (name == "reveal") {
            hud::RewardReveal rank;
            rank.kind = "rank";
            rank.r = 6;
            rank.season = 3;
            rank.peak = true;
            // The reveal is handed over before the game-over card opens, then gets 3.4 s more once
            // that card is up.
            session.hud().reveal(rank);
        }
        if (!over_card(session, clock)) return false;
        if (name == "reveal") advance(session, clock, 3.4);
        return name == "over" || session.hud().reveal_showing();
    }
    if (name == "break" || name == "replay") {
        const auto pot = quick_pot(g);
        if (!pot) return false;
        session.table().start_shot(*pot);
        // Steps single frames, 120 at the most, and stops at the first one with a coin sinking, so
        // the picture catches it on its way down.
        for (int i = 0; i < 120 && g.sinking.empty(); ++i) advance(session, clock, 1.0 / 60.0);
        advance(session, clock, 0.05);
        if (name == "break") return !g.sinking.empty();
        // Gives the shot time to finish; the replay needs a best shot on record.
        advance(session, clock, 3.0);
        if (!g.best) return false;
        g._start_replay();
        advance(session, clock, CARD_IN_S);
        return session.hud().screen_name() == "replay";
    }
    if (name == "aim") {
        const render::Vec2 c = striker_on_screen(session);
        // The touch is pressed and moved but not lifted, so the session is still aiming when the
        // scene is handed back.
        mouse(session, clock, window::InputEvent::TOUCH_DOWN, c);
        for (render::Vec2 p : pull_path(c)) {
            mouse(session, clock, window::InputEvent::TOUCH_MOVE, p);
            session.frame(0.016);
        }
        advance(session, clock, 0.3);
        return session.table().input().aim.aiming;
    }
    return false;
}

}  // namespace app
