// The text forms of a digest, the same over OpenSSL's SHA-256 and the page's own.
#include <string>

#include "platform/crypto/sha256.h"

namespace platform {

std::string to_hex(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        s.push_back(DIGITS[b >> 4]);
        s.push_back(DIGITS[b & 15]);
    }
    return s;
}

std::string sha256_hex(std::string_view text) {
    auto d = sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return to_hex(d);
}

}  // namespace platform
