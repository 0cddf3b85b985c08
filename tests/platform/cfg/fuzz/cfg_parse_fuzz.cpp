// libFuzzer entry for the configuration text parser. The first byte chooses whether the closing line
// is checked; unchecked, the fuzzer reaches the grammar instead of stopping at the checksum. A refusal
// names its reason; whatever parses must write out and read back to the same configuration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cfg/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    cfg::ParseOptions options;
    options.require_trailer = (data[0] & 1) != 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    cfg::Parsed parsed = cfg::parse(text, options);
    if (!parsed.ok()) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    cfg::Parsed again = cfg::parse(cfg::to_text(*parsed.config));
    if (!again.ok() || !(*again.config == *parsed.config)) std::abort();
    return 0;
}
