#pragma once
// App and content updates: alive from launch, found by the game at start-up when it exists.
#include <functional>
#include <string>

namespace net {

class Updates {
  public:
    virtual ~Updates() = default;
    // May a quiet download start or a staged pack be mounted now?
    virtual void set_safe(std::function<bool()> safe) = 0;
    // May an install on leaving be armed now?
    virtual void set_calm(std::function<bool()> calm) = 0;
    virtual void on_changed(std::function<void()> fn) = 0;
    virtual void on_content_applied(std::function<void()> fn) = 0;
    // Starts a check against the server address; does not wait for the answer.
    virtual void check(const std::string& server) = 0;
};

}  // namespace net
