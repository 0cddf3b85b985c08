#pragma once
// The game server's HTTP client as its callers see it: every call is awaited and never fails; a
// transport or server error comes back as a reply that is not ok, with a reason word.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/loop/task.h"

namespace net {

using Json = nlohmann::ordered_json;

struct ApiReply {
    Json body = Json::object();
    int status = 0;
    bool ok = false;
    std::string why;  // "offline", "update" (status 426), or the server's own word
};

struct AccountRecord {
    std::string id;
    std::string pid;
    std::string name;
    std::string avatar;
    std::string ref;
    bool guest = true;
};

class Api {
  public:
    virtual ~Api() = default;
    // The server address; empty offline.
    virtual std::string base() const = 0;
    virtual const AccountRecord& account() const = 0;
    // Not empty while the server demands a newer app.
    virtual std::string outdated() const = 0;
    // A GET without a body, else a POST of the body.
    virtual platform::Task<ApiReply> call_api(std::string path, Json body = nullptr,
                                              double timeout_s = 10.0) = 0;
};

}  // namespace net
