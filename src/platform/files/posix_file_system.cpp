/*
 * Maps the file operations to POSIX calls and turns a failure into an error that names the
 * operation, the path and the reason. read() and copy() share read_own(), write() and copy() share
 * create_own(), and both syncs share sync_path(). No descriptor is kept between calls, so sync()
 * opens again what write() has closed, and a caller who needs the data to last must call it, then
 * sync_dir() for the name.
 */
#include "platform/files/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/paths.h"
#include "platform/files/posix_io.h"

namespace files {

namespace {

using posix::Fd;
using posix::open_retry;
using posix::os_error;

// Only the owner may read what the game keeps: progress now, credentials with online play.
constexpr mode_t FILE_MODE = 0600;
constexpr mode_t DIR_MODE = 0700;

// O_NOFOLLOW refuses a link in the file's place; O_NONBLOCK keeps a pipe there from stalling the open.
constexpr int OPEN_OWN = O_NOFOLLOW | O_NONBLOCK;

int fsync_retry(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

Result<std::string> read_own(std::string_view what, const std::string& path, std::size_t max_bytes) {
    Fd fd(open_retry(path.c_str(), O_RDONLY | OPEN_OWN));
    if (!fd.valid()) return os_error(what, path, errno);
    std::size_t size = 0;
    // Checked on the open descriptor, so the file tested is the one read even if the path changes
    // meanwhile.
    if (Status s = posix::require_regular(fd.get(), what, path, &size); !s.ok()) return s.error();
    return posix::read_to_end(fd.get(), max_bytes, size, what, path);
}

// Whatever stood at the path (a link, a planted file with other links to it) is unlinked rather
// than written through, and O_EXCL makes sure the file written is the one just made. A failed
// write leaves no partial file behind.
Status create_own(std::string_view what, const std::string& path, std::string_view data) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return os_error(what, path, errno);
    Fd fd(open_retry(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, FILE_MODE));
    if (!fd.valid()) return os_error(what, path, errno);
    int err = posix::write_all(fd.get(), data);
    // The close runs even after a failed write, and the first error is the one reported; err also
    // keeps it from being lost when unlink() changes errno.
    if (int close_err = fd.close_checked(); err == 0) err = close_err;
    if (err == 0) return {};
    ::unlink(path.c_str());
    return os_error(what, path, err);
}

// fsync() acts on the file, not just on what this descriptor wrote, so a fresh read-only one
// serves, for folders too.
Status sync_path(const std::string& path, int flags, std::string_view what) {
    Fd fd(open_retry(path.c_str(), flags));
    if (!fd.valid()) return os_error(what, path, errno);
    if (int err = fsync_retry(fd.get())) return os_error(what, path, err);
    return {};
}

}  // namespace

Result<std::string> PosixFileSystem::read(const std::string& path, std::size_t max_bytes) {
    return read_own("read", path, max_bytes);
}

Status PosixFileSystem::write(const std::string& path, std::string_view data) {
    return create_own("write", path, data);
}

Status PosixFileSystem::sync(const std::string& path) {
    return sync_path(path, O_RDONLY | OPEN_OWN, "sync");
}

Status PosixFileSystem::sync_dir(const std::string& dir) {
    return sync_path(dir, O_RDONLY | O_DIRECTORY, "sync folder");
}

Status PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return os_error("rename", from + " to " + to, errno);
    return {};
}

Status PosixFileSystem::copy(const std::string& from, const std::string& to, std::size_t max_bytes) {
    // The bytes are all in memory before `to` is unlinked, so a failed or too large read leaves
    // `to` as it was, and `from` may be the same path.
    auto bytes = read_own("copy", from, max_bytes);
    if (!bytes.ok()) return bytes.status();
    return create_own("copy", to, bytes.value());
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
        // Copied, since the next readdir() may reuse the entry.
        names.emplace_back(name);
    }
    ::closedir(d);
    return names;
}

Result<bool> PosixFileSystem::exists(const std::string& path) {
    struct stat st {};
    // lstat() looks at a link itself, so a dangling link counts as existing.
    if (::lstat(path.c_str(), &st) == 0) return true;
    // ENOTDIR means a parent is no folder, so nothing can be there; other errors, such as EACCES,
    // leave the answer unknown and are passed on.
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
    // Parents come first: "a/b/c" makes a, then a/b, then a/b/c. The recursion ends at "." or "/".
    if (parent != dir && parent != "." && parent != "/") {
        if (Status s = make_dirs(parent); !s.ok()) return s;
    }
    if (::mkdir(dir.c_str(), DIR_MODE) == 0) return {};
    // Saved because stat() may overwrite errno. A folder that already exists counts as success,
    // even if another process has just made it; stat() follows links, so a link to a folder is
    // accepted.
    int err = errno;
    struct stat st {};
    if (err == EEXIST && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
    return os_error("make folder", dir, err);
}

}  // namespace files
