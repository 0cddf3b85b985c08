/*
 * Hands over each sign-in link once. The desktop class looks for one file in its folder and
 * deletes it before giving out the text; the fake pops links in the order delivered.
 */
#include "platform/system/addons/auth_return.h"

#include <fstream>
#include <iterator>

namespace platform {

std::optional<std::string> DesktopAuthReturn::take() {
    const auto path = _folder / FILE_NAME;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // On failure file_size() gives the largest uintmax_t, so the size test after the removal
    // covers that case too.
    auto size = std::filesystem::file_size(path, ec);
    std::string text;
    if (!ec && size <= MAX_BYTES) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Taken once: without the file gone the same link would be handled again at every look.
    if (!std::filesystem::remove(path, ec) || ec || size > MAX_BYTES) return std::nullopt;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

std::optional<std::string> FakeAuthReturn::take() {
    if (_links.empty()) return std::nullopt;
    std::string link = std::move(_links.front());
    _links.pop_front();
    return link;
}

}  // namespace platform
