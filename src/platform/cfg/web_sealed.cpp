// The page keeps no encrypted files: without OpenSSL there is no AES-GCM here, and a sealed file
// is refused rather than read or written in the clear.
#include "platform/cfg/sealed.h"

namespace cfg {

namespace {
constexpr const char* WHY = "encrypted files are not kept in the web build";
}

Sealed seal(std::string_view, std::string_view, std::uint32_t) {
    return {std::nullopt, WHY};
}

Sealed unseal(std::string_view, std::string_view) {
    return {std::nullopt, WHY};
}

}  // namespace cfg
