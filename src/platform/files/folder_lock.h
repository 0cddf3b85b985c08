#pragma once
// One copy of the program at a time on a data folder: an advisory lock on a lock file inside it,
// held while the FolderLock lives. The system drops it when the process ends, however it ends, so a
// crash never leaves the folder locked.
#include <string>

#include "platform/files/status.h"

namespace files {

class FolderLock {
  public:
    // The name of the lock file inside the folder.
    static constexpr const char* FILE_NAME = "carrom.lock";

    // Makes the folder when it is missing. in_use when another process holds it; io when the folder
    // or the lock file cannot be made.
    static Result<FolderLock> take(const std::string& dir);

    FolderLock(FolderLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace files
