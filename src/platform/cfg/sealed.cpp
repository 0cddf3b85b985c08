/*
 * Encrypts a byte string into one self-describing blob and opens it again. seal() builds the
 * header, fills its salt and nonce with random bytes, turns the pass phrase into a key through
 * derive(), then gives the cipher the header as authenticated data and the plain bytes to encrypt.
 * unseal() checks the header fields, derives the same key from the stored salt and count, and
 * hands out plain text only once the tag has matched. Both go through one process-wide key cache
 * inside derive(), guarded by a mutex.
 */
#include "platform/cfg/sealed.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <openssl/sha.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace cfg {

namespace {

constexpr std::string_view MAGIC = "CCFGAES1";
constexpr std::size_t SALT = 16;
constexpr std::size_t NONCE = 12;
constexpr std::size_t TAG = 16;
// 8 + 4 + 16 + 12 = 40 bytes, so the ciphertext starts at offset 40 and the shortest sealed file,
// one of an empty text, is 56 bytes.
constexpr std::size_t HEADER = MAGIC.size() + 4 + SALT + NONCE;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Wiped when it goes out of scope.
struct Key {
    std::array<unsigned char, 32> bytes{};
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

const unsigned char* u8(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* u8(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

// A save derives the key of the file it writes, reads that file back and reads the file it
// replaces; the last few keys are kept so that each salt costs the slow derivation once.
class KeyCache {
  public:
    ~KeyCache() {
        for (Entry& e : _entries) OPENSSL_cleanse(&e, sizeof e);
    }

    bool find(const unsigned char* id, Key& key) {
        std::lock_guard lock(_mutex);
        for (const Entry& e : _entries) {
            // An unfilled slot has an all-zero id, so the flag, not the id, tells whether it holds
            // a key.
            if (e.used && std::memcmp(e.id, id, sizeof e.id) == 0) {
                key.bytes = e.key;
                return true;
            }
        }
        return false;
    }

    // Slots are filled in turn: the fifth key added overwrites the first, and a hit in find() does
    // not renew a slot. The lock is released between find() and add(), so two threads missing the
    // same id may each add it, which costs a slot but stores the same key.
    void add(const unsigned char* id, const Key& key) {
        std::lock_guard lock(_mutex);
        Entry& e = _entries[_next];
        _next = (_next + 1) % _entries.size();
        std::memcpy(e.id, id, sizeof e.id);
        e.key = key.bytes;
        e.used = true;
    }

  private:
    struct Entry {
        unsigned char id[SHA256_DIGEST_LENGTH];
        std::array<unsigned char, 32> key;
        bool used = false;
    };
    std::mutex _mutex;
    std::array<Entry, 4> _entries{};
    std::size_t _next = 0;
};

// Fills `key` from the cache or by the slow derivation. The phrase length at the front of the
// hashed material marks where the phrase ends, so bytes moved between phrase and salt cannot give
// the same material.
bool derive(Key& key, std::string_view pass, std::string_view salt, std::uint32_t iterations) {
    static KeyCache cache;
    // The entry is named by a hash of everything the key depends on, never by the phrase itself.
    std::string material = std::to_string(pass.size()) + ":" + std::string(pass) + std::string(salt) +
                           std::to_string(iterations);
    unsigned char id[SHA256_DIGEST_LENGTH];
    bool hashed = EVP_Digest(material.data(), material.size(), id, nullptr, EVP_sha256(), nullptr) == 1;
    // Wiped before the result is looked at, so this buffer is cleared on the failure path as well.
    OPENSSL_cleanse(material.data(), material.size());
    if (!hashed) return false;
    if (cache.find(id, key)) return true;
    // Runs without the cache lock held, so other threads can look up keys during the slow work. A
    // failure returns before add() and leaves the cache as it was.
    if (PKCS5_PBKDF2_HMAC(pass.data(), static_cast<int>(pass.size()), u8(salt), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(key.bytes.size()),
                          key.bytes.data()) != 1) {
        return false;
    }
    cache.add(id, key);
    return true;
}

Sealed failed(std::string text) {
    return {std::nullopt, std::move(text)};
}

}  // namespace

Sealed seal(std::string_view plain, std::string_view pass, std::uint32_t iterations) {
    if (iterations == 0 || iterations > KDF_MAX_ITERATIONS) return failed("bad iteration count");
    // The cipher calls take int lengths. The 64 spare bytes cover the header and tag, 56 together,
    // so whatever is sealed here stays under the size limit in unseal().
    if (plain.size() > static_cast<std::size_t>(INT32_MAX) - 64) return failed("too large to encrypt");
    std::string out(HEADER, '\0');
    out.replace(0, MAGIC.size(), MAGIC);
    // Highest byte first: 310000 is 0x0004BAF0 and is stored as 00 04 BA F0.
    for (int i = 0; i < 4; ++i)
        out[MAGIC.size() + i] = static_cast<char>((iterations >> (24 - 8 * i)) & 0xFF);
    // Both pointers reach into `out`, which must not grow until the nonce has been used; the body
    // is therefore built apart and appended at the end.
    unsigned char* salt = u8(out) + MAGIC.size() + 4;
    unsigned char* nonce = salt + SALT;
    // Salt and nonce lie side by side, so one call fills both. GCM must never see the same nonce
    // twice under one key, hence new bytes for each seal.
    if (RAND_bytes(salt, SALT + NONCE) != 1) return failed("no random bytes for the salt");
    Key key;
    if (!derive(key, pass, std::string_view(out).substr(MAGIC.size() + 4, SALT), iterations)) {
        return failed("key derivation failed");
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The cipher is chosen first, then the nonce length, and only then are key and nonce loaded.
    // The last call has no output buffer, which makes GCM take the header as authenticated data
    // instead of encrypting it.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes.data(), nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, u8(out), HEADER) != 1) {
        return failed("cipher set-up failed");
    }
    // GCM ciphertext is as long as the plain text, so the tag goes right after it. The tag can be
    // read only after the final call.
    std::string body(plain.size() + TAG, '\0');
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), u8(body), &written, u8(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), u8(body) + written, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG, u8(body) + plain.size()) != 1) {
        return failed("encryption failed");
    }
    out += body;
    return {std::move(out), {}};
}

Sealed unseal(std::string_view bytes, std::string_view pass) {
    // The size test comes first because the offsets below count on at least 56 bytes.
    if (bytes.size() < HEADER + TAG || bytes.substr(0, MAGIC.size()) != MAGIC)
        return failed("not an encrypted file");
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return failed("too large to decrypt");
    std::uint32_t iterations = 0;
    for (int i = 0; i < 4; ++i)
        iterations = (iterations << 8) | static_cast<unsigned char>(bytes[MAGIC.size() + i]);
    // The count is read before anything is authenticated, so it is bounded here before the
    // derivation spends time on it.
    if (iterations == 0 || iterations > KDF_MAX_ITERATIONS) return failed("bad iteration count");
    std::string_view salt = bytes.substr(MAGIC.size() + 4, SALT);
    const unsigned char* nonce = u8(bytes) + MAGIC.size() + 4 + SALT;
    // In a 100-byte file the ciphertext is bytes 40 to 83 and the tag bytes 84 to 99.
    std::string_view cipher = bytes.substr(HEADER, bytes.size() - HEADER - TAG);
    // Copied because the control call that sets the tag takes a non-const pointer.
    std::string tag(bytes.substr(bytes.size() - TAG));
    Key key;
    if (!derive(key, pass, salt, iterations)) return failed("key derivation failed");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes.data(), nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, u8(bytes), HEADER) != 1) {
        return failed("cipher set-up failed");
    }
    std::string plain(cipher.size(), '\0');
    int written = 0;
    // The update call releases bytes before they are authenticated; the final call compares the
    // tag, which must be set by then. On a mismatch the decrypted bytes are wiped and do not reach
    // the caller.
    if (EVP_DecryptUpdate(ctx.get(), u8(plain), &written, u8(cipher), static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG, u8(tag)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), u8(plain) + written, &len) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return failed("wrong pass phrase or damaged file");
    }
    return {std::move(plain), {}};
}

}  // namespace cfg
