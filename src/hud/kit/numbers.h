#pragma once
// How every figure of the game is written: compact (1.5K, 12.3K, 2.5M) and in full (1,234,567).
#include <cstdint>
#include <string>

namespace hud {

std::string num(std::int64_t n);
inline std::string short_num(std::int64_t n) {
    return num(n);
}
std::string num_full(std::int64_t n);

}  // namespace hud
