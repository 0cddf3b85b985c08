// SHA-256 (FIPS 180-4) in the page, which has no OpenSSL; the browser's SubtleCrypto only answers
// asynchronously, and callers here want the digest at once.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/crypto/sha256.h"

namespace platform {

namespace {

// One constant goes into each of the 64 rounds in _compress(), in this order; any change alters
// the digests.
constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `n` must be 1 to 31, since a shift by 32 is undefined; the calls here use 2 to 25.
constexpr std::uint32_t rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// Streaming hash state for a single message: any number of update() calls, then finish() once,
// since finish() runs padding through the same state. Between updates `_used` stays below 64 and
// `_block` holds the bytes still waiting for a full block.
class Sha256 {
  public:
    void update(const std::uint8_t* p, std::size_t n) {
        _bits += std::uint64_t(n) * 8;
        while (n > 0) {
            // Takes what fits in the block: 100 bytes on an empty block give 64, which are
            // compressed at once, and 36 that stay for later.
            const std::size_t take = std::min(n, sizeof _block - _used);
            std::memcpy(_block + _used, p, take);
            _used += take;
            p += take;
            n -= take;
            if (_used == sizeof _block) {
                _compress();
                _used = 0;
            }
        }
    }
    Sha256Digest finish() {
        // Saved first because the padding goes through update(), which adds to `_bits` too, while
        // the stored length must count the message alone.
        const std::uint64_t bits = _bits;
        const std::uint8_t one = 0x80, zero = 0;
        // A 0x80 byte, then zeros up to offset 56, leave eight bytes for the length. A 3-byte
        // message gets 52 zeros and fits one block; a 60-byte one has no room, so its zeros fill
        // the first block and run on to offset 56 of a second.
        update(&one, 1);
        while (_used != 56) update(&zero, 1);
        std::uint8_t length[8];
        for (int i = 0; i < 8; ++i) length[i] = std::uint8_t(bits >> (56 - 8 * i));
        // These eight bytes complete the block and so trigger the last compression; `_h` is not
        // final before this.
        update(length, 8);
        Sha256Digest out{};
        // Each word is written highest byte first, whatever the byte order of the machine.
        for (int i = 0; i < 8; ++i)
            for (int b = 0; b < 4; ++b) out[std::size_t(4 * i + b)] = std::uint8_t(_h[i] >> (24 - 8 * b));
        return out;
    }

  private:
    void _compress() {
        std::uint32_t w[64];
        // Bytes are widened to 32 unsigned bits before shifting, since a plain byte would become a
        // signed int and 0x80 << 24 does not fit one.
        for (int i = 0; i < 16; ++i)
            w[i] = std::uint32_t(_block[4 * i]) << 24 | std::uint32_t(_block[4 * i + 1]) << 16 |
                   std::uint32_t(_block[4 * i + 2]) << 8 | std::uint32_t(_block[4 * i + 3]);
        // Each word needs earlier ones, the nearest two places back, so the array must be filled
        // upwards.
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = _h[0], b = _h[1], c = _h[2], d = _h[3], e = _h[4], f = _h[5], g = _h[6], h = _h[7];
        for (int i = 0; i < 64; ++i) {
            // Both sums are taken from the old a to h before any of them moves.
            const std::uint32_t t1 =
                h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // Moves from h back to a, so each variable takes its neighbour's value before that one
            // is overwritten.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // The result is added to the state from the previous blocks, which chains the blocks
        // together; the sums wrap at 32 bits as the algorithm requires.
        const std::uint32_t add[8] = {a, b, c, d, e, f, g, h};
        for (int i = 0; i < 8; ++i) _h[i] += add[i];
    }

    std::uint32_t _h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::uint8_t _block[64] = {};
    std::size_t _used = 0;
    std::uint64_t _bits = 0;
};

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// An empty span skips the loop in update(), so its possibly null pointer is never read, and
// finish() hashes the padding alone.
Sha256Digest sha256(std::span<const std::uint8_t> bytes) {
    Sha256 h;
    h.update(bytes.data(), bytes.size());
    return h.finish();
}

std::optional<std::string> sha256_file(const std::filesystem::path& path, std::stop_token stop) {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    Sha256 h;
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        if (stop.stop_requested()) return std::nullopt;
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        h.update(buffer.data(), n);
        // A short read is the end or an error, and ferror decides which, so a read failure gives
        // nullopt rather than the digest of a part.
        if (n < buffer.size()) {
            if (std::ferror(file.get())) return std::nullopt;
            break;
        }
    }
    return to_hex(h.finish());
}

}  // namespace platform
