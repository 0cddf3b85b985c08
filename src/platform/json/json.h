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
    int max_depth = 64;  // nested arrays and objects
};

struct Parsed {
    std::optional<Json> value;
    std::string error;  // empty on success

    bool ok() const { return value.has_value(); }
};

// Fails on malformed text, on input beyond the limits and on numbers out of the double range.
Parsed parse(std::string_view text, const Limits& limits = {});

// Compact (indent < 0) or indented text. Every real is written with the fewest digits that read back
// to the same double; non-finite reals become null; invalid UTF-8 in strings is replaced, not thrown.
std::string dump(const Json& value, int indent = -1);

}  // namespace json
