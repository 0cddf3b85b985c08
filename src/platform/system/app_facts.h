#pragma once
// What the app says about itself (the about block and the update gate's footer read it), the one
// control a desktop app has over its own process, and the check an update page's address must pass
// before it reaches the browser.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AppFacts {
    std::string name;
    std::string version;  // "major.minor.patch"
    int code = 0;         // the build code the server compares against its lowest accepted build
};

// This build's facts, fixed when it is compiled.
const AppFacts& app_facts();

class AppControl {
  public:
    virtual ~AppControl() = default;
    // Whether this platform lets an app end itself (phones and browsers do not).
    virtual bool can_quit() const = 0;
    // Asks the main loop to end after the current frame; nothing where it cannot quit.
    virtual void quit() = 0;
};

// The desktop's: the window loop reads the request once a frame.
class DesktopAppControl final : public AppControl {
  public:
    bool can_quit() const override { return true; }
    void quit() override { _asked = true; }
    bool quit_asked() const { return _asked; }

  private:
    bool _asked = false;
};

// Tests: counts the requests.
class RecordingAppControl final : public AppControl {
  public:
    explicit RecordingAppControl(bool quits = true) : _quits(quits) {}
    bool can_quit() const override { return _quits; }
    void quit() override {
        if (_quits) ++quits;
    }
    int quits = 0;

  private:
    bool _quits;
};

// The server names the update page itself, so a hostile or broken reply could send the player
// anywhere: only https on the configured server's host or one of the store hosts is let through.
bool update_page_ok(std::string_view page, std::string_view server_base,
                    const std::vector<std::string>& store_hosts);

// The host of an http or https address, lower case and without port or credentials; empty when it
// has none.
std::string url_host(std::string_view url);

}  // namespace platform
