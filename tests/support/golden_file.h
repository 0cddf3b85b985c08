#pragma once
// Committed golden files, found by their path in the source tree. A test that finds a different
// value writes the fresh one to the same path under the build folder and names the copy that
// accepts it, so an intended change is one command away.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace golden {

inline std::filesystem::path source_path(const std::string& rel) {
    return std::filesystem::path(CARROM_SOURCE_DIR) / rel;
}

inline std::filesystem::path build_path(const std::string& rel) {
    return std::filesystem::path(CARROM_BINARY_DIR) / rel;
}

// The committed file's bytes; empty when it is missing.
inline std::string read_text(const std::string& rel) {
    std::ifstream in(source_path(rel), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The command that accepts a fresh file written with write_fresh.
inline std::string accept_command(const std::string& rel) {
    return "cp " + build_path(rel).string() + " " + source_path(rel).string();
}

// Writes the fresh bytes under the build folder; returns the message a failing test shows.
inline std::string write_fresh(const std::string& rel, const std::string& bytes) {
    const std::filesystem::path out = build_path(rel);
    std::filesystem::create_directories(out.parent_path());
    std::ofstream(out, std::ios::binary) << bytes;
    return "wrote " + out.string() + "; if the change is intended, accept it with: " + accept_command(rel);
}

}  // namespace golden
