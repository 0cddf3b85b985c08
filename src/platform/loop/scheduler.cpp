#include "platform/loop/scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

bool Poster::post(std::function<void()> fn) const {
    if (!_queue || !fn) return false;
    std::lock_guard lock(_queue->mutex);
    if (!_queue->open) return false;
    _queue->calls.push_back(std::move(fn));
    return true;
}

Scheduler::Scheduler(const Clock& clock)
    : _clock(clock), _main(std::this_thread::get_id()), _posted(std::make_shared<Poster::Queue>()) {}

Scheduler::~Scheduler() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_posted->mutex);
        _posted->open = false;
        dropped.swap(_posted->calls);
    }
    // Pending calls are destroyed, never run: whatever they would resume belongs to a game that is
    // shutting down.
}

TimerId Scheduler::after(std::int64_t delay_ms, std::function<void()> fn) {
    if (!fn) return 0;
    TimerId id = _next_id++;
    const std::int64_t now = now_ms();
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - std::max<std::int64_t>(now, 0);
    delay_ms = std::clamp<std::int64_t>(delay_ms, 0, room);
    std::int64_t due = now + delay_ms;
    _timers.emplace(TimerKey{due, id}, std::move(fn));
    _timer_due.emplace(id, due);
    return id;
}

bool Scheduler::cancel(TimerId id) {
    auto it = _timer_due.find(id);
    if (it == _timer_due.end()) return false;
    _timers.erase(TimerKey{it->second, id});
    _timer_due.erase(it);
    return true;
}

void Scheduler::defer(std::function<void()> fn) {
    if (fn) _deferred.push_back(std::move(fn));
}

void Scheduler::soon(std::function<void()> fn) {
    if (fn) _soon.push_back(std::move(fn));
}

WaiterId Scheduler::next_frame(std::function<void()> fn) {
    if (!fn) return 0;
    WaiterId id = _next_id++;
    _next.emplace_back(id, std::move(fn));
    return id;
}

void Scheduler::cancel_next_frame(WaiterId id) {
    std::erase_if(_next, [id](const auto& w) { return w.first == id; });
}

PollerId Scheduler::add_poller(std::function<void()> fn) {
    if (!fn) return 0;
    PollerId id = _next_id++;
    _pollers.emplace_back(id, std::move(fn));
    return id;
}

void Scheduler::remove_poller(PollerId id) {
    // Emptied in place rather than erased, so that a poller may remove itself or another while the
    // pollers run; the empty slots go at the end of the phase.
    for (auto& p : _pollers)
        if (p.first == id) p.second = nullptr;
}

void Scheduler::run_frame(const std::function<void()>& step) {
    if (_running) return;
    _running = true;
    ++_frame;
    _run_posted();
    _drain_soon();
    _run_next_frame();
    _drain_soon();
    _run_pollers();
    _drain_soon();
    _run_timers();
    _drain_soon();
    if (step) step();
    _drain_soon();
    _run_deferred();
    _drain_soon();
    _running = false;
}

void Scheduler::_drain_soon() {
    while (!_soon.empty()) {
        std::function<void()> fn = std::move(_soon.front());
        _soon.pop_front();
        fn();
    }
}

void Scheduler::_run_posted() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(_posted->mutex);
        calls.swap(_posted->calls);
    }
    for (auto& fn : calls) fn();
}

void Scheduler::_run_next_frame() {
    auto waiters = std::exchange(_next, {});
    for (auto& w : waiters) w.second();
}

void Scheduler::_run_pollers() {
    // By index: a poller added now starts next frame, one removed now is skipped.
    std::size_t count = _pollers.size();
    for (std::size_t i = 0; i < count && i < _pollers.size(); ++i) {
        if (!_pollers[i].second) continue;
        auto fn = _pollers[i].second;  // a copy: the poller may remove itself while it runs
        fn();
    }
    std::erase_if(_pollers, [](const auto& p) { return !p.second; });
}

void Scheduler::_run_timers() {
    const std::int64_t now = now_ms();
    const TimerId last = _next_id;  // timers set from here on wait for the next frame
    for (;;) {
        auto it = _timers.begin();
        while (it != _timers.end() && it->first.due <= now && it->first.id >= last) ++it;
        if (it == _timers.end() || it->first.due > now) break;
        TimerId id = it->first.id;
        std::function<void()> fn = std::move(it->second);
        _timers.erase(it);
        _timer_due.erase(id);
        fn();
    }
}

void Scheduler::_run_deferred() {
    auto calls = std::exchange(_deferred, {});
    for (auto& fn : calls) fn();
}

}  // namespace platform
