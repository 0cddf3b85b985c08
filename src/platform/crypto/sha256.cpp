/*
 * Computes SHA-256 through OpenSSL, in one call for bytes in memory and piece by piece for a file.
 * The file form keeps the file and the digest context in owning pointers, so each early return
 * releases both.
 */
#include "platform/crypto/sha256.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct MdFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
// unique_ptr skips its deleter for a null pointer, so a failed open does not reach fclose.
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Sha256Digest sha256(std::span<const std::uint8_t> bytes) {
    Sha256Digest out{};
    unsigned int len = 0;
    // EVP_Digest fails only when out of memory; the zero digest it then leaves matches no file.
    EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_sha256(), nullptr);
    return out;
}

std::optional<std::string> sha256_file(const std::filesystem::path& path, std::stop_token stop) {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        // Tested before each 64 KiB piece, so a stop request waits for at most one read and its
        // hashing.
        if (stop.stop_requested()) return std::nullopt;
        std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (n > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), n) != 1) return std::nullopt;
        // A short read means end of file or an error, and only ferror tells which; without it a
        // partly read file would yield a digest. A file of exactly 65536 bytes ends on a second
        // read of 0 bytes.
        if (n < buffer.size()) {
            if (std::ferror(file.get())) return std::nullopt;
            break;
        }
    }
    Sha256Digest out{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1) return std::nullopt;
    return to_hex(out);
}

}  // namespace platform
