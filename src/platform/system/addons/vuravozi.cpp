/*
 * Echoes and keeps the last binding, hands out queued taps first in, first out, and logs bind and
 * enable calls but not inviteAction().
 */
#include "platform/system/addons/vuravozi.h"

namespace platform {

std::string FakeVuRavozi::inviteBind(const std::string& b) {
    calls.push_back("inviteBind:" + b);
    binding = b;
    return binding;
}

std::string FakeVuRavozi::inviteAction() {
    if (_taps.empty()) return "";
    std::string action = std::move(_taps.front());
    _taps.pop_front();
    return action;
}

void FakeVuRavozi::inviteEnable(bool on) {
    calls.push_back(on ? "inviteEnable:1" : "inviteEnable:0");
    enabled = on;
}

}  // namespace platform
