#pragma once
// The encrypted file form: AES-256-GCM under a key derived from a pass phrase by PBKDF2-HMAC-SHA256
// with a fresh random salt per file. Layout: "CCFGAES1", the iteration count (4 bytes, big-endian),
// the 16-byte salt, the 12-byte nonce, the ciphertext, the 16-byte tag; everything before the
// ciphertext is authenticated too. A wrong pass phrase and damaged bytes both fail the open.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cfg {

inline constexpr std::uint32_t KDF_ITERATIONS = 310000;
// Files asking for more work than this are refused rather than let stall the reader.
inline constexpr std::uint32_t KDF_MAX_ITERATIONS = 10000000;

struct Sealed {
    std::optional<std::string> bytes;
    std::string error;
};

Sealed seal(std::string_view plain, std::string_view pass, std::uint32_t iterations = KDF_ITERATIONS);
Sealed unseal(std::string_view bytes, std::string_view pass);

}  // namespace cfg
