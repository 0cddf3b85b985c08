#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/input.h"

namespace window {

// The first pointer down owns the gesture until it lifts; other fingers are ignored. The
// mouse counts as one more pointer (MOUSE_ID).
class TouchTracker {
  public:
    static constexpr int64_t MOUSE_ID = -1;

    std::optional<InputEvent> down(int64_t pointer, render::Vec2 pos);
    std::optional<InputEvent> move(int64_t pointer, render::Vec2 pos);
    std::optional<InputEvent> up(int64_t pointer, render::Vec2 pos);
    // Ends the gesture without a release; nothing when no pointer is down.
    std::optional<InputEvent> cancel();

    bool active() const { return _owner.has_value(); }
    render::Vec2 position() const { return _last; }

  private:
    std::optional<int64_t> _owner;
    render::Vec2 _last;
};

}  // namespace window
