#pragma once
// Committed golden files, found by their path in the source tree. A test that finds a different
// value writes the fresh one beside the golden as NAME.new.EXT (git ignores those) and names the
// move that accepts it, so an intended change is one command away.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace golden {

inline std::filesystem::path source_path(const std::string& rel) {
    return std::filesystem::path(CARROM_SOURCE_DIR) / rel;
}

// tests/x/name.png -> tests/x/name.new.png
inline std::filesystem::path fresh_path(const std::string& rel) {
    std::filesystem::path p = source_path(rel);
    const std::string ext = p.extension().string();
    return p.replace_extension(".new" + ext);
}

// The committed file's bytes; empty when it is missing.
inline std::string read_text(const std::string& rel) {
    std::ifstream in(source_path(rel), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// After a match: a fresh file from an earlier failure would only mislead.
inline void forget_fresh(const std::string& rel) {
    std::error_code ec;
    std::filesystem::remove(fresh_path(rel), ec);
}

// Writes the fresh bytes with `write(path)` through a temporary name, since every build of the
// suite may run the same test at once; returns the message a failing test shows.
template <class Write>
std::string keep_fresh(const std::string& rel, Write&& write) {
    const std::filesystem::path out = fresh_path(rel);
    const std::filesystem::path tmp = out.string() + "." + std::to_string(::getpid());
    std::error_code ec;
    if (!write(tmp.string())) return "could not write " + out.string();
    std::filesystem::rename(tmp, out, ec);
    if (ec) return "could not write " + out.string();
    return "the fresh one is " + out.string() + "; if the change is intended, accept it with: mv " +
           out.string() + " " + source_path(rel).string();
}

inline std::string write_fresh(const std::string& rel, const std::string& bytes) {
    return keep_fresh(rel, [&](const std::string& path) {
        std::ofstream f(path, std::ios::binary);
        f << bytes;
        return static_cast<bool>(f.flush());
    });
}

}  // namespace golden
