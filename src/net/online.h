#pragma once
// The online service: the login, the hub link, tables and the social graph. Its signals reach the
// game through an observer that the game registers; every call and every signal is on the main
// thread.
#include <cstdint>
#include <string>

#include "net/api.h"
#include "platform/loop/task.h"

namespace net {

struct InviteCard {
    std::string id;
    Json body = Json::object();
};

// The service's signals. Every handler has an empty default so that an observer takes only what it
// needs.
class OnlineObserver {
  public:
    virtual ~OnlineObserver() = default;
    virtual void table_message(const Json&) {}
    virtual void notification_action(const std::string&) {}
    virtual void invited(const InviteCard&) {}
    virtual void invite_gone(const std::string&) {}
    virtual void social_changed() {}
    virtual void saved_elsewhere() {}
    virtual void cup_message(const Json&) {}
    virtual void web_signed_in(const Json&) {}
    virtual void active_changed() {}
    virtual void link_changed() {}
    // The Api's own signals.
    virtual void api_changed() {}
    virtual void too_old(const std::string&) {}
};

class Online {
  public:
    virtual ~Online() = default;
    virtual void set_observer(OnlineObserver* observer) = 0;
    // False at once without a configured server; otherwise true once the login holds.
    virtual platform::Task<bool> start() = 0;
    virtual bool started() const = 0;
    virtual bool available() const = 0;
    virtual bool connected() const = 0;
    virtual Api& api() = 0;
    // The server's clock in Unix milliseconds.
    virtual std::int64_t server_now() const = 0;
    virtual void claim() = 0;
    // The device that holds the account's active play; empty when this one may play.
    virtual std::string blocked_by() const = 0;
};

}  // namespace net
