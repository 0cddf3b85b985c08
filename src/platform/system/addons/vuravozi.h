#pragma once
// The native invitation-push plugin (VuRavozi). Its operations keep the plugin's own names. A desktop
// gets no pushes: its stand-in binds nothing, so the game offers no invitation alerts there.
#include <deque>
#include <string>
#include <vector>

namespace platform {

class VuRavozi {
  public:
    virtual ~VuRavozi() = default;
    // binding is the server address, "|" and the Player ID, or empty to unbind; the answer is the
    // binding in force, empty when none.
    virtual std::string inviteBind(const std::string& binding) = 0;
    // "accept:" or "decline:" and an invitation id, for a notification the player tapped; each tap
    // is told once; else empty.
    virtual std::string inviteAction() = 0;
    virtual bool inviteEnabled() = 0;
    virtual void inviteEnable(bool on) = 0;
    virtual std::string inviteToken() = 0;  // empty while there is none yet
};

class DesktopVuRavozi final : public VuRavozi {
  public:
    std::string inviteBind(const std::string&) override { return ""; }
    std::string inviteAction() override { return ""; }
    bool inviteEnabled() override { return false; }
    void inviteEnable(bool) override {}
    std::string inviteToken() override { return ""; }
};

// Tests: binds what it is given, reports queued taps once each, records its calls.
class FakeVuRavozi final : public VuRavozi {
  public:
    std::string inviteBind(const std::string& binding) override;
    std::string inviteAction() override;
    bool inviteEnabled() override { return enabled; }
    void inviteEnable(bool on) override;
    std::string inviteToken() override { return token; }

    void tap(std::string action) { _taps.push_back(std::move(action)); }

    std::string binding;
    bool enabled = true;
    std::string token = "push-token";
    std::vector<std::string> calls;

  private:
    std::deque<std::string> _taps;
};

}  // namespace platform
