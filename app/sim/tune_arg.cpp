/*
 * Reads a tune by cutting one number at a time off the front of the text, and gives up on the
 * whole text at the first bad part; empty text yields an empty tune.
 */
#include "tune_arg.h"

#include <charconv>

namespace sim {

std::optional<Pieces::StrikerTune> parse_tune(std::string_view text) {
    Pieces::StrikerTune tune;
    while (!text.empty()) {
        auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        int n = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        // The size is tested before the push, so "1,2,3,4" fails at the 4.
        if (ec != std::errc() || end != part.data() + part.size() || tune.size() == 3) return std::nullopt;
        tune.push_back(n);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return tune;
}

}  // namespace sim
