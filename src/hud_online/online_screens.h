#pragma once
// The online layer of the HUD: the router of "ui:" names, the painters the match screens borrow
// (avatar, computer mark, foot button, ornament), and the few fields the frame and the cards read.
// The online and social screens themselves extend it as they land.
#include <functional>
#include <string>
#include <string_view>

#include "hud/hud_frame.h"
#include "hud/online_layer.h"
#include "hud_online/hud_online.h"

namespace hud_online {

class OnlineScreens final : public HudOnline, public hud::OnlineLayer {
  public:
    // Opens a web address in the system's browser; false when it could not.
    using OpenUrl = std::function<bool(const std::string&)>;

    explicit OnlineScreens(hud::HudFrame& hud, OpenUrl open_url = {});

    // HudOnline, as the game calls it.
    bool handle(std::string_view action) override;
    void invite_in(const net::InviteCard&) override { _hud.redraw(); }
    void web_signed_in(const net::Json&) override {}
    void react(bool, int) override {}
    std::string inv_word(std::string_view text) const override { return std::string(text); }

    // OnlineLayer, as the frame calls it.
    bool draw_online_screen() override;
    void draw_invite() override {}
    void online_step(double) override {}
    bool online_animating() const override;
    void reel_restart() override {}
    void found_clear() override {}
    void avatar(render::Vec2 c, float r, const hud::SeatIdentity& who) override;
    void chip_mark(render::Vec2 c, float r) override;
    void foot_button(render::Rect2 r, std::string_view name, std::string_view icon, float alpha) override;
    void ornament(float y) override;

    // Opens a screen, the game's copy too.
    void _open(std::string_view name);
    // The lobby on a page.
    void _home(std::string_view tab);
    static std::string nav_id(std::string_view tab);

    bool gaunt_open = false;
    bool inbox_open = false;
    int inbox_page = 0;
    std::string bazaar_pick;
    bool bazaar_confirm = false;

    // The maker's games page, the game's privacy page and where updates are found; empty until the
    // app's facts give them.
    std::string site_url, privacy_url, update_url;

  private:
    bool _ui(std::string_view rest);
    void _card_from_home(std::string_view name);

    hud::HudFrame& _hud;
    OpenUrl _open_url;
};

}  // namespace hud_online
