/*
 * Carries out the taps that change the interface and moves the lobby between its pages. A name is
 * tried against exact names and prefixes from top to bottom, and the first branch that returns
 * settles it; some branches send the game an action of their own or call handle() again with
 * another name. A false result means that nobody here took the name. go_nav() does the page change
 * for several branches and starts the slide that the frame step then brings to rest.
 */
#include <cmath>

#include "hud/hud_frame.h"
#include "hud/screens.h"

namespace hud {

namespace {
// The caller must have checked the prefix: substr throws when the string is shorter than it.
std::string_view after(std::string_view s, std::string_view prefix) {
    return s.substr(prefix.size());
}
}  // namespace

// The names that only move the interface are settled here, in this order; "ui:" names go on to the
// online layer's router, and everything else is the game's.
bool HudFrame::handle(std::string_view name) {
    // The speed goes with the position, or a running fling would carry the new page away from its
    // top.
    auto page_reset = [this] {
        ui.page_scroll = 0;
        scroll_v = 0;
    };
    if (name == "ui:gate-offline") {
        gate = false;
        gate_off = true;
        redraw();
        return true;
    }
    // A tap on the tab already showing leaves the venue choice instead of changing page, so it
    // must be caught before the general nav branch.
    if (name == "nav:play" && ui.nav == "play" && ui.screen_name == "home" && std::abs(ui.swipe_x) < 1) {
        if (play_pick) {
            play_pick = false;
            venue_browse.clear();
        }
        redraw();
        return true;
    }
    if (name.starts_with("nav:")) {
        if (is_home_card(ui.screen_name) && ui.screen_name != "settings" && game) game->back(true);
        go_nav(after(name, "nav:"), true);
        return true;
    }
    // These two must come before the acctab: prefix below, which would store them as tab names.
    if (name == "acctab:pic" || name == "acctab:picclose") {
        pic_t = name == "acctab:pic" ? 0 : -1;
        redraw();
        return true;
    }
    if (name.starts_with("metab:")) {
        me_tab = std::string(after(name, "metab:"));
        page_reset();
        _cues.ui("ui_tab");
        redraw();
        return true;
    }
    if (name.starts_with("rscope:")) {
        rec_scope = std::string(after(name, "rscope:"));
        page_reset();
        redraw();
        return true;
    }
    if (name.starts_with("tipway:")) {
        emit("way:" + std::string(after(name, "tipway:")));
        go_nav("play", true);
        return true;
    }
    if (name.starts_with("acctab:")) {
        acc_tab = std::string(after(name, "acctab:"));
        redraw();
        return true;
    }
    if (name.starts_with("pingrp:")) {
        pins_grp = std::string(after(name, "pingrp:"));
        _cues.ui("ui_tab");
        redraw();
        return true;
    }
    if (name == "tab-pins") return handle("ui:pins");
    if (name.starts_with("pinline:")) {
        // Text that does not start with a number, or a number too large, throws and leaves no pin
        // card open.
        try {
            pin_card = std::stoi(std::string(after(name, "pinline:")));
        } catch (...) {
            pin_card = -1;
        }
        pin_t = 0;
        scroll_v = 0;
        _cues.ui("ui_tab");
        redraw();
        return true;
    }
    if (name == "ui:start-cheaper") {
        if (game) {
            game->set_screen_name("home");
            game->set_settings_from("home");
        }
        go_nav("play", true);
        open_screen("home");
        // Set last, because go_nav clears it when the tab changes.
        play_pick = true;
        redraw();
        return true;
    }
    if (name == "ui:grow") {
        grow_card = true;
        pin_t = 0;
        redraw();
        return true;
    }
    if (name == "ui:grow-close") {
        grow_card = false;
        redraw();
        return true;
    }
    if (name == "ui:pin-close") {
        pin_card = -1;
        redraw();
        return true;
    }
    // Taken without effect, so the tap goes no further.
    if (name == "ui:pin-in" || name == "trailhold") return true;
    if (name.starts_with("vplay:")) {
        preview_v.clear();
        go_nav("play", true);
        // No branch here knows this name, so it reaches the online layer, whose answer is
        // returned.
        return handle("ui:start");
    }
    if (name.starts_with("venue:to:")) return true;
    // Only scrolls to the top; the name still goes on to the router at the end.
    if (name.starts_with("tab:")) page_reset();
    if (name.starts_with("cfilter:")) {
        coll_filter = std::string(after(name, "cfilter:"));
        page_reset();
        redraw();
        return true;
    }
    if (name.starts_with("kit:")) {
        kit_kind = std::string(after(name, "kit:"));
        if (game) {
            game->set_settings_from("home");
            game->set_screen_name("kit");
        }
        open_screen("kit");
        return true;
    }
    if (name.starts_with("kituse:")) {
        const std::string id(after(name, "kituse:"));
        // The kind picks the letter of the action: a striker with id "x" sends "pick:s:x". Other
        // kinds send nothing, yet the tap counts as taken.
        const std::string_view pick = kit_kind == "striker" ? "s"
                                      : kit_kind == "coins" ? "c"
                                      : kit_kind == "aura"  ? "a"
                                                            : "";
        if (!pick.empty()) emit("pick:" + std::string(pick) + ":" + id);
        redraw();
        return true;
    }
    if (name == "kitmore") {
        if (kit_kind == "striker" || kit_kind == "coins" || kit_kind == "aura") {
            handle("ui:home");
            go_nav("collection", true);
            // Chosen after go_nav, so it has the last word over the tab that a fresh visit may
            // set.
            coll_tab = kit_kind == "striker" ? "strikers" : kit_kind == "coins" ? "coins" : "auras";
        } else {
            bazaar_kind = kit_kind;
            if (game) game->set_screen_name("bazaar");
            open_screen("bazaar");
        }
        return true;
    }
    if (name.starts_with("use:")) {
        emit("pick:" + std::string(after(name, "use:")));
        return handle("ui:home");
    }
    if (name.starts_with("scene:") || name.starts_with("info:")) {
        const bool scene = name.starts_with("scene:");
        (scene ? scene_id : info_key) = std::string(after(name, scene ? "scene:" : "info:"));
        if (game) {
            game->set_settings_from("home");
            game->set_screen_name(scene ? "scene" : "piece");
        }
        open_screen(scene ? "scene" : "piece");
        return true;
    }
    if (name == "ui:next") {
        return true;
    }
    // Without an online layer the answer is false.
    return _online && _online->handle(name);
}

void HudFrame::go_nav(std::string_view tab_v, bool fresh) {
    std::string tab(tab_v);
    // Older or shorter tab names lead to a section of the "me" page.
    if (tab == "record") {
        tab = "me";
        me_tab = "record";
    } else if (tab == "buddies" || tab == "online") {
        tab = "me";
        me_tab = "buddies";
    }
    int from = _tab_index(), to = -1;
    for (int i = 0; i < 4; ++i)
        if (TABS[i].first == tab) to = i;
    if (to >= 0 && to != from && ui.screen_name == "home") {
        // Shifts by one screen width however far apart the tabs are, to the side the new one lies
        // on: 720 on a screen 720 wide. Adding keeps a slide that is still running continuous.
        ui.swipe_x += (to > from ? 1 : -1) * ui.screen.x;
        // Holds the page being left, so it must be read before ui.nav changes below.
        side_nav = ui.nav;
    }
    if (!tune_id.empty()) {
        // Cleared before the game is told, so a nested call does not report the end twice.
        tune_id.clear();
        emit("tune:done");
    }
    if (tab == "collection" && fresh) {
        if (coll_tab == "venues") coll_tab = "strikers";
        preview_s.clear();
        preview_c.clear();
        preview_b.clear();
        preview_v.clear();
        preview_a.clear();
    }
    if ((tab == "me" || tab == "standings") && game) game->sync_soon(15000);
    // Choosing the current tab again keeps its scroll position.
    if (tab != ui.nav) {
        nav_t = 0;
        play_pick = false;
        venue_browse.clear();
        ui.page_scroll = 0;
        scroll_v = 0;
    }
    ui.nav = tab;
    redraw();
}

}  // namespace hud
