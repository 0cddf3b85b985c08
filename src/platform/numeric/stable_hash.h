#pragma once
// The one stable hash of the code base, FNV-1a: the same value for the same bytes on every device,
// build and compiler, so it may pick a face for a name, seed a painter or a sound, and mark a board on
// the wire. It is not a secret's hash (that is SHA-256).
#include <cstdint>
#include <string_view>

namespace platform {

template <class Word>
class StableHash {
    static_assert(sizeof(Word) == 4 || sizeof(Word) == 8, "FNV-1a is defined here for 32 and 64 bits");

  public:
    static constexpr Word OFFSET = sizeof(Word) == 4 ? Word(2166136261u) : Word(0xcbf29ce484222325ULL);
    static constexpr Word PRIME = sizeof(Word) == 4 ? Word(16777619u) : Word(0x100000001b3ULL);

    constexpr StableHash& byte(std::uint8_t b) {
        _h = (_h ^ b) * PRIME;
        return *this;
    }
    constexpr StableHash& text(std::string_view s) {
        for (char c : s) byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    // A 64-bit word, its bytes low first.
    constexpr StableHash& word(std::uint64_t v) {
        for (int k = 0; k < 8; ++k) byte(static_cast<std::uint8_t>((v >> (8 * k)) & 0xffU));
        return *this;
    }
    constexpr Word value() const { return _h; }

  private:
    Word _h = OFFSET;
};

using StableHash32 = StableHash<std::uint32_t>;
using StableHash64 = StableHash<std::uint64_t>;

constexpr std::uint32_t stable_hash32(std::string_view s) {
    return StableHash32().text(s).value();
}
constexpr std::uint64_t stable_hash(std::string_view s) {
    return StableHash64().text(s).value();
}

}  // namespace platform
