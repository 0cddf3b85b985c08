// Any text either is refused with a reason, or reads as a valid state that writes and reads back to
// the same state. A refusal because the reader threw is the reader's fault, never the input's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "physics/input_check.h"
#include "wire/match_state_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    wire::Read<CarromEngine::MatchState> s = wire::parse_match_state(text);
    if (!s) {
        if (s.why.empty() || s.internal) std::abort();
        return 0;
    }
    if (!CarromEngine::check_state(*s.value)) std::abort();
    wire::Read<CarromEngine::MatchState> again =
        wire::parse_match_state(wire::match_state_json(*s.value).dump());
    if (!again || !(*again.value == *s.value)) std::abort();
    return 0;
}
