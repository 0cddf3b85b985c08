#pragma once
// A program started as a child process, its standard output and error read through one pipe, and
// how it ended: its exit code or signal and the most memory it held.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its stdout and stderr
};

struct Ended {
    int code = -1;  // the exit code, or -1 when a signal ended it
    int signal = 0;
    std::string out;  // stdout and stderr together
    long max_rss_kb = 0;
};

// `before_exec` runs in the child (limits, environment) just before the program replaces it.
inline Child spawn(const std::vector<std::string>& argv, const std::function<void()>& before_exec = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        if (before_exec) before_exec();
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        _exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return {};
    }
    return {pid, fds[0]};
}

// Reads the child's output to its end and waits for it.
inline Ended finish(const Child& child) {
    Ended e;
    char buffer[4096];
    for (ssize_t n; (n = ::read(child.out, buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            e.out.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    ::close(child.out);
    int status = 0;
    rusage usage{};
    if (::wait4(child.pid, &status, 0, &usage) != child.pid) return e;
    e.max_rss_kb = usage.ru_maxrss;
    if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
    return e;
}
