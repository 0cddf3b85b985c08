// Any bytes as an archive's tail: the directory reader must give names or nothing, never read out of
// bounds or run away.
#include <cstdint>
#include <cstdio>

#include "platform/zip/central_directory.h"
#include "platform/zip/zip_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!f) return 0;
    if (auto names = platform::read_central_names(f, 1000))
        for (const auto& n : *names) platform::check_zip_name(n);
    std::fclose(f);
    return 0;
}
