#pragma once
// Cryptographic random bytes (OpenSSL's generator), for ids, salts and secrets; never a seeded
// generator's place.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// False when the generator could not deliver; the bytes are then unusable.
bool random_bytes(std::span<std::uint8_t> out);
std::optional<std::vector<std::uint8_t>> random_bytes(std::size_t count);
// count random bytes as 2 * count lower-case hex digits.
std::optional<std::string> random_hex(std::size_t count);

}  // namespace platform
