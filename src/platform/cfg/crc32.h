#pragma once
// CRC-32 (the zlib polynomial): any burst of up to 32 damaged bits changes it.
#include <cstdint>
#include <string_view>

namespace cfg {

std::uint32_t crc32(std::string_view bytes);

}  // namespace cfg
