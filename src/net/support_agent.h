#pragma once
// The support agent: polls the server for the maker's messages and may change a short list of
// settings through callbacks that the game supplies. Every field is set before it is started.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/api.h"

namespace net {

using SupportPatch = std::map<std::string, Json>;

struct SupportHooks {
    std::string game = "carrom";
    std::map<std::string, std::vector<Json>> allowed;
    std::function<SupportPatch()> snapshot;
    std::function<bool(const SupportPatch&)> apply_patch;
    std::function<std::string()> state;  // "carrom", "paused" or "menu"
    std::function<Json()> load_record;
    std::function<bool(const Json&)> save_record;
    std::function<void()> changed;
};

class SupportAgent {
  public:
    virtual ~SupportAgent() = default;
    virtual void start(Api& api, SupportHooks hooks) = 0;
    // Every hub message; "support" makes it poll at once.
    virtual void news(const Json& message) = 0;
};

}  // namespace net
