#pragma once
// Opening a web page, a mail form or one of the app's own links in the system's handler. Only the
// schemes http, https and mailto and the app's own may be opened; the address goes to the handler as
// one argument of its argument list, never through a shell, so no character in it can run a command.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view APP_SCHEME = "dizuzezuzez";

enum class UrlVerdict { ok, empty, too_long, bad_character, no_scheme, scheme_not_allowed, no_host };

const char* describe(UrlVerdict verdict);

// Whitespace and control characters are refused; http and https need a host.
UrlVerdict check_url(std::string_view url,
                     const std::vector<std::string>& app_schemes = {std::string(APP_SCHEME)});

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // True when the address passed the check and its handler was started.
    virtual bool open(std::string_view url) = 0;
};

// The desktop's handler: xdg-open, started with posix_spawnp and reaped later without waiting.
class SpawnUrlOpener final : public UrlOpener {
  public:
    explicit SpawnUrlOpener(std::string program = "xdg-open",
                            std::vector<std::string> app_schemes = {std::string(APP_SCHEME)});
    ~SpawnUrlOpener() override;
    bool open(std::string_view url) override;

  private:
    void _reap();
    std::string _program;
    std::vector<std::string> _schemes;
    std::vector<pid_t> _children;
};

// Tests: keeps every address it was asked to open that passed the check.
class RecordingUrlOpener final : public UrlOpener {
  public:
    explicit RecordingUrlOpener(std::vector<std::string> app_schemes = {std::string(APP_SCHEME)})
        : _schemes(std::move(app_schemes)) {}
    bool open(std::string_view url) override;
    std::vector<std::string> opened;
    std::vector<std::string> refused;

  private:
    std::vector<std::string> _schemes;
};

}  // namespace platform
