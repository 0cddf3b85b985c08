#pragma once
// The sign-in add-on (vm_signin): a provider's own sign-in (Facebook, where the device has it) and
// showing a provider's sign-in page. The desktop opens the page in the system browser.
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/task.h"
#include "platform/system/url_opener.h"

namespace platform {

struct ProviderSignIn {
    std::string status;  // "ok", "cancel", or another word when it failed
    std::string token;   // with "ok"
};

class SignIn {
  public:
    virtual ~SignIn() = default;
    virtual bool facebook_ready() = 0;
    virtual Task<ProviderSignIn> facebook_sign_in(std::vector<std::string> scopes) = 0;
    // Shows the page; the answer is the mode it was shown in ("tab": a browser outside the app), empty
    // when it could not be shown. scheme and cancel_link say how the page returns to the app.
    virtual std::string open_page(std::string_view url, std::string_view scheme,
                                  std::string_view cancel_link) = 0;
};

class DesktopSignIn final : public SignIn {
  public:
    explicit DesktopSignIn(UrlOpener& opener) : _opener(opener) {}
    bool facebook_ready() override { return false; }
    Task<ProviderSignIn> facebook_sign_in(std::vector<std::string> scopes) override;
    std::string open_page(std::string_view url, std::string_view scheme,
                          std::string_view cancel_link) override;

  private:
    UrlOpener& _opener;
};

class FakeSignIn final : public SignIn {
  public:
    bool facebook_ready() override { return facebook_ready_value; }
    Task<ProviderSignIn> facebook_sign_in(std::vector<std::string> scopes) override;
    std::string open_page(std::string_view url, std::string_view scheme,
                          std::string_view cancel_link) override;

    bool facebook_ready_value = false;
    ProviderSignIn facebook_answer{"cancel", ""};
    std::string mode = "tab";
    std::vector<std::vector<std::string>> scopes_asked;
    std::vector<std::string> pages;  // url, scheme and cancel link joined by " "
};

}  // namespace platform
