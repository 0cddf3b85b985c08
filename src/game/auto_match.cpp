/*
 * Plays one match by driving a real Game frame by frame, with quiet services in place of screen
 * and sound. The options are checked first, then the services are built, the game is started and
 * the loop advances clock and scheduler together until the match ends or a limit is reached. Shot
 * lines are written from a callback during the frames, the result and counters after the loop.
 * Planner timings go only into the returned struct, so the text holds no wall time.
 */
#include "game/auto_match.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "game/game.h"
#include "game/offline_services.h"
#include "game_save/env.h"
#include "wire/hex_double.h"

namespace game {

namespace {

// Gives "[3,7]" for two ids and "[]" for none.
std::string ids(const std::vector<int>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(list[i]);
    }
    return out + "]";
}

// Covers only id, pocketed flag and position of the coins, so a difference in score or turn does
// not show in the hash.
std::string board_hash(const CarromEngine::MatchState& s) {
    std::vector<wire::HashCoin> coins;
    coins.reserve(s.coins.size());
    for (const auto& c : s.coins) coins.push_back({c.id, c.in, c.x, c.y});
    return wire::board_hash(coins);
}

// A whole match may not take longer than this on its own clock: a stuck loop ends as unfinished.
constexpr double CLOCK_LIMIT_S = 6.0 * 3600.0;

}  // namespace

std::string counters_line(const Pieces::ProgressCounters& p) {
    std::string line = "counters";
    for (const char* key : {"games", "wins", "cg", "pocketed", "queens", "centres", "points"})
        line += std::string(" ") + key + " " + std::to_string(p.get(key));
    return line;
}

// Returns the first problem found, or an empty string when the options can play.
std::string auto_match_problem(const AutoMatchOptions& o) {
    if (!way_row(o.way)) return "unknown way '" + o.way + "'";
    if (!level_row(o.level)) return "unknown level '" + o.level + "'";
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(o.dt >= MIN_DT && o.dt <= 1.0)) return "dt must be from 0.0001 to 1 seconds";
    if (o.max_shots <= 0) return "max shots must be above 0";
    return {};
}

AutoMatchResult auto_match(const AutoMatchOptions& o, std::ostream& out) {
    AutoMatchResult result;
    if (const std::string problem = auto_match_problem(o); !problem.empty()) {
        out << "error " << problem << "\n";
        return result;
    }
    // These locals are declared before the Game that uses them, so they are destroyed after it.
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);
    platform::WorkerPool pool(1);
    QuietHud hud;
    QuietHudOnline hud_online;
    QuietFx fx;
    QuietVenueLife venue_life;
    QuietSfx sfx;
    OfflineOnline online;
    // Atomic because the planner can run on the pool's worker thread while this thread goes on.
    std::atomic<std::int64_t> planner_ns{0};
    std::atomic<std::int64_t> plans{0};
    // Wraps the chosen planner to time and count its calls; an empty one falls back to
    // engine_plan.
    CpuPlanner timed = [&, inner = o.planner ? o.planner : CpuPlanner(engine_plan)](
                           const CarromEngine::MatchState& copy, std::uint32_t seed, int effort, double skill,
                           double force) {
        const auto t0 = std::chrono::steady_clock::now();
        std::optional<CpuPlan> plan = inner(copy, seed, effort, skill, force);
        planner_ns +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0)
                .count();
        ++plans;
        return plan;
    };
    GameServices services{clock, scheduler, pool, hud, hud_online, fx, venue_life, sfx, online};
    services.flags.dev = platform::build_flags().dev;
    // Declared outside the block because the services keep a pointer to its content for the whole
    // match.
    std::optional<Save::Env> folder;
    if (!o.data_dir.empty()) {
        SafeCfg::Context& files = SafeCfg::Context::system();
        if (!files.fs().make_dirs(o.data_dir).ok()) {
            out << "error cannot make the data folder '" << o.data_dir << "'\n";
            return result;
        }
        folder.emplace(Save::system_env(o.data_dir, files));
        services.save_env = &*folder;
    }
    services.flags.desktop = true;
    services.command_line = platform::CommandLine(std::vector<std::string>{"--script"});
    services.planner = timed;
    services.seed = o.seed;
    Game g(std::move(services));
    g.autoplay = true;
    g.way = o.way;
    g.level = o.level;
    // Set before the start so that the first shot is reported. A shot without an outcome is
    // written as refused and still counts towards max_shots.
    g.on_resolved = [&](const ShotRecord& shot, const std::optional<CarromEngine::ShotOutcome>& res) {
        ++result.shots;
        out << "shot " << shot.n << " seat " << shot.who << " x " << wire::hx(shot.x) << " aim "
            << wire::hx(shot.aim.x) << " " << wire::hx(shot.aim.y) << " power " << wire::hx(shot.power);
        if (res) {
            out << " own " << ids(res->own) << " opp " << ids(res->opp) << " queen " << res->queen << " foul "
                << res->foul << " again " << res->again << " won " << res->won << " notes [";
            for (std::size_t i = 0; i < res->notes.size(); ++i) out << (i ? "," : "") << res->notes[i];
            out << "]";
        } else {
            out << " refused";
        }
        out << " hash " << board_hash(*g.s) << "\n";
    };
    g.start();
    g._pick_bot();
    g._start_game();
    double elapsed_ms = 0.0;
    while (g.mode() != Mode::OVER && result.shots < o.max_shots && elapsed_ms < CLOCK_LIMIT_S * 1000.0) {
        // Waiting here, before time moves, keeps the planner's real speed from changing how many
        // frames a turn takes.
        if (g.cpu_waits_for_plan()) g.wait_for_plan();
        elapsed_ms += o.dt * 1000.0;
        // The clock counts whole milliseconds, so it is moved to the floor of the exact sum and no
        // fraction is lost. With a dt of 0.0125 it reads 12, 25, 37, in steps of 12, 13 and 12.
        clock.advance(static_cast<std::int64_t>(std::floor(elapsed_ms)) - clock.ticks_ms());
        scheduler.run_frame([&] { g.frame(o.dt); });
        ++result.frames;
    }
    // A plan may still be running when a limit ends the loop; it must finish before the totals are
    // read.
    g._cpu_wait();
    result.finished = g.mode() == Mode::OVER;
    result.winner = g.s ? g.s->winner : -1;
    result.seconds = elapsed_ms / 1000.0;
    result.planner_ms = static_cast<double>(planner_ns.load()) / 1e6;
    result.plans = plans.load();
    out << "result " << (result.finished ? "over" : "unfinished") << " winner " << result.winner << " shots "
        << result.shots << " way " << g.play_way() << " level " << o.level << " seed " << o.seed;
    if (g.s)
        out << " sunk " << g.s->sunk[0].size() << " " << g.s->sunk[1].size() << " hash " << board_hash(*g.s);
    out << "\n" << counters_line(g.progress) << "\n";
    return result;
}

}  // namespace game
