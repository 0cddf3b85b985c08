#pragma once
// JSON where data crosses a file or the network: nlohmann's ordered_json (keys keep their order),
// parsed without exceptions escaping and within bounds, written with reals that read back exactly.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace json {

using Json = nlohmann::ordered_json;

struct Limits {
    std::size_t max_bytes = 16u << 20;
    int max_depth = 64;             // nested arrays and objects
    std::size_t max_keys = 4096;    // in any one object
};

struct Parsed {
    std::optional<Json> value;
    std::string error;  // empty on success

    bool ok() const { return value.has_value(); }
};

// The limits' depth and key checks alone, counted outside strings: "" when the text passes. For
// readers that parse with a different object type.
std::string shape_error(std::string_view text, const Limits& limits);

// Fails on malformed text, on input beyond the limits (size, depth, keys of one object) and on
// numbers out of the double range.
Parsed parse(std::string_view text, const Limits& limits = {});

// Compact (indent < 0) or indented text. Every real is written with the fewest digits that read back
// to the same double; non-finite reals become null; invalid UTF-8 in strings is replaced, not thrown.
std::string dump(const Json& value, int indent = -1);

}  // namespace json
