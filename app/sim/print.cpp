/*
 * Formats engine values as JSON for the subcommands and parses their numeric arguments. The
 * parsers return an empty optional instead of a message, which leaves the wording of errors to
 * each command.
 */
#include "print.h"

#include <charconv>
#include <cstdio>

#include "wire/hex_double.h"

namespace sim {

std::string g17(double v) {
    // The longest finite result has 24 characters, such as -2.2250738585072014e-308, so 40 leaves
    // room for the closing null.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

wire::Json real_json(double v) {
    return wire::Json{{"hx", wire::hx(v)}, {"g", g17(v)}};
}

wire::Json coin_json(const CarromEngine::BoardCoin& c) {
    // The char is wrapped in a string because JSON would otherwise show it as a number.
    return wire::Json{
        {"id", c.id}, {"k", std::string(1, c.k)}, {"x", real_json(c.x)}, {"y", real_json(c.y)}, {"in", c.in}};
}

void print_line(std::ostream& out, const wire::Json& j) {
    out << j.dump() << "\n";
}

std::optional<long long> parse_int(std::string_view word, long long lo, long long hi) {
    long long v = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // Comparing ptr with end refuses trailing text: "12x" parses as 12 but stops early.
    if (ec != std::errc() || ptr != end || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> parse_real(std::string_view word) {
    double v = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (word.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return v;
}

std::optional<CarromEngine::Point> parse_point(std::string_view word) {
    // Splits at the first comma, so "1,2,3" fails: its second part, "2,3", is not a number.
    const auto comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = parse_real(word.substr(0, comma));
    auto y = parse_real(word.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return CarromEngine::Point{*x, *y};
}

}  // namespace sim
