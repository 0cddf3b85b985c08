#pragma once
// The match state as JSON, every real as a HexDouble so that a board crosses the table link and
// comes back with the very same bits. Reading validates everything and never throws.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "physics/match_state.h"

namespace wire {

using Json = nlohmann::ordered_json;

// Bounds on text that arrives from outside, so that a hostile document cannot exhaust the stack or
// memory while it is parsed.
inline constexpr std::size_t MAX_JSON_BYTES = 1 << 20;
inline constexpr int MAX_JSON_DEPTH = 32;

Json match_state_json(const CarromEngine::MatchState& s);
Json table_json(const CarromEngine::PhysicsTable& t);

// A value read from outside, or why it was refused.
template <typename T>
struct Read {
    std::optional<T> value;
    std::string why;
    // Refused because the reader itself threw: a fault of the reader, not of the input.
    bool internal = false;

    explicit operator bool() const { return value.has_value(); }
};

// A match state from JSON: types, lengths and finiteness here, then every range and index that the
// engine relies on (check_state).
Read<CarromEngine::MatchState> read_match_state(const Json& j);
Read<CarromEngine::PhysicsTable> read_table(const Json& j);

// Parses text as JSON within MAX_JSON_BYTES and MAX_JSON_DEPTH.
Read<Json> parse_json(std::string_view text);

// parse_json, then read_match_state.
Read<CarromEngine::MatchState> parse_match_state(std::string_view text);

}  // namespace wire
