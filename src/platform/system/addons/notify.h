#pragma once
// The notification add-on (vm_notify): local reminders and the permission to show them. A desktop has
// no local notifications: here() is false there and every other operation does nothing.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/completion.h"
#include "platform/loop/task.h"

namespace platform {

struct PlannedNotice {
    int id = 0;
    std::int64_t at = 0;  // Unix seconds
    std::string title;
    std::string body;
    friend bool operator==(const PlannedNotice&, const PlannedNotice&) = default;
};

class Notify {
  public:
    virtual ~Notify() = default;
    // Local notifications can be planned on this device.
    virtual bool here() = 0;
    // Replaces everything planned before; the empty list cancels all.
    virtual void plan(const std::vector<PlannedNotice>& notices) = 0;
    // Asks for permission: "yes", "blocked" (only the system settings can allow it now), or another
    // word when refused. timeout_s bounds the wait; prompt false only reads the answer on record.
    virtual Task<std::string> ask(double timeout_s = 180.0, bool prompt = true) = 0;
    virtual void open_settings() = 0;
    // Non-zero when the app was opened from one of its notifications.
    virtual int opened() = 0;
    // "yes", "no" or "ask" (not decided yet).
    virtual std::string status() = 0;
};

class DesktopNotify final : public Notify {
  public:
    bool here() override { return false; }
    void plan(const std::vector<PlannedNotice>&) override {}
    Task<std::string> ask(double timeout_s, bool prompt) override;
    void open_settings() override {}
    int opened() override { return 0; }
    std::string status() override { return "no"; }
};

// Tests: answers as set, and records every call. With a scheduler, ask() waits until answer().
class FakeNotify final : public Notify {
  public:
    explicit FakeNotify(Scheduler* scheduler = nullptr) : _scheduler(scheduler) {}
    bool here() override { return here_value; }
    void plan(const std::vector<PlannedNotice>& notices) override;
    Task<std::string> ask(double timeout_s, bool prompt) override;
    void open_settings() override { calls.push_back("open_settings"); }
    int opened() override;
    std::string status() override;
    // With a scheduler: the answer to the ask() now waiting, or else to the next one.
    void answer(std::string word);

    bool here_value = true;
    std::string ask_answer = "yes";  // used without a scheduler
    std::string status_value = "yes";
    int opened_value = 0;
    std::vector<std::vector<PlannedNotice>> plans;
    std::vector<std::string> calls;

  private:
    Scheduler* _scheduler;
    std::optional<Completion<std::string>> _asking;
    std::deque<std::string> _early;  // answers given before the question
};

}  // namespace platform
