/*
 * Converts a value to JSON by recursing through arrays and dictionaries, choosing each result by
 * the value's type.
 */
#include "platform/cfg/json_bridge.h"

namespace cfg {

json::Json to_json(const Value& value) {
    switch (value.type()) {
        case Type::null:
            return nullptr;
        case Type::boolean:
            return *value.if_bool();
        case Type::integer:
            return *value.if_int();
        case Type::real:
            return *value.if_real();
        case Type::text:
            return *value.if_text();
        case Type::array: {
            // Starting from an explicit array keeps an empty one an array.
            json::Json out = json::Json::array();
            for (const Value& item : *value.if_array()) out.push_back(to_json(item));
            return out;
        }
        case Type::dict: {
            json::Json out = json::Json::object();
            for (const auto& [key, item] : *value.if_dict()) out[key] = to_json(item);
            return out;
        }
    }
    // Reached only if type() matches none of the cases, since the switch has no default.
    return nullptr;
}

}  // namespace cfg
