#pragma once
// The online layer of the HUD as the game calls it: the router of "ui:" actions, incoming invitations,
// web sign-in results and reactions.
#include <string>
#include <string_view>

#include "net/online.h"

namespace hud_online {

class HudOnline {
  public:
    virtual ~HudOnline() = default;
    // Takes every name that begins "ui:" and gives true for it.
    virtual bool handle(std::string_view action) = 0;
    virtual void invite_in(const net::InviteCard& invite) = 0;
    virtual void web_signed_in(const net::Json& result) = 0;
    virtual void react(bool mine, int reaction) = 0;
    // The text in the invitation words of the device's language.
    virtual std::string inv_word(std::string_view text) const = 0;
};

}  // namespace hud_online
