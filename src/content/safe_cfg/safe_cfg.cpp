#include "content/safe_cfg/safe_cfg.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/cfg/codec.h"
#include "platform/files/paths.h"
#include "platform/files/posix_file_system.h"

namespace SafeCfg {

Context::Context(files::FileSystem& fs, std::function<std::int64_t()> unix_now,
                 std::function<void(std::string_view)> log)
    : _fs(fs), _unix_now(std::move(unix_now)), _log(std::move(log)) {}

Context& Context::system() {
    static files::PosixFileSystem fs;
    static Context context(
        fs,
        [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        },
        [](std::string_view line) { std::cerr << line << '\n'; });
    return context;
}

bool Context::known_readable(const std::string& path, std::string_view bytes) const {
    auto it = _readable.find(path);
    return it != _readable.end() && it->second == bytes;
}

namespace {

struct Read {
    Code code = Code::ok;
    cfg::Config config;  // a fresh object, so a failed read leaves nothing behind in the caller's
    std::string error;   // the file layer's text when the file could not be read
};

Code code_of(const files::Error& error) {
    switch (error.code) {
        case files::Errc::not_found:
            return Code::not_found;
        case files::Errc::too_large:
            return Code::corrupt;
        case files::Errc::in_use:
        case files::Errc::io:
            break;
    }
    return Code::cannot_open;
}

Read read_file(Context& context, const std::string& path, std::string_view pass) {
    auto bytes = context.fs().read(path, MAX_FILE_BYTES);
    if (!bytes.ok()) return {code_of(bytes.error()), {}, bytes.error().text};
    cfg::Parsed parsed = cfg::decode(bytes.value(), pass);
    if (!parsed.ok()) return {Code::corrupt, {}, {}};
    if (pass.empty()) context.note_readable(path, std::move(bytes.value()));
    return {Code::ok, std::move(*parsed.config), {}};
}

std::optional<std::int64_t> broken_stamp(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size() ||
        name.size() > prefix.size() + 18) {
        return std::nullopt;
    }
    std::int64_t stamp = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        stamp = stamp * 10 + (c - '0');
    }
    return stamp;
}

Result failure(Code code, const files::Status& status) {
    return {code, status.error().text};
}

Result save_steps(const cfg::Config& config, const std::string& path, std::string_view pass,
                  Context& context) {
    files::FileSystem& fs = context.fs();
    const std::string fresh = path + ".new";
    const std::string backup = path + ".bak";
    const std::string dir = files::parent_of(path);

    cfg::Encoded encoded = cfg::encode(config, pass);
    if (!encoded.bytes) return {Code::write_failed, encoded.error};
    if (files::Status s = fs.write(fresh, *encoded.bytes); !s.ok()) return failure(Code::write_failed, s);
    // Synced before anything depends on it: otherwise a power cut after the rename can leave P
    // empty while P.bak is being rewritten.
    if (files::Status s = fs.sync(fresh); !s.ok()) return failure(Code::write_failed, s);
    // The read-back proves what the file holds. Comparing it with the encoding proves that it reads
    // as well as parsing it would, since encode() makes only what decode() reads.
    auto back = fs.read(fresh, MAX_FILE_BYTES);
    if (!back.ok() || back.value() != *encoded.bytes) {
        return {!back.ok() && code_of(back.error()) == Code::cannot_open ? Code::cannot_open : Code::corrupt,
                fresh + " did not read back"};
    }
    if (files::Status s = fs.open_dir(dir); !s.ok()) return failure(Code::cannot_open, s);

    auto current = fs.read(path, MAX_FILE_BYTES);
    if (current.ok()) {
        const bool reads = (pass.empty() && context.known_readable(path, current.value())) ||
                           cfg::decode(current.value(), pass).ok();
        // The copy's own result does not matter: P stays good until the rename replaces it.
        if (reads && fs.copy(path, backup, MAX_FILE_BYTES).ok()) (void)fs.sync(backup);
    } else if (code_of(current.error()) == Code::cannot_open) {
        // P exists and may be good; replacing what could not even be read would lose it.
        return {Code::cannot_open, current.error().text + "; not replaced"};
    }
    // The next save that finds P holding these bytes knows that it reads.
    if (pass.empty()) context.note_readable(path, std::move(back.value()));

    if (files::Status renamed = fs.rename(fresh, path); renamed.ok()) {
        if (files::Status s = fs.sync_dir(dir); !s.ok()) return failure(Code::write_failed, s);
        return {};
    }
    if (files::Status s = fs.copy(fresh, path, MAX_FILE_BYTES); !s.ok()) return failure(Code::copy_failed, s);
    if (files::Status s = fs.sync(path); !s.ok()) return failure(Code::copy_failed, s);
    (void)fs.remove(fresh);
    return {};
}

}  // namespace

Result load_into(cfg::Config& config, std::string_view path_view, std::string_view pass, Context& context) {
    const std::string path(path_view);
    Read main = read_file(context, path, pass);
    if (main.code == Code::ok) {
        config.merge(main.config);
        return {Code::ok, {}, path};
    }
    // Not damage: the file may be perfectly good. Falling back would hand out older data that the
    // next save then writes over it.
    if (main.code == Code::cannot_open) return {Code::cannot_open, main.error};

    bool any_exists = main.code == Code::corrupt;
    std::optional<std::string> unreadable;  // why the first companion that exists could not be read
    if (main.code == Code::corrupt) (void)keep_broken_copy(path, context);
    for (const std::string& companion : {path + ".bak", path + ".new"}) {
        Read other = read_file(context, companion, pass);
        if (other.code == Code::ok) {
            config.merge(other.config);
            context.log(path + " couldn't be read: restored from " + files::file_name_of(companion));
            return {Code::ok, {}, companion};
        }
        any_exists = any_exists || other.code != Code::not_found;
        if (other.code == Code::cannot_open && !unreadable) unreadable = other.error;
    }
    if (!any_exists) return {Code::not_found, {}};
    if (unreadable) return {Code::cannot_open, path + ": no copy could be read (" + *unreadable + ")"};
    return {Code::corrupt, path + ": no copy reads"};
}

bool keep_broken_copy(const std::string& path, Context& context) {
    std::string dir = files::parent_of(path);
    if (!context.fs().open_dir(dir).ok()) return false;
    std::string copy = path + ".broken-" + std::to_string(context.unix_now());
    // Capped like a read: a damaged copy is never larger than the largest file the layer reads.
    if (!context.fs().copy(path, copy, MAX_FILE_BYTES).ok()) return false;
    auto names = context.fs().list(dir);
    if (!names.ok()) return true;
    std::string prefix = files::file_name_of(path) + ".broken-";
    std::vector<std::pair<std::int64_t, std::string>> copies;
    for (const std::string& name : names.value()) {
        if (auto stamp = broken_stamp(name, prefix)) copies.emplace_back(*stamp, name);
    }
    if (copies.size() <= KEEP_BROKEN) return true;
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (std::size_t i = KEEP_BROKEN; i < copies.size(); ++i) {
        (void)context.fs().remove(files::join(dir, copies[i].second));
    }
    return true;
}

cfg::Config base(std::string_view path, std::string_view pass, Context& context) {
    cfg::Config config;
    (void)load_into(config, path, pass, context);
    return config;
}

Result save(const cfg::Config& config, std::string_view path_view, std::string_view pass, Context& context) {
    const std::string path(path_view);
    Result result = save_steps(config, path, pass, context);
    if (result.ok()) {
        context.note_success(path);
    } else if (context.note_failure(path)) {
        context.log(path + " couldn't be saved: " + result.error);
    }
    return result;
}

}  // namespace SafeCfg
