#pragma once
// TaskScope: the owner of tasks started without anyone awaiting them. A finished task is let go the next
// time the scope is used; the scope's destruction cancels the rest (see task.h for the pattern).
// Never cancel a scope from inside one of its own running tasks.
#include <cstddef>
#include <vector>

#include "platform/loop/task.h"

namespace platform {

class TaskScope {
  public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { cancel_all(); }

    void spawn(Task<void> task);
    // Tasks still running.
    std::size_t pending();
    void cancel_all();

  private:
    void _reap();
    std::vector<Task<void>> _tasks;
};

}  // namespace platform
