/*
 * Keeps an flock on a file in the data folder for as long as one descriptor is open. Early returns
 * in take() close that descriptor through Fd; on success it goes to the FolderLock. A move sets
 * its source to -1, so a single object closes it.
 */
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/paths.h"
#include "platform/files/posix_file_system.h"
#include "platform/files/posix_io.h"

namespace files {

Result<FolderLock> FolderLock::take(const std::string& dir) {
    if (Status s = PosixFileSystem().make_dirs(dir); !s.ok()) return s.error();
    const std::string path = join(dir, FILE_NAME);
    posix::Fd fd(posix::open_retry(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (!fd.valid()) return posix::os_error("lock", path, errno);
    if (Status s = posix::require_regular(fd.get(), "lock", path); !s.ok()) return s.error();
    int rc;
    do {
        // With LOCK_NB a held lock comes back as EWOULDBLOCK at once instead of making the caller
        // wait.
        rc = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK) {
            return Error{Errc::in_use, "the data folder " + dir + " is in use by another copy of the game"};
        }
        return posix::os_error("lock", path, errno);
    }
    // Without release() the Fd would close the descriptor on return and drop the lock.
    return FolderLock(fd.release());
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = other._fd;
        other._fd = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace files
