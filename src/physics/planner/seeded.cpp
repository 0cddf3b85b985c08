/*
 * Produces a repeatable stream of numbers from 0 up to but not including 1, doing Mulberry32's
 * 32-bit arithmetic in 64-bit integers and wrapping after each step.
 */
#include "physics/planner/seeded.h"

namespace CarromEngine {

namespace {

constexpr std::int64_t LOW32 = 4294967295;
constexpr std::int64_t TWO31 = 2147483648;
constexpr std::int64_t TWO32 = 4294967296;
constexpr std::int64_t INCREMENT = 1831565813;  // 0x6D2B79F5

}  // namespace

std::int64_t _u32(std::int64_t v) {
    return v & LOW32;
}

std::int64_t _i32(std::int64_t v) {
    const std::int64_t u = _u32(v);
    return u >= TWO31 ? u - TWO32 : u;
}

std::int64_t _imul(std::int64_t a, std::int64_t b) {
    const std::int64_t ua = _u32(a);
    const std::int64_t ub = _u32(b);
    // Multiplying by 16-bit halves of ua keeps each product under 2^48; the upper one needs only
    // 16 bits, as the rest would shift past bit 31.
    const std::int64_t lo = (ua & 65535) * ub;
    const std::int64_t hi = ((ua >> 16) * ub) & 65535;
    return _i32(lo + (hi << 16));
}

double Mulberry32::operator()() {
    const std::int64_t a = _i32(_state + INCREMENT);
    _state = a;
    std::int64_t t = _imul(_i32(a ^ (_u32(a) >> 15)), _i32(1 | a));
    t = _i32(_i32(t + _imul(_i32(t ^ (_u32(t) >> 7)), _i32(61 | t))) ^ t);
    return static_cast<double>(_u32(t ^ (_u32(t) >> 14))) / 4294967296.0;
}

Mulberry32 seeded(std::int64_t n) {
    return Mulberry32(n);
}

}  // namespace CarromEngine
