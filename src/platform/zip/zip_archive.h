#pragma once
// Reading ZIP archives (content packs) through libzip: the list of entries, each judged safe or not,
// and the bytes of one entry. Unsafe entries are listed so that a caller can refuse the whole archive,
// and can never be read. Sizes are capped: an entry that claims more than the cap is refused before
// anything is read, and one whose data runs past its claim is refused as corrupt.
// One archive is used from one thread at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zip/zip_name.h"

namespace platform {

enum class ZipError {
    none,
    missing,  // no such file, or unreadable
    not_a_zip,
    corrupt,  // damaged directory, data that disagrees with it, a failed checksum
    too_many_entries,
    no_such_entry,
    unsafe_entry,  // its name or kind may not be used
    too_large,     // over the entry cap
};

const char* describe(ZipError error);

struct ZipLimits {
    std::uint64_t max_entry_size = 256u << 20;
    std::size_t max_entries = 65536;
};

struct ZipEntry {
    std::string name;  // raw, as stored
    std::uint64_t size = 0;
    bool folder = false;
    bool link = false;  // a symbolic link: never followed, never read
    ZipNameProblem name_problem = ZipNameProblem::none;
    bool too_large = false;

    bool safe() const { return name_problem == ZipNameProblem::none && !link; }
};

struct ZipRead {
    std::vector<std::uint8_t> bytes;
    ZipError error = ZipError::none;
    bool ok() const { return error == ZipError::none; }
};

class ZipArchive;

struct ZipOpen {
    std::unique_ptr<ZipArchive> archive;
    ZipError error = ZipError::none;
};

class ZipArchive {
  public:
    static ZipOpen open(const std::filesystem::path& path, const ZipLimits& limits = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<ZipEntry>& entries() const { return _entries; }
    // Every entry is safe and within the cap.
    bool all_safe() const;
    const ZipEntry* find(std::string_view name) const;

    ZipRead read(std::string_view name) const;
    ZipRead read(std::size_t index) const;

  private:
    struct Handle;
    ZipArchive(std::unique_ptr<Handle> handle, std::vector<ZipEntry> entries, ZipLimits limits);

    std::unique_ptr<Handle> _zip;
    std::vector<ZipEntry> _entries;
    ZipLimits _limits;
};

}  // namespace platform
