#pragma once
// Helpers shared by the subcommands: one JSON object per line, every real both as its exact
// HexDouble and as %.17g text for people, and the parsing of command-line words.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "physics/match_state.h"
#include "wire/match_state_json.h"

namespace sim {

// %.17g of v.
std::string g17(double v);

// {"hx": HexDouble, "g": %.17g text}.
wire::Json real_json(double v);

// A coin with its reals in both forms.
wire::Json coin_json(const CarromEngine::BoardCoin& c);

void print_line(std::ostream& out, const wire::Json& j);

// A whole number from a command-line word; nullopt unless the whole word is one within lo..hi.
std::optional<long long> parse_int(std::string_view word, long long lo, long long hi);

// A real from a command-line word; nullopt unless the whole word is one. Non-finite values parse,
// so that the engine's own checks can be shown refusing them.
std::optional<double> parse_real(std::string_view word);

// "X,Y" as two reals.
std::optional<CarromEngine::Point> parse_point(std::string_view word);

}  // namespace sim
