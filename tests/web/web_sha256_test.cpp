#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/crypto/sha256.h"

namespace {

std::string openssl_hex(const std::string& bytes) {
    unsigned char out[32];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &len, EVP_sha256(), nullptr);
    return platform::to_hex({out, len});
}

// Every length across the padding's edges (55, 56 and 64 bytes a block) and a few blocks more.
TEST(WebSha256, MatchesOpenSslAtEveryLengthAroundTheBlockEdges) {
    std::string bytes;
    for (int n = 0; n <= 300; ++n) {
        ASSERT_EQ(platform::sha256_hex(bytes), openssl_hex(bytes)) << n << " bytes";
        bytes.push_back(static_cast<char>((n * 131 + 7) & 0xFF));
    }
}

TEST(WebSha256, KnownDigests) {
    EXPECT_EQ(platform::sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(platform::sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// A file read in pieces hashes as the whole; a missing file has no digest.
TEST(WebSha256, FilesHashAcrossTheirReadPieces) {
    const auto path = std::filesystem::temp_directory_path() / "web_sha256_test.bin";
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    EXPECT_EQ(platform::sha256_file(path), openssl_hex(bytes));
    std::filesystem::remove(path);
    EXPECT_EQ(platform::sha256_file(path), std::nullopt);
}

}  // namespace
