#include "platform/json/json.h"

namespace json {

namespace {

// The parser keeps its own stack, but a deep value is still torn down recursively: refuse it first.
int nesting_depth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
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
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Parsed parse(std::string_view text, const Limits& limits) {
    if (text.size() > limits.max_bytes) {
        return {std::nullopt, "input of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                  std::to_string(limits.max_bytes)};
    }
    if (nesting_depth(text) > limits.max_depth) {
        return {std::nullopt, "nesting deeper than " + std::to_string(limits.max_depth)};
    }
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
