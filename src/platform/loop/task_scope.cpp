#include "platform/loop/task_scope.h"

#include <utility>

namespace platform {

void TaskScope::spawn(Task<void> task) {
    _reap();
    if (task.valid() && !task.done()) _tasks.push_back(std::move(task));
}

std::size_t TaskScope::pending() {
    _reap();
    return _tasks.size();
}

void TaskScope::cancel_all() {
    // Moved out first: a cancelled task's frame may, while it is destroyed, reach back into this scope.
    auto tasks = std::exchange(_tasks, {});
    tasks.clear();
}

void TaskScope::_reap() {
    std::erase_if(_tasks, [](const Task<void>& t) { return t.done(); });
}

}  // namespace platform
