// The one call of OpenSSL's that the page's sources keep: wiping a secret. The page has no OpenSSL
// (no port is fetched); a volatile store cannot be optimised away.
#pragma once
#include <cstddef>

inline void OPENSSL_cleanse(void* p, std::size_t n) {
    volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
    while (n--) *b++ = 0;
}
