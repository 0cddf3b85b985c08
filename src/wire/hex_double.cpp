/*
 * Writes doubles and hashes as fixed-width hex by taking four bits at a time, with f64 undoing hx
 * bit for bit.
 */
#include "wire/hex_double.h"

#include <cstring>

#include "platform/numeric/stable_hash.h"

namespace wire {

namespace {

constexpr char DIGITS[] = "0123456789abcdef";

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Fills from the right, lowest four bits first; 1.0 gives 3ff0000000000000.
std::string hx(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = DIGITS[bits & 0xF];
        bits >>= 4;
    }
    return text;
}

// Any bit pattern is accepted, so the result can be NaN or infinite.
std::optional<double> f64(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t bits = 0;
    for (char c : text) {
        int v = digit_value(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 4) | static_cast<std::uint64_t>(v);
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Coin order and exact bits both count: 0.0 and -0.0 compare equal as doubles but feed different
// text into the hash.
std::string board_hash(std::span<const HashCoin> coins) {
    platform::StableHash32 h;
    for (const HashCoin& coin : coins)
        h.text(std::to_string(coin.id)).text(coin.in ? "i" : "o").text(hx(coin.x)).text(hx(coin.y));
    std::uint32_t hash = h.value();
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = DIGITS[hash & 0xF];
        hash >>= 4;
    }
    return text;
}

}  // namespace wire
