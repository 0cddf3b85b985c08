/*
 * Gives sign-in answers that need no provider code: the desktop refuses Facebook and passes pages
 * to the URL opener, while the fake records what it was asked and returns its preset fields.
 */
#include "platform/system/addons/sign_in.h"

namespace platform {

Task<ProviderSignIn> DesktopSignIn::facebook_sign_in(std::vector<std::string>) {
    co_return ProviderSignIn{"unavailable", ""};
}

std::string DesktopSignIn::open_page(std::string_view url, std::string_view, std::string_view) {
    // Scheme and cancel link are ignored here.
    return _opener.open(url) ? "tab" : "";
}

Task<ProviderSignIn> FakeSignIn::facebook_sign_in(std::vector<std::string> scopes) {
    scopes_asked.push_back(std::move(scopes));
    co_return facebook_answer;
}

std::string FakeSignIn::open_page(std::string_view url, std::string_view scheme,
                                  std::string_view cancel_link) {
    pages.push_back(std::string(url) + " " + std::string(scheme) + " " + std::string(cancel_link));
    return mode;
}

}  // namespace platform
