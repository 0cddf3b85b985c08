#pragma once
// 64-bit FNV-1a for the golden hashes: a change of any bit in what a test feeds it changes the value.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/numeric/stable_hash.h"

class Fnv64 {
  public:
    // A 64-bit word, its bytes low first.
    void add(std::uint64_t v) { _h.word(v); }
    // memcpy rather than std::bit_cast: the web toolchain's library lacks it.
    void add(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(std::int64_t v) { add(static_cast<std::uint64_t>(v)); }
    void add(int v) { add(static_cast<std::int64_t>(v)); }
    void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 0)); }
    void add_text(std::string_view text) { _h.text(text); }

    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(_h.value()));
        return buf;
    }

  private:
    platform::StableHash64 _h;
};
