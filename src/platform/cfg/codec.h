#pragma once
// A configuration to and from the bytes of its file: the text form when the pass phrase is empty,
// else the encrypted form of that text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/cfg/config.h"
#include "platform/cfg/text.h"

namespace cfg {

struct Encoded {
    std::optional<std::string> bytes;
    std::string error;
};

// Refuses what decode() would not read back (nesting deeper than MAX_DEPTH, text over
// MAX_TEXT_BYTES), so that bytes equal to an encoding are known to decode with the same pass phrase.
Encoded encode(const Config& config, std::string_view pass);
Parsed decode(std::string_view bytes, std::string_view pass);

}  // namespace cfg
