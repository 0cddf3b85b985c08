/*
 * Fills memory from OpenSSL's generator. The vector and hex forms both go through the span form,
 * so a failure there comes back as nullopt, not as partly filled bytes.
 */
#include "platform/crypto/random.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/crypto/sha256.h"

namespace platform {

bool random_bytes(std::span<std::uint8_t> out) {
    // RAND_bytes takes an int count; feed larger requests in pieces.
    while (!out.empty()) {
        // A request of INT_MAX + 10 bytes takes two rounds, the second for 10 bytes.
        std::size_t n = out.size() < static_cast<std::size_t>(INT_MAX) ? out.size() : INT_MAX;
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) return false;
        out = out.subspan(n);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> random_bytes(std::size_t count) {
    std::vector<std::uint8_t> v(count);
    if (!random_bytes(std::span<std::uint8_t>(v))) return std::nullopt;
    return v;
}

std::optional<std::string> random_hex(std::size_t count) {
    auto v = random_bytes(count);
    if (!v) return std::nullopt;
    return to_hex(*v);
}

}  // namespace platform
