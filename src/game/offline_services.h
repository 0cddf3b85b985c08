/*
 * Lets a Game run its full logic with nothing drawn, played or sent, by filling in the HUD,
 * effects, venue, sound and network interfaces. The little state kept is what the game may read
 * back: the open screen, the mute flag, the count of interface sounds and a blank account. Queries
 * answer so that nothing is waited for: no animation is running, the intro has no length and the
 * online service is not started. The two coroutines are defined in the matching source file and
 * finish without awaiting anything.
 */
#pragma once
// Stand-ins for the subsystems that draw, sound and go online, for a game that runs headless and
// offline: they take every call and do nothing with it.
#include "art/fx.h"
#include "art/venue_life.h"
#include "hud/hud.h"
#include "hud_online/hud_online.h"
#include "net/online.h"
#include "sound/sfx.h"

namespace game {

// Not final, unlike the other classes here, so it can be derived from to override a few calls and
// inherit the rest.
class QuietHud : public hud::Hud {
  public:
    // The host is not kept, so this HUD never calls back into the game.
    void set_game(hud::HudHost*) override {}
    // The handler is dropped, so no action ever comes from here; a headless run has to drive the
    // Game directly.
    void on_action(std::function<void(const std::string&)>) override {}
    // False reports the action as not taken by the HUD. The touch and wheel answers below work the
    // same way.
    bool handle(std::string_view) override { return false; }
    bool touch(hud::ScreenPoint, bool) override { return false; }
    void swipe(hud::ScreenPoint) override {}
    void cancel_touch() override {}
    bool wheel(double) override { return false; }
    void step(double) override {}
    // Copies the name, since the view may not outlive the call, and ignores the data that comes
    // with it.
    void open_screen(std::string_view name, const net::Json&) override { _screen = std::string(name); }
    std::string screen_name() const override { return _screen; }
    void set_screen_t(double) override {}
    void go_nav(std::string_view) override {}
    void redraw() override {}
    void toast(std::string_view) override {}
    void banner(std::string_view, std::string_view, std::string_view, double) override {}
    void quiet() override {}
    void float_points(hud::ScreenPoint, std::string_view, std::string_view, bool) override {}
    void fly(char, hud::ScreenPoint, int, double) override {}
    void reset_trays() override {}
    void sync_trays() override {}
    void start_intro() override {}
    // No intro is shown, so the turn clock may run at once.
    double intro_t() const override { return 0.0; }
    // Equal to intro_t, so the test in Game::_clock_ready, 0.0 >= 0.0, holds from the start. A
    // longer intro here would stop the clock for good, as intro_t never advances.
    double intro_len() const override { return 0.0; }
    bool animating() const override { return false; }
    bool tracking() const override { return false; }
    // Fixed, non-empty rectangles for code that asks where the cards are. They do not follow
    // layout, which does nothing here.
    hud::ScreenRect card_l() const override { return {20.0, 100.0, 316.0, 288.0}; }
    hud::ScreenRect card_r() const override { return {744.0, 100.0, 316.0, 288.0}; }
    void set_play_layout(const hud::PlayLayout&) override {}
    void layout(hud::ScreenPoint, double, hud::ScreenRect, hud::ScreenRect, hud::ScreenRect,
                double) override {}
    void art_changed() override {}
    bool gate_up() override { return false; }
    void too_old(std::string_view) override {}
    void reveal(const hud::RewardReveal&) override {}
    void reveal_next(bool) override {}
    void aid_paid(std::int64_t) override {}

  private:
    // Reads "home" until the first open_screen.
    std::string _screen = "home";
};

class QuietHudOnline final : public hud_online::HudOnline {
  public:
    // Claims actions that begin with "ui:" and drops them. Others return false, so "ui:close" is
    // taken and "play" is not.
    bool handle(std::string_view action) override { return action.starts_with("ui:"); }
    void invite_in(const net::InviteCard&) override {}
    void web_signed_in(const net::Json&) override {}
    void react(bool, int) override {}
    // Hands the text back unchanged, as an owned copy that does not depend on the caller's view.
    std::string inv_word(std::string_view text) const override { return std::string(text); }
};

class QuietFx final : public art::Fx {
  public:
    void clear() override {}
    void step(double) override {}
    // Nothing is ever started by ring, glint or drop, so there is never an effect to wait for.
    bool active() const override { return false; }
    void ring(art::ScreenPoint, art::Rgba, double, double, double, double) override {}
    void glint(art::ScreenPoint, art::Rgba, double, double) override {}
    void drop(std::string_view, art::ScreenPoint, double) override {}
};

class QuietVenueLife final : public art::VenueLife {
  public:
    void setup(int, CarromEngine::Point, art::ScreenRect) override {}
    void step(double) override {}
    void set_visible(bool) override {}
    void set_opacity(double) override {}
};

// Silent, but still keeps the mute flag and counts interface sounds, because both can be read
// back.
class QuietSfx final : public sound::Sfx {
  public:
    // Only changes what muted() reports; the count below goes on either way.
    void set_muted(bool muted) override { _muted = muted; }
    bool muted() const override { return _muted; }
    void play(std::string_view, double, double, int, std::string_view, double) override {}
    // Counts the request although nothing is heard, so code comparing ui_count before and after a
    // call still sees that a sound was asked for. count_ui adds to the same total.
    void ui(std::string_view, double) override { ++_ui_count; }
    void ui_screen(std::string_view) override {}
    void hush_ui(int) override {}
    std::int64_t ui_count() const override { return _ui_count; }
    void count_ui() override { ++_ui_count; }
    void air(double) override {}
    void time_up() override {}
    void drone(double) override {}
    void victory(bool) override {}
    bool victory_on() const override { return false; }
    void scan(bool) override {}
    void rest(bool) override {}
    void new_shot(const std::vector<CarromEngine::Point>&, double, const sound::ShotMaterials&) override {}
    void contact(const CarromEngine::SimEvent&, double) override {}
    void net(double, int, int, double) override {}
    double lead() override { return 0.0; }
    double horizon(double) override { return 0.0; }
    void prepare(const std::vector<sound::SoundMaterial>&) override {}
    void prepare_recipes(const std::vector<sound::RingRecipe>&) override {}
    void slide_mats(std::string_view, std::string_view) override {}
    void slide_pieces(double, double) override {}
    void slider(double) override {}
    void step(double) override {}

  private:
    bool _muted = false;
    std::int64_t _ui_count = 0;
};

class OfflineApi final : public net::Api {
  public:
    std::string base() const override { return {}; }
    // A default-constructed record that nothing here fills in. The reference is valid as long as
    // this object lives.
    const net::AccountRecord& account() const override { return _account; }
    std::string outdated() const override { return {}; }
    // Ignores its arguments and replies with the reason "offline", so callers take their failure
    // path.
    platform::Task<net::ApiReply> call_api(std::string, net::Json, double) override;

  private:
    net::AccountRecord _account;
};

// The online service of a build without a server: it never starts.
class OfflineOnline final : public net::Online {
  public:
    void set_observer(net::OnlineObserver*) override {}
    platform::Task<bool> start() override;
    // Always false, which keeps the Game from claiming a session in focus_back and from reading
    // the account in _pick_bot.
    bool started() const override { return false; }
    bool available() const override { return false; }
    bool connected() const override { return false; }
    // Usable even though the service never starts, since focus_back may ask it for the base
    // address when checking for updates.
    net::Api& api() override { return _api; }
    std::int64_t server_now() const override { return 0; }
    void claim() override {}
    std::string blocked_by() const override { return {}; }

  private:
    // Owned by value, so references from api() end with this object.
    OfflineApi _api;
};

}  // namespace game
