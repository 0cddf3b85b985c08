#pragma once
// The POSIX pieces the file layer's back end and its helpers share: a descriptor closed on scope exit,
// calls retried on EINTR, errno turned into the layer's errors, and the bounded read.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/status.h"

namespace files::posix {

// not_found for ENOENT and ENOTDIR, io otherwise; ELOOP reads as the link it is.
Error os_error(std::string_view what, std::string_view path, int err);

class Fd {
  public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();
    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    // 0 or errno: a failed close after writing means the data may not have reached the file.
    int close_checked();
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        int fd = _fd;
        _fd = -1;
        return fd;
    }

  private:
    int _fd;
};

// open(2) with O_CLOEXEC, retried on EINTR.
int open_retry(const char* path, int flags, mode_t mode = 0);
// 0 or errno.
int write_all(int fd, std::string_view data);
// io unless the descriptor is a regular file; the text names what stands there instead.
Status require_regular(int fd, std::string_view what, const std::string& path, std::size_t* size = nullptr);
// Everything to the end of the descriptor. The count is checked as the bytes arrive and the buffer
// never grows past max_bytes + 1, so a device or an endless pipe ends in too_large at once.
// `size_hint` (the file's size when known) saves growing the buffer.
Result<std::string> read_to_end(int fd, std::size_t max_bytes, std::size_t size_hint, std::string_view what,
                                const std::string& path);

}  // namespace files::posix
