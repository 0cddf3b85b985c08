// OpenSSL's random bytes on the page: getentropy is the browser's crypto.getRandomValues.
#pragma once
#include <unistd.h>

#include <algorithm>

inline int RAND_bytes(unsigned char* out, int n) {
    // getentropy gives at most 256 bytes a call.
    while (n > 0) {
        const int piece = std::min(n, 256);
        if (getentropy(out, static_cast<std::size_t>(piece)) != 0) return 0;
        out += piece;
        n -= piece;
    }
    return 1;
}
