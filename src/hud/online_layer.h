#pragma once
// What the frame needs of the online layer that sits above it: the router of "ui:" names, the
// online screens' dispatch and step, and the painters the match screens borrow from it.
#include <string>
#include <string_view>

#include "hud/hud_host.h"
#include "platform/render/geometry.h"

namespace hud {

class OnlineLayer {
  public:
    virtual ~OnlineLayer() = default;
    // Takes every name that begins "ui:"; false for any other.
    virtual bool handle(std::string_view name) = 0;
    // Draws the open screen's card when the online layer owns that screen; false otherwise.
    virtual bool draw_online_screen() = 0;
    virtual void draw_invite() = 0;
    virtual void online_step(double delta) = 0;
    virtual bool online_animating() const = 0;
    // The matchmaking reel: opening "search" restarts it; leaving it forgets the found opponent.
    virtual void reel_restart() = 0;
    virtual void found_clear() = 0;

    virtual void avatar(render::Vec2 c, float r, const SeatIdentity& who) = 0;
    virtual void chip_mark(render::Vec2 c, float r) = 0;
    virtual void foot_button(render::Rect2 r, std::string_view name, std::string_view icon, float alpha) = 0;
    virtual void ornament(float y) = 0;
};

}  // namespace hud
