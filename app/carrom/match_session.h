#pragma once
// One offline match against the computer on the drawn table: the game, its HUD, the stand-ins for the
// subsystems that are not there yet, and the table wiring, all on the clock they are handed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/asset_pictures.h"
#include "art/fx_layer.h"
#include "art/venue_life_layer.h"
#include "game/game.h"
#include "game/offline_services.h"
#include "game/table_wiring.h"
#include "game_save/env.h"
#include "hud/hud_frame.h"
#include "hud_online/online_screens.h"
#include "platform/loop/scheduler.h"
#include "platform/system/app_facts.h"
#include "platform/work/worker_pool.h"

namespace app {

struct SessionSetup {
    std::optional<std::string> way, level;  // absent: the game's settings
    std::optional<std::uint64_t> seed;
    std::vector<std::string> args;  // the program's command line
    std::string data_dir;           // the user data folder; empty: one in memory (headless runs)
    std::string assets_dir;         // the optional pictures; empty: none, every painter's fallback shows
    game::Display* display = nullptr;
    game::WiringSetup table;
    text::FontCollection* fonts = nullptr;  // the HUD's; none: it writes nothing
    sound::Sfx* sfx = nullptr;  // absent: a quiet stand-in
    // Runs at the start of every frame with its length (a recording renders its audio up to it).
    std::function<void(double delta)> before_frame;
};

// Whether a way and level the user named exist and the data folder can be made; empty when so,
// else why not.
std::string session_problem(const SessionSetup& setup);

class MatchSession {
  public:
    MatchSession(const platform::Clock& clock, render::Scene& scene, const SessionSetup& setup);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    // Starts the game and deals the first match.
    void start();
    // One frame of delta seconds: the scheduler's due tasks, the game and the table.
    void frame(double delta);
    // A touch, wheel or back event from the window.
    void route(const window::InputEvent& e);
    // The app goes away (the touch is cancelled, the time noted) and comes back.
    void focus_lost();
    void focus_back();

    game::Game& game() { return _game; }
    game::TableWiring& table() { return *_table; }
    hud::HudFrame& hud() { return _hud; }
    const platform::Scheduler& scheduler() const { return _scheduler; }
    // The app's own quit ("close the game"); the window loop ends once it is asked.
    platform::DesktopAppControl& app_control() { return _app; }

  private:
    std::optional<std::string> _way, _level;
    std::optional<Save::Env> _folder;
    platform::DesktopAppControl _app;
    platform::Scheduler _scheduler;
    platform::WorkerPool _pool{1};
    game::QuietSfx _quiet;
    std::function<void(double)> _before_frame;
    hud::HudFrame _hud;
    hud_online::OnlineScreens _hud_online{_hud};
    art::AssetPictures _pictures;
    art::FxLayer _fx;
    art::VenueLifeLayer _venue_life;
    game::OfflineOnline _online;
    game::Game _game;
    std::unique_ptr<game::TableWiring> _table;
};

}  // namespace app
