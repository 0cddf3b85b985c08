#pragma once
// 64-bit FNV-1a for the golden hashes: a change of any bit in what a test feeds it changes the value.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

class Fnv64 {
  public:
    // A 64-bit word, its bytes low first.
    void add(std::uint64_t v) {
        for (int k = 0; k < 8; ++k) mix(static_cast<unsigned char>((v >> (8 * k)) & 0xffU));
    }
    // memcpy rather than std::bit_cast: the web toolchain's library lacks it.
    void add(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(std::int64_t v) { add(static_cast<std::uint64_t>(v)); }
    void add(int v) { add(static_cast<std::int64_t>(v)); }
    void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 0)); }
    void add_text(std::string_view text) {
        for (char c : text) mix(static_cast<unsigned char>(c));
    }

    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(_h));
        return buf;
    }

  private:
    void mix(unsigned char byte) {
        _h ^= byte;
        _h *= 0x100000001b3ULL;
    }

    std::uint64_t _h = 0xcbf29ce484222325ULL;
};
