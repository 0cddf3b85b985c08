/*
 * Simulates a disk with two name tables, _live and _durable, over shared inodes that each hold
 * live and durable bytes. The FileSystem operations pass through begin() first, which counts the
 * call and decides whether it fails, before they touch the tables. Writes change live bytes,
 * sync() and sync_dir() carry bytes and names over separately, and power_on() rebuilds the live
 * side from the durable one. In strict mode a newly written file comes back whole only after both
 * syncs.
 */
#include "platform/files/memory_file_system.h"

#include "platform/files/paths.h"

namespace files {

MemoryFileSystem::MemoryFileSystem(Durability durability) : _durability(durability) {
    _dirs.insert(".");
    _dirs.insert("/");
}

Status MemoryFileSystem::begin(Op op, const std::string& path) {
    // Calls are numbered from 0 and failed ones count too: after cut_power_at(2) on a new object,
    // two calls run and the third turns the power off. It stays off until power_on().
    std::size_t index = _ops++;
    if (index >= _cut_at) _powered = false;
    if (!_powered) return Error{Errc::io, path + ": no power"};
    if (_fail && _fail(op, path)) return Error{Errc::io, path + ": injected I/O error"};
    return {};
}

bool MemoryFileSystem::dir_exists(const std::string& dir) const {
    return _dirs.count(dir) > 0;
}

std::shared_ptr<MemoryFileSystem::Inode> MemoryFileSystem::find(const std::string& path) const {
    auto it = _live.find(path);
    return it == _live.end() ? nullptr : it->second;
}

void MemoryFileSystem::put_name(const std::string& path, std::shared_ptr<Inode> inode) {
    // The durable table takes its copy first, because the move below empties the pointer.
    if (_durability == Durability::eager_names) _durable[path] = inode;
    _live[path] = std::move(inode);
}

void MemoryFileSystem::drop_name(const std::string& path) {
    _live.erase(path);
    if (_durability == Durability::eager_names) _durable.erase(path);
}

static Error missing(std::string_view what, const std::string& path) {
    return Error{Errc::not_found, std::string(what) + " " + path + ": No such file or directory"};
}

Result<std::string> MemoryFileSystem::read(const std::string& path, std::size_t max_bytes) {
    if (Status s = begin(Op::read, path); !s.ok()) return s.error();
    auto inode = find(path);
    if (!inode) return missing("read", path);
    if (inode->live.size() > max_bytes) return Error{Errc::too_large, "read " + path + ": too large"};
    std::string bytes = inode->live;
    // Flips one bit, so 'a' (0x61) reads as 'A' (0x41); the length is unchanged and the stored
    // bytes are untouched.
    if (_garble && _garble(path) && !bytes.empty()) bytes.back() = static_cast<char>(bytes.back() ^ 0x20);
    return bytes;
}

Status MemoryFileSystem::write(const std::string& path, std::string_view data) {
    if (Status s = begin(Op::write, path); !s.ok()) return s;
    if (!dir_exists(parent_of(path))) return missing("write", path);
    if (auto inode = find(path)) {
        // The inode is kept, so its durable bytes stay the old ones until sync() and a cut before
        // that can bring the old content back.
        inode->live = std::string(data);
    } else {
        // A new inode has empty durable bytes: if its name becomes durable before sync(), the file
        // is there but empty after a cut.
        put_name(path, std::make_shared<Inode>(Inode{std::string(data), {}}));
    }
    return {};
}

Status MemoryFileSystem::sync(const std::string& path) {
    if (Status s = begin(Op::sync, path); !s.ok()) return s;
    auto inode = find(path);
    if (!inode) return missing("sync", path);
    inode->durable = inode->live;
    return {};
}

Status MemoryFileSystem::sync_dir(const std::string& dir) {
    if (Status s = begin(Op::sync_dir, dir); !s.ok()) return s;
    if (!dir_exists(dir)) return missing("sync folder", dir);
    // This folder's names are cleared first so that deletions and renames away become durable too;
    // other folders' names stay. In strict mode, after a durable a/t is renamed to b/f,
    // sync_dir("b") alone leaves both names to come back after a cut.
    for (auto it = _durable.begin(); it != _durable.end();) {
        it = parent_of(it->first) == dir ? _durable.erase(it) : std::next(it);
    }
    for (const auto& [path, inode] : _live) {
        if (parent_of(path) == dir) _durable[path] = inode;
    }
    return {};
}

Status MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (Status s = begin(Op::rename, from); !s.ok()) return s;
    auto inode = find(from);
    if (!inode) return missing("rename", from);
    if (!dir_exists(parent_of(to))) return missing("rename", to);
    drop_name(from);
    // The same inode goes under the new name, so bytes not synced before the rename are still not
    // durable after it.
    put_name(to, inode);
    return {};
}

Status MemoryFileSystem::copy(const std::string& from, const std::string& to, std::size_t max_bytes) {
    if (Status s = begin(Op::copy, from); !s.ok()) return s;
    auto source = find(from);
    if (!source) return missing("copy", from);
    if (source->live.size() > max_bytes) return Error{Errc::too_large, "copy " + from + ": too large"};
    if (!dir_exists(parent_of(to))) return missing("copy", to);
    if (auto target = find(to)) {
        target->live = source->live;
    } else {
        put_name(to, std::make_shared<Inode>(Inode{source->live, {}}));
    }
    return {};
}

Status MemoryFileSystem::remove(const std::string& path) {
    if (Status s = begin(Op::remove, path); !s.ok()) return s;
    if (!find(path)) return missing("delete", path);
    drop_name(path);
    return {};
}

Result<std::vector<std::string>> MemoryFileSystem::list(const std::string& dir) {
    if (Status s = begin(Op::list, dir); !s.ok()) return s.error();
    if (!dir_exists(dir)) return missing("list", dir);
    std::vector<std::string> names;
    for (const auto& [path, inode] : _live) {
        if (parent_of(path) == dir) names.push_back(file_name_of(path));
    }
    return names;
}

Result<bool> MemoryFileSystem::exists(const std::string& path) {
    if (Status s = begin(Op::exists, path); !s.ok()) return s.error();
    return find(path) != nullptr || dir_exists(path);
}

Status MemoryFileSystem::open_dir(const std::string& dir) {
    if (Status s = begin(Op::open_dir, dir); !s.ok()) return s;
    if (!dir_exists(dir)) return missing("open folder", dir);
    return {};
}

Status MemoryFileSystem::make_dirs(const std::string& dir) {
    if (Status s = begin(Op::make_dirs, dir); !s.ok()) return s;
    // For "a/b/c" this adds a/b/c, a/b and a, then stops at "."; folders survive a cut at once, as
    // power_on() leaves _dirs alone.
    for (std::string d = dir; !dir_exists(d); d = parent_of(d)) _dirs.insert(d);
    return {};
}

void MemoryFileSystem::power_on() {
    // The copied table shares its inodes with _durable, so only their live bytes need resetting.
    // The operation count and the injected failures carry on, while the planned cut is cleared.
    _live = _durable;
    for (auto& [path, inode] : _live) inode->live = inode->durable;
    _powered = true;
    _cut_at = static_cast<std::size_t>(-1);
}

// Bypasses begin(), so a fixture neither uses up an operation index nor meets an injected failure.
void MemoryFileSystem::set_file(const std::string& path, std::string_view data) {
    for (std::string d = parent_of(path); !dir_exists(d); d = parent_of(d)) _dirs.insert(d);
    auto inode = std::make_shared<Inode>(Inode{std::string(data), std::string(data)});
    _live[path] = inode;
    _durable[path] = inode;
}

std::set<std::string> MemoryFileSystem::files() const {
    std::set<std::string> out;
    for (const auto& [path, inode] : _live) out.insert(path);
    return out;
}

}  // namespace files
