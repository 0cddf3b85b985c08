#pragma once
// SHA-256 through OpenSSL. Digests are written as 64 lower-case hex digits, the form that the
// content manifests and package checks compare.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::span<const std::uint8_t> bytes);
std::string sha256_hex(std::string_view text);
std::string to_hex(std::span<const std::uint8_t> bytes);

// Reads the file in pieces, so a large download never sits in memory whole. nullopt when the file
// cannot be opened or read, or when stop is requested part-way. Large files: run it on the worker pool.
std::optional<std::string> sha256_file(const std::filesystem::path& path, std::stop_token stop = {});

}  // namespace platform
