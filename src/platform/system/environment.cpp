/*
 * Looks variables up in the process or in a test's map and returns copies.
 */
#include "platform/system/environment.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> ProcessEnvironment::get(std::string_view name) const {
    // getenv() needs a terminated string, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> FakeEnvironment::get(std::string_view name) const {
    auto it = _values.find(name);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
