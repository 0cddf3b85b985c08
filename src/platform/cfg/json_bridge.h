#pragma once
// A configuration value as JSON, for tools that print JSON lines.
#include "platform/cfg/value.h"
#include "platform/json/json.h"

namespace cfg {

json::Json to_json(const Value& value);

}  // namespace cfg
