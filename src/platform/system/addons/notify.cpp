/*
 * Answers notification calls without any device. The fake logs calls by name and pairs each ask()
 * with an answer() in either order: an early answer is queued, an early question waits on a
 * completion.
 */
#include "platform/system/addons/notify.h"

namespace platform {

Task<std::string> DesktopNotify::ask(double, bool) {
    co_return "no";
}

void FakeNotify::plan(const std::vector<PlannedNotice>& notices) {
    calls.push_back("plan");
    plans.push_back(notices);
}

Task<std::string> FakeNotify::ask(double, bool) {
    calls.push_back("ask");
    if (!_scheduler) co_return ask_answer;
    if (!_early.empty()) {
        std::string word = std::move(_early.front());
        _early.pop_front();
        co_return word;
    }
    _asking.emplace(*_scheduler);
    // The coroutine keeps its own handle, so a later ask() can replace _asking without destroying
    // what this one awaits.
    Completion<std::string> waiting = *_asking;
    co_return co_await waiting;
}

int FakeNotify::opened() {
    calls.push_back("opened");
    return opened_value;
}

std::string FakeNotify::status() {
    calls.push_back("status");
    return status_value;
}

void FakeNotify::answer(std::string word) {
    // A resolved completion stays in _asking; without the second test, a second answer would go to
    // it instead of the next ask().
    if (_asking && !_asking->resolved())
        _asking->resolve(std::move(word));
    else
        _early.push_back(std::move(word));
}

}  // namespace platform
