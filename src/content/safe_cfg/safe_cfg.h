#pragma once
// Loads and saves the app's local configuration files so that a crash, a killed process or a power
// cut during a save never leaves the player without a readable file. A save writes P.new, syncs it,
// reads it back, copies the last good P to P.bak and renames P.new over P; a load that finds P
// damaged keeps a copy of it (P.broken-<unix time>) and falls back to P.bak, then to P.new.
// A link, a device, a pipe or a folder in a file's place is never read or written through: it gives
// cannot_open, as any file that exists but cannot be read does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/cfg/config.h"
#include "platform/files/file_system.h"

namespace SafeCfg {

enum class Code {
    ok,
    not_found,     // no file of the set exists
    corrupt,       // files exist, but none of them reads
    cannot_open,   // a file or its folder exists but could not be read (an I/O error, not damage)
    write_failed,  // writing or syncing P.new (or syncing the folder) failed
    rename_failed,
    copy_failed,
};

struct Result {
    Code code = Code::ok;
    std::string error;        // the file layer's text for a failed write, rename or copy
    std::string source = {};  // load_into: the file of the set that the content came from

    bool ok() const { return code == Code::ok; }
};

// Damaged copies kept per file; older ones are deleted.
inline constexpr std::size_t KEEP_BROKEN = 5;
// A file larger than this is treated as damaged.
inline constexpr std::size_t MAX_FILE_BYTES = 8u << 20;
// A longer VM_PROFILE is cut to this many characters.
inline constexpr std::size_t MAX_PROFILE = 32;

// Where the operations read and write, what time they stamp on damaged copies and where their
// warnings go. It also remembers which paths are in a run of failed saves, so that a failing disk
// is logged once rather than on every save.
class Context {
  public:
    Context(files::FileSystem& fs, std::function<std::int64_t()> unix_now,
            std::function<void(std::string_view)> log);

    // The real file system, the system clock and standard error.
    static Context& system();

    files::FileSystem& fs() { return _fs; }
    std::int64_t unix_now() const { return _unix_now(); }
    void log(std::string_view line) const { _log(line); }

    // True the first time a path fails after a success (or ever).
    bool note_failure(const std::string& path) { return _failing.insert(path).second; }
    void note_success(const std::string& path) { _failing.erase(path); }

    // The plain bytes last seen to read at a path. Reading is a function of the bytes alone, so a save
    // that finds P holding them knows P reads without parsing it again.
    void note_readable(const std::string& path, std::string bytes) { _readable[path] = std::move(bytes); }
    bool known_readable(const std::string& path, std::string_view bytes) const;

  private:
    files::FileSystem& _fs;
    std::function<std::int64_t()> _unix_now;
    std::function<void(std::string_view)> _log;
    std::set<std::string> _failing;
    std::map<std::string, std::string, std::less<>> _readable;
};

// The path with the profile of VM_PROFILE before its extension ("settings.cfg" with the profile two
// gives "settings-two.cfg"); unchanged without a profile.
std::string profile_path(std::string_view path);
// The same with the profile given instead of read from the environment.
std::string profile_path(std::string_view path, std::string_view profile);

// Fills `config` from the file set of `path`. Only a file that reads completely is merged in: on any
// result other than ok, `config` is unchanged.
Result load_into(cfg::Config& config, std::string_view path, std::string_view pass = "",
                 Context& context = Context::system());
// A new configuration filled by load_into, whatever its result.
cfg::Config base(std::string_view path, std::string_view pass = "", Context& context = Context::system());
Result save(const cfg::Config& config, std::string_view path, std::string_view pass = "",
            Context& context = Context::system());

// Keeps a byte copy of the file as "<path>.broken-<unix time>" beside it, and only the newest
// KEEP_BROKEN of those; false when no copy could be made. Loads call it for a file that does not
// read; callers call it for one that read but held what they could not use.
bool keep_broken_copy(const std::string& path, Context& context = Context::system());

}  // namespace SafeCfg
