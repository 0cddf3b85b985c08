#pragma once

#include <string>
#include <string_view>

namespace text {

// Malformed sequences become U+FFFD one byte at a time, so any byte string decodes.
std::u32string decode_utf8(std::string_view s);

}  // namespace text
