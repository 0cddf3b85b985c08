/*
 * Reduces several pointers to one gesture. down() claims ownership if it is free, move() and up()
 * answer only the owner, and up() or cancel() releases it for the next down(). _last carries the
 * position from call to call.
 */
#include "platform/window/touch_tracker.h"

namespace window {

std::optional<InputEvent> TouchTracker::down(int64_t pointer, render::Vec2 pos) {
    if (_owner) return std::nullopt;
    _owner = pointer;
    _last = pos;
    return InputEvent{InputEvent::TOUCH_DOWN, pos, {}};
}

std::optional<InputEvent> TouchTracker::move(int64_t pointer, render::Vec2 pos) {
    if (!_owner || *_owner != pointer) return std::nullopt;
    // Measured from the last accepted position, so it must be taken before _last is overwritten.
    const render::Vec2 d = pos - _last;
    _last = pos;
    return InputEvent{InputEvent::TOUCH_MOVE, pos, d};
}

std::optional<InputEvent> TouchTracker::up(int64_t pointer, render::Vec2 pos) {
    if (!_owner || *_owner != pointer) return std::nullopt;
    _owner.reset();
    _last = pos;
    return InputEvent{InputEvent::TOUCH_UP, pos, {}};
}

std::optional<InputEvent> TouchTracker::cancel() {
    if (!_owner) return std::nullopt;
    _owner.reset();
    // A cancel brings no position of its own, so the last known one is reported.
    return InputEvent{InputEvent::TOUCH_CANCEL, _last, {}};
}

}  // namespace window
