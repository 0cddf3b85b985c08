#pragma once
// The one reader for files that a person names to a tool (a trace, a counters file, a saved state).
// Unlike the game's own files, links are followed and pipes are read, as a shell user expects; a
// folder is refused. The size is checked while the bytes arrive, never taken from the file's
// reported length, so a device or an endless pipe stops at max_bytes with too_large instead of
// filling memory.
#include <cstddef>
#include <string>

#include "platform/files/status.h"

namespace files {

Result<std::string> read_input(const std::string& path, std::size_t max_bytes);

}  // namespace files
