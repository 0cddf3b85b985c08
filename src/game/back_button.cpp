#include "game/back_button.h"

#include <array>
#include <utility>

#include "game/game.h"

namespace game {

namespace {
// A key held down repeats; one press acts once.
constexpr std::int64_t BACK_REPEAT_MS = 250;

constexpr std::array<std::pair<std::string_view, std::string_view>, 35> BY_SCREEN = {{
    {"play", "pause"},
    {"pause", "resume"},
    {"settings", "done"},
    {"over", "home"},
    {"replay", "skip"},
    {"search", "search_cancel"},
    {"waiting", "ui:cancel-wait"},
    {"guide", "ui:home"},
    {"practice", "ui:home"},
    {"piece", "ui:home"},
    {"scene", "ui:home"},
    {"points", "ui:home"},
    {"ranks", "ui:home"},
    {"season", "ui:home"},
    {"bazaar", "ui:home"},
    {"friend", "ui:home"},
    {"start", "ui:home"},
    {"pins", "ui:home"},
    {"allstats", "ui:home"},
    {"kit", "ui:home"},
    {"daily", "ui:home"},
    {"howto", "ui:home"},
    {"club", "ui:home"},
    {"cup", "ui:home"},
    {"bzshow", "ui:bazaar-back"},
    {"giftmake", "ui:account"},
    {"gifthistory", "ui:giftmake"},
    {"giftused", "ui:giftused-back"},
    {"account", "ui:home"},
    {"confirm", "ui:account"},
    {"update", "ui:update-close"},
    {"player", "ui:player-close"},
    {"field", "ui:field-back"},
    {"merge", "ui:account"},
    // Another page goes to the play page; on the play page it closes the venue picker, if open.
    {"home", "nav:play"},
}};

// What back does on a screen: an action of the game's, a name the HUD handles ("ui:..." or
// "nav:..."), or nothing.
std::string_view back_on(std::string_view screen) {
    for (const auto& [name, does] : BY_SCREEN)
        if (name == screen) return does;
    return {};
}
}  // namespace

void BackButton::press(bool tap) {
    const std::int64_t now = _g._clock.ticks_ms();
    if (!tap && now - back_at < BACK_REPEAT_MS) return;
    back_at = now;
    hud::Hud& hud = _g._hud;
    if (hud.gate_up()) {
        hud.handle("ui:gate-offline");
        return;
    }
    // The HUD's own screen wins over the game's copy: a card the HUD opened by itself is on top.
    const std::string screen = hud.screen_name();
    const std::string_view does = back_on(screen);
    if (does.empty()) return;
    if (does.starts_with("ui:") || does.starts_with("nav:"))
        hud.handle(does);
    else
        _g._on_action(std::string(does));
}

}  // namespace game
