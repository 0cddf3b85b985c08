#pragma once
// The text form of a configuration:
//
//   [game]
//   muted = false
//   owned = {"count": 3, "venue:kl": "2026-01-02"}
//   skill = 0.65
//   #end 81 b0457826
//
// A section header in square brackets, then one `key = literal` line per key, sections and keys in
// name order. Literals: null, true,
// false, whole numbers (64-bit), reals (always with a point or an exponent, shortest exact digits),
// double-quoted text with JSON escapes, [arrays] and {"dictionaries"}. Names that are not plain
// words are written quoted. Lines starting with '#' or ';' are comments.
//
// The last line gives the byte length and the CRC-32 of everything before it, so a file cut short
// or with damaged bytes fails to read instead of loading with keys missing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cfg/config.h"

namespace cfg {

inline constexpr std::size_t MAX_TEXT_BYTES = 8u << 20;
inline constexpr int MAX_DEPTH = 32;  // nested arrays and dictionaries within one value

struct Parsed {
    std::optional<Config> config;
    std::string error;  // empty on success

    bool ok() const { return config.has_value(); }
};

struct ParseOptions {
    bool require_trailer = true;  // false reads a body without its closing line
};

std::string to_text(const Config& config);
// Any error fails the whole read; nothing partial comes back.
Parsed parse(std::string_view text, const ParseOptions& options = {});

// One literal, as written after `key =`. A non-finite real, which no literal holds, is written null.
std::string literal(const Value& value);
// The value of one literal; nullopt with `error` set when it is malformed.
std::optional<Value> parse_literal(std::string_view text, std::string* error = nullptr);

}  // namespace cfg
