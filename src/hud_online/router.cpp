/*
 * Turns "ui:" action names into screen changes, flags for the screens to read, and web pages
 * opened through a callback. handle strips the prefix and _ui matches the rest; most moves to a
 * card then go through _card_from_home and _open, while returning home has its own path in _home.
 * The game pointer may be null and is tested before each use, whereas the frame is held by
 * reference and must outlive this object.
 */
#include "hud_online/online_screens.h"

namespace hud_online {

OnlineScreens::OnlineScreens(hud::HudFrame& hud, OpenUrl open_url)
    : _hud(hud), _open_url(std::move(open_url)) {
    // Hands the frame this object's address, through which painters such as the intro's portrait
    // reach avatar, so the object has to stay where it was built.
    _hud.set_online(this);
}

bool OnlineScreens::handle(std::string_view action) {
    if (!action.starts_with("ui:")) return false;
    _ui(action.substr(3));
    return true;
}

// Three tabs share the page "me"; any other tab is its own page. _home compares pages rather than
// tabs, so going from "record" to "buddies" within "me" is no page change.
std::string OnlineScreens::nav_id(std::string_view tab) {
    if (tab == "record" || tab == "buddies" || tab == "online") return "me";
    return std::string(tab);
}

// The game's copy of the name is set before the frame opens the screen, so the two agree by the
// time open_screen runs.
void OnlineScreens::_open(std::string_view name) {
    if (_hud.game) _hud.game->set_screen_name(name);
    _hud.open_screen(name);
}

void OnlineScreens::_home(std::string_view tab) {
    if (_hud.game) {
        _hud.game->set_screen_name("home");
        _hud.game->set_settings_from("home");
    }
    const std::string page = nav_id(tab);
    // Tested before go_nav is called, against the page as it stood. Scroll offset and speed are
    // cleared together, or the old page's motion would carry into the new one.
    if (page != _hud.ui.nav) {
        _hud.ui.page_scroll = 0;
        _hud.scroll_v = 0;
    }
    _hud.go_nav(tab, true);
    _hud.open_screen("home");
}

// Sets home as the settings origin before opening; callers that must keep the present origin use
// _open directly.
void OnlineScreens::_card_from_home(std::string_view name) {
    if (_hud.game) _hud.game->set_settings_from("home");
    _open(name);
}

// The router's cases for what the offline screens emit; the online screens add theirs as they land.
bool OnlineScreens::_ui(std::string_view rest) {
    const auto open_page = [this](const std::string& url, std::string_view what) {
        // The order matters: the address and the callback are tested before the call, because
        // calling an empty std::function throws. Each way of failing ends in the same toast, which
        // tells the player what to open.
        if (url.empty() || !_open_url || !_open_url(url))
            _hud.toast("Open " + std::string(what) + " in your browser");
    };
    if (rest == "home") {
        // Passing the current page back to _home leaves its scroll position alone, since the page
        // then matches.
        _home(_hud.ui.nav);
    } else if (rest == "start") {
        gaunt_open = false;
        _card_from_home("start");
    } else if (rest == "practice" || rest == "points" || rest == "guide" || rest == "ranks") {
        _card_from_home(rest);
    } else if (rest == "friend") {
        inbox_open = false;
        _card_from_home("friend");
    } else if (rest == "howto") {
        // Coming from settings, the origin already recorded is left as it is; from elsewhere it
        // becomes home.
        const bool from_settings = _hud.ui.screen_name == "settings";
        if (!from_settings && _hud.game) _hud.game->set_settings_from("home");
        _open("howto");
    } else if (rest == "settings") {
        _hud.emit("settings");
    } else if (rest == "gate-get") {
        // An update that installs in place is the update card's; otherwise the player is sent to
        // where the update is found.
        if (_hud.game && _hud.game->update_state().direct) {
            _hud.gate = false;
            _ui("update");
        } else {
            open_page(update_url, "the download page for the update");
        }
        _hud.redraw();
    } else if (rest == "leave-arm") {
        // Holds the time of arming, not a flag; without a game it stays 0.
        _hud.leave_armed = _hud.game ? _hud.game->now_ms() : 0;
        _hud.redraw();
    } else if (rest == "site") {
        open_page(site_url, "the maker's games page");
    } else if (rest == "privacy") {
        open_page(privacy_url, "the privacy page");
    } else if (rest == "rv-next" || rest == "rv-close") {
        _hud.reveal_next(rest == "rv-close");
    } else if (rest == "palette") {
        _hud.palette_open = !_hud.palette_open;
        _hud.redraw();
    } else if (rest == "gauntlet") {
        // The gauntlet is a flag rather than a screen of its own, so nothing is opened here: the
        // flag and the screen's clock are set by hand and a redraw shows the result.
        gaunt_open = true;
        _hud.ui.screen_t = 0;
        _hud.redraw();
    } else if (rest == "gauntlet-back") {
        gaunt_open = false;
        _hud.ui.screen_t = 9;
        _hud.redraw();
    } else if (rest == "inbox-prev" || rest == "inbox-next") {
        // Stepping back from page 0 stays on 0; only this lower end is held here.
        inbox_page = std::max(0, inbox_page + (rest == "inbox-next" ? 1 : -1));
        _hud.redraw();
    } else if (rest == "bazaar") {
        // Entering afresh drops the earlier pick, while "bazaar-back" clears only the confirmation
        // and so returns with the pick kept.
        bazaar_pick.clear();
        bazaar_confirm = false;
        _card_from_home("bazaar");
    } else if (rest == "bazaar-back") {
        bazaar_confirm = false;
        _open("bazaar");
    }
    return true;
}

bool OnlineScreens::draw_online_screen() {
    return false;
}

// Decided by the screen's name alone: these two count as animating for as long as they are open.
bool OnlineScreens::online_animating() const {
    return _hud.ui.screen_name == "search" || _hud.ui.screen_name == "waiting";
}

}  // namespace hud_online
