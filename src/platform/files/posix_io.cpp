/*
 * Wraps descriptor calls so that callers get whole results: interrupted opens, reads and writes
 * are repeated, and short reads and writes are continued. write_all() and close_checked() return a
 * bare errno value for the caller to word, while require_regular() and read_to_end() return
 * finished errors. open_retry() leaves its reason in errno, which must be read before another call
 * changes it.
 */
#include "platform/files/posix_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace files::posix {

Error os_error(std::string_view what, std::string_view path, int err) {
    std::string reason = err == ELOOP ? "a symbolic link, which is not followed" : std::strerror(err);
    return Error{err == ENOENT || err == ENOTDIR ? Errc::not_found : Errc::io,
                 std::string(what) + " " + std::string(path) + ": " + reason};
}

Fd::~Fd() {
    if (_fd >= 0) ::close(_fd);
}

int Fd::close_checked() {
    int rc = ::close(_fd);
    // Cleared even on failure, so the destructor does not close the number again, which another
    // open may have reused by then.
    _fd = -1;
    return rc == 0 ? 0 : errno;
}

int open_retry(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor, and a lock held through it, from passing to a program
        // started by exec.
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write() may take fewer bytes than asked: if it takes 4 of 10, the next round offers the
        // other 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

Status require_regular(int fd, std::string_view what, const std::string& path, std::size_t* size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return os_error(what, path, errno);
    if (S_ISREG(st.st_mode)) {
        if (size) *size = static_cast<std::size_t>(st.st_size);
        return {};
    }
    const char* kind = S_ISDIR(st.st_mode)                          ? "a folder"
                       : S_ISFIFO(st.st_mode)                       ? "a pipe"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "a socket";
    return Error{Errc::io, std::string(what) + " " + path + ": " + kind + ", not a regular file"};
}

Result<std::string> read_to_end(int fd, std::size_t max_bytes, std::size_t size_hint, std::string_view what,
                                const std::string& path) {
    auto too_large = [&] {
        return Error{Errc::too_large, std::string(what) + " " + path + ": larger than " +
                                          std::to_string(max_bytes) + " bytes"};
    };
    // One byte past the cap is room enough to tell a file that is over it.
    const std::size_t limit = max_bytes + 1;
    // The byte beyond the hint leaves room for the read that returns 0 at the end: under a larger
    // cap, a 10000-byte file gets a 10001-byte buffer that need not grow.
    std::string out(std::min(limit, std::max<std::size_t>(size_hint + 1, 4096)), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) {
            if (used >= limit) return too_large();
            // A fresh buffer of the exact size: growing the string in place may double its capacity.
            const std::size_t size = std::min(limit, 2 * out.size());
            std::string grown;
            grown.reserve(size);
            grown.append(out);
            grown.resize(size);
            out.swap(grown);
        }
        ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            return os_error(what, path, errno);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        // With a cap of 100, the 101st byte ends the read here, while exactly 100 bytes pass.
        if (used > max_bytes) return too_large();
    }
    // Drops the zero fill behind the bytes read.
    out.resize(used);
    return out;
}

}  // namespace files::posix
