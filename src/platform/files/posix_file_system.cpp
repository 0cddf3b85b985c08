#include "platform/files/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/paths.h"

namespace files {

namespace {

Error os_error(std::string_view what, std::string_view path, int err) {
    return Error{err == ENOENT || err == ENOTDIR ? Errc::not_found : Errc::io,
                 std::string(what) + " " + std::string(path) + ": " + std::strerror(err)};
}

// Closes on scope exit; a failed close after writing is reported by close_checked().
class Fd {
  public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    int close_checked() {
        int rc = ::close(_fd);
        _fd = -1;
        return rc == 0 ? 0 : errno;
    }

  private:
    int _fd;
};

int open_retry(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// 0 or errno.
int write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int fsync_retry(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

Status sync_path(const std::string& path, int flags, std::string_view what) {
    Fd fd(open_retry(path.c_str(), flags));
    if (!fd.valid()) return os_error(what, path, errno);
    if (int err = fsync_retry(fd.get())) return os_error(what, path, err);
    return {};
}

}  // namespace

Result<std::string> PosixFileSystem::read(const std::string& path, std::size_t max_bytes) {
    Fd fd(open_retry(path.c_str(), O_RDONLY));
    if (!fd.valid()) return os_error("read", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return os_error("read", path, errno);
    if (S_ISDIR(st.st_mode)) return os_error("read", path, EISDIR);
    std::string out;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return os_error("read", path, errno);
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
            return Error{Errc::too_large,
                         "read " + path + ": larger than " + std::to_string(max_bytes) + " bytes"};
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

Status PosixFileSystem::write(const std::string& path, std::string_view data) {
    Fd fd(open_retry(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!fd.valid()) return os_error("write", path, errno);
    if (int err = write_all(fd.get(), data)) return os_error("write", path, err);
    if (int err = fd.close_checked()) return os_error("write", path, err);
    return {};
}

Status PosixFileSystem::sync(const std::string& path) {
    return sync_path(path, O_RDONLY, "sync");
}

Status PosixFileSystem::sync_dir(const std::string& dir) {
    return sync_path(dir, O_RDONLY | O_DIRECTORY, "sync folder");
}

Status PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return os_error("rename", from + " to " + to, errno);
    return {};
}

Status PosixFileSystem::copy(const std::string& from, const std::string& to) {
    Fd in(open_retry(from.c_str(), O_RDONLY));
    if (!in.valid()) return os_error("copy", from, errno);
    Fd out(open_retry(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!out.valid()) return os_error("copy", to, errno);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return os_error("copy", from, errno);
        }
        if (n == 0) break;
        if (int err = write_all(out.get(), std::string_view(buffer, static_cast<std::size_t>(n)))) {
            return os_error("copy", to, err);
        }
    }
    if (int err = out.close_checked()) return os_error("copy", to, err);
    return {};
}

Status PosixFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return os_error("delete", path, errno);
    return {};
}

Result<std::vector<std::string>> PosixFileSystem::list(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return os_error("list", dir, errno);
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(d)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        names.emplace_back(name);
    }
    ::closedir(d);
    return names;
}

Result<bool> PosixFileSystem::exists(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    return os_error("look up", path, errno);
}

Status PosixFileSystem::open_dir(const std::string& dir) {
    Fd fd(open_retry(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return os_error("open folder", dir, errno);
    return {};
}

Status PosixFileSystem::make_dirs(const std::string& dir) {
    if (dir.empty()) return {};
    std::string parent = parent_of(dir);
    if (parent != dir && parent != "." && parent != "/") {
        if (Status s = make_dirs(parent); !s.ok()) return s;
    }
    if (::mkdir(dir.c_str(), 0777) == 0) return {};
    int err = errno;
    struct stat st {};
    if (err == EEXIST && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
    return os_error("make folder", dir, err);
}

}  // namespace files
