#pragma once
// The sign-in return add-on (vm_auth_return): hands over the link by which a provider's page came back
// to the app, once. On the desktop the link is left as a small file in the cache folder (the way a
// phone's handler leaves it), read at most 2048 bytes long and deleted as it is taken.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class AuthReturn {
  public:
    virtual ~AuthReturn() = default;
    virtual std::optional<std::string> take() = 0;
};

class DesktopAuthReturn final : public AuthReturn {
  public:
    static constexpr const char* FILE_NAME = "dizuzezuzez-auth-return";
    static constexpr std::size_t MAX_BYTES = 2048;

    explicit DesktopAuthReturn(std::filesystem::path cache_folder) : _folder(std::move(cache_folder)) {}
    // nullopt without a file; a file that is too long is deleted unread.
    std::optional<std::string> take() override;

  private:
    std::filesystem::path _folder;
};

class FakeAuthReturn final : public AuthReturn {
  public:
    void deliver(std::string link) { _links.push_back(std::move(link)); }
    std::optional<std::string> take() override;

  private:
    std::deque<std::string> _links;
};

}  // namespace platform
