#pragma once
// A file system in memory for tests. It keeps two views: what programs see, and what would survive
// a power cut. Only sync() moves a file's bytes into the durable view and only sync_dir() moves a
// folder's names; everything else reverts on power_on(). The power can be cut at any operation
// index, and single operations can be made to fail.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/files/file_system.h"

namespace files {

class MemoryFileSystem final : public FileSystem {
  public:
    enum class Op { read, write, sync, sync_dir, rename, copy, remove, list, exists, open_dir, make_dirs };

    // strict: folder entries are durable only after sync_dir (what POSIX promises).
    // eager_names: entries are durable at once, bytes still only after sync (a journalling file
    // system that commits metadata ahead of data).
    enum class Durability { strict, eager_names };

    explicit MemoryFileSystem(Durability durability = Durability::strict);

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

    // Operations run so far (each call counts, failed or not).
    std::size_t ops() const { return _ops; }
    // The operation with this index and every one after it fail without effect, as if the machine
    // lost power just before it.
    void cut_power_at(std::size_t op_index) { _cut_at = op_index; }
    // Turns the machine back on: only the durable view remains.
    void power_on();
    // Makes matching operations fail with an I/O error (the power stays on).
    void fail_when(std::function<bool(Op, const std::string& path)> predicate) {
        _fail = std::move(predicate);
    }
    // Reads of matching paths return their bytes with the last one changed, as a disk that hands back
    // something other than what it was given.
    void garble_reads_when(std::function<bool(const std::string& path)> predicate) {
        _garble = std::move(predicate);
    }

    // Direct access for fixtures; set_file() makes the bytes and the name durable at once.
    void set_file(const std::string& path, std::string_view data);
    std::set<std::string> files() const;

  private:
    struct Inode {
        std::string live;
        std::string durable;
    };
    using Names = std::map<std::string, std::shared_ptr<Inode>>;

    Status begin(Op op, const std::string& path);
    bool dir_exists(const std::string& dir) const;
    std::shared_ptr<Inode> find(const std::string& path) const;
    void put_name(const std::string& path, std::shared_ptr<Inode> inode);
    void drop_name(const std::string& path);

    Durability _durability;
    Names _live;
    Names _durable;
    std::set<std::string> _dirs;
    std::size_t _ops = 0;
    std::size_t _cut_at = static_cast<std::size_t>(-1);
    bool _powered = true;
    std::function<bool(Op, const std::string&)> _fail;
    std::function<bool(const std::string&)> _garble;
};

}  // namespace files
