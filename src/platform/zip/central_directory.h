#pragma once
// The entry names exactly as an archive's central directory stores them. libzip hands names out as
// C strings and turns a NUL inside one into a space, which would let "a\0.png" pass as "a .png"; the
// safety check therefore reads the raw names itself.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// nullopt when the end records or the directory cannot be read, or hold more than max_entries.
std::optional<std::vector<std::string>> read_central_names(const std::filesystem::path& path,
                                                           std::size_t max_entries);
// The same from an open file, read from its end; the file stays open.
std::optional<std::vector<std::string>> read_central_names(std::FILE* file, std::size_t max_entries);

}  // namespace platform
