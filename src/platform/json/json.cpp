#include "platform/json/json.h"

#include <vector>

namespace json {

// Deep values are torn down recursively, and an ordered object finds each new key by a linear
// scan, so both are refused before they can exhaust the stack or stall on a hostile document.
std::string shape_error(std::string_view text, const Limits& limits) {
    std::vector<std::size_t> keys;  // keys so far of each open array or object
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (static_cast<int>(keys.size()) >= limits.max_depth) {
                return "nesting deeper than " + std::to_string(limits.max_depth);
            }
            keys.push_back(0);
        } else if (c == ']' || c == '}') {
            if (!keys.empty()) keys.pop_back();
        } else if (c == ':' && !keys.empty() && ++keys.back() > limits.max_keys) {
            return "an object with more than " + std::to_string(limits.max_keys) + " keys";
        }
    }
    return {};
}

Parsed parse(std::string_view text, const Limits& limits) {
    if (text.size() > limits.max_bytes) {
        return {std::nullopt, "input of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                  std::to_string(limits.max_bytes)};
    }
    if (std::string error = shape_error(text, limits); !error.empty()) return {std::nullopt, error};
    try {
        return {Json::parse(text.begin(), text.end()), {}};
    } catch (const std::exception& e) {  // parse errors, and bad_alloc on hostile input
        return {std::nullopt, e.what()};
    }
}

std::string dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace json
