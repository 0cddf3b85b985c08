#pragma once
// The file operations the app's local files need, behind one interface: the POSIX back end for the
// real thing and an in-memory one for tests. Nothing written is durable until it is synced: a file's
// bytes by sync(), a folder's entries (new names, renames, deletions) by sync_dir().
//
// The files are the game's own, so a symbolic link in a file's place is not followed and anything
// that is not a regular file (a folder, a device, a pipe) is refused with io: no call blocks on it or
// reads without end, and no write goes through it. Files are made readable by their owner only, and
// so are folders.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/status.h"

namespace files {

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The whole file; too_large when it holds more than max_bytes.
    virtual Result<std::string> read(const std::string& path, std::size_t max_bytes) = 0;
    // Makes the file afresh, replacing what stood at the path without writing into it, and writes all
    // of data; a failed write leaves no file there.
    virtual Status write(const std::string& path, std::string_view data) = 0;
    // Makes the file's bytes durable.
    virtual Status sync(const std::string& path) = 0;
    // Makes the folder's entries durable.
    virtual Status sync_dir(const std::string& dir) = 0;
    // Replaces `to` in one step.
    virtual Status rename(const std::string& from, const std::string& to) = 0;
    // Makes `to` afresh, as write() does, with the bytes of `from`; too_large, and no `to` written,
    // when `from` holds more than max_bytes.
    virtual Status copy(const std::string& from, const std::string& to, std::size_t max_bytes) = 0;
    virtual Status remove(const std::string& path) = 0;
    // The names (not paths) of the files in a folder, in no particular order.
    virtual Result<std::vector<std::string>> list(const std::string& dir) = 0;
    virtual Result<bool> exists(const std::string& path) = 0;
    // Whether the folder can be opened at all.
    virtual Status open_dir(const std::string& dir) = 0;
    // Creates the folder and any missing parents.
    virtual Status make_dirs(const std::string& dir) = 0;
};

}  // namespace files
