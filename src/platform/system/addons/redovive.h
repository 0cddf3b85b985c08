#pragma once
// The maker's native plugin of Android builds (ReDovive): the app's own updates from a store or as a
// package, the share sheet, the app's notification settings and the registration for support pushes.
// Its operations keep the plugin's own names. Its three signals are plain callbacks, one listener each.
// The desktop stand-in installs nothing, shares nothing and registers nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ReDovive {
  public:
    virtual ~ReDovive() = default;

    virtual int versionCode() = 0;  // above 0 it replaces the build code
    virtual bool metered() = 0;
    virtual bool quiet() = 0;  // an install needs no system prompt
    virtual bool canInstall() = 0;
    virtual void openInstallSettings() = 0;
    virtual bool installApk(const std::string& path) = 0;
    virtual void installOnLeave(const std::string& path) = 0;  // empty disarms
    virtual std::string installer() = 0;                       // "com.android.vending" for a store build
    virtual void playCheck() = 0;
    virtual void playStart() = 0;
    virtual void playComplete() = 0;
    // "wifi", "cellular", "ethernet" or "unknown"; nullopt where the plugin lacks the operation.
    virtual std::optional<std::string> downloadNetwork() = 0;
    virtual void supportSettings() = 0;
    virtual void prepareInvites(const std::string& app, const std::string& project, const std::string& sender,
                                const std::string& key, const std::string& extra, bool prompt) = 0;
    virtual std::string inviteRegistration() = 0;
    // False when no share sheet opened: the caller copies the text instead.
    virtual bool share(const std::string& text, const std::string& title) = 0;

    std::function<void()> resumed;
    std::function<void(const std::string& state, std::int64_t got, std::int64_t total)> play_state;
    std::function<void(const std::string& state, const std::string& reason)> install_state;
};

class DesktopReDovive final : public ReDovive {
  public:
    int versionCode() override { return 0; }
    bool metered() override { return false; }
    bool quiet() override { return false; }
    bool canInstall() override { return false; }
    void openInstallSettings() override {}
    bool installApk(const std::string&) override { return false; }
    void installOnLeave(const std::string&) override {}
    std::string installer() override { return ""; }
    void playCheck() override {}
    void playStart() override {}
    void playComplete() override {}
    std::optional<std::string> downloadNetwork() override { return std::nullopt; }
    void supportSettings() override {}
    void prepareInvites(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, bool) override {}
    std::string inviteRegistration() override { return ""; }
    bool share(const std::string&, const std::string&) override { return false; }
};

// Tests: answers from its fields; every call goes to calls as "name" or "name:arg|arg".
class FakeReDovive final : public ReDovive {
  public:
    int versionCode() override { return _log("versionCode"), version_code; }
    bool metered() override { return _log("metered"), metered_value; }
    bool quiet() override { return _log("quiet"), quiet_value; }
    bool canInstall() override { return _log("canInstall"), can_install; }
    void openInstallSettings() override { _log("openInstallSettings"); }
    bool installApk(const std::string& path) override { return _log("installApk:" + path), install_starts; }
    void installOnLeave(const std::string& path) override { _log("installOnLeave:" + path); }
    std::string installer() override { return _log("installer"), installer_id; }
    void playCheck() override { _log("playCheck"); }
    void playStart() override { _log("playStart"); }
    void playComplete() override { _log("playComplete"); }
    std::optional<std::string> downloadNetwork() override { return _log("downloadNetwork"), network; }
    void supportSettings() override { _log("supportSettings"); }
    void prepareInvites(const std::string& app, const std::string& project, const std::string& sender,
                        const std::string& key, const std::string& extra, bool prompt) override {
        _log("prepareInvites:" + app + "|" + project + "|" + sender + "|" + key + "|" + extra + "|" +
             (prompt ? "1" : "0"));
    }
    std::string inviteRegistration() override { return _log("inviteRegistration"), registration; }
    bool share(const std::string& text, const std::string& title) override {
        return _log("share:" + text + "|" + title), share_opens;
    }

    int version_code = 0;
    bool metered_value = false;
    bool quiet_value = true;
    bool can_install = true;
    bool install_starts = true;
    std::string installer_id;
    std::optional<std::string> network = "wifi";
    std::string registration;
    bool share_opens = true;
    std::vector<std::string> calls;

  private:
    void _log(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace platform
