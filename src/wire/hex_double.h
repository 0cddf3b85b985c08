#pragma once
// Exact encodings of the table link: a real travels as the 64 bits of its IEEE double, so that a
// client and the server replay a shot from the very same numbers.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wire {

// 16 lower-case hex digits, high 32-bit word first.
std::string hx(double value);

// The double that `text` encodes; nullopt unless `text` is exactly 16 hex digits (either case).
std::optional<double> f64(std::string_view text);

struct HashCoin {
    int id = 0;
    bool in = false;  // off the board
    double x = 0.0;
    double y = 0.0;
};

// 8 lower-case hex digits of FNV-1a over each coin's "<id><i|o><hx x><hx y>", in the given order.
std::string board_hash(std::span<const HashCoin> coins);

}  // namespace wire
