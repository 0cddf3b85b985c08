#pragma once
// The real file system through POSIX calls; every call retries on EINTR and reports errno's reason.
#include "platform/files/file_system.h"

namespace files {

class PosixFileSystem final : public FileSystem {
  public:
    Result<std::string> read(const std::string& path, std::size_t max_bytes) override;
    Status write(const std::string& path, std::string_view data) override;
    Status sync(const std::string& path) override;
    Status sync_dir(const std::string& dir) override;
    Status rename(const std::string& from, const std::string& to) override;
    Status copy(const std::string& from, const std::string& to, std::size_t max_bytes) override;
    Status remove(const std::string& path) override;
    Result<std::vector<std::string>> list(const std::string& dir) override;
    Result<bool> exists(const std::string& path) override;
    Status open_dir(const std::string& dir) override;
    Status make_dirs(const std::string& dir) override;
};

}  // namespace files
