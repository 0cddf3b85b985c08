#pragma once
// Which entry names of an archive are safe to use as paths under a folder of ours. Content packs come
// from the network: a name must never lead outside the folder it is mounted in, alias another name, or
// mean something else on another system.
#include <string_view>

namespace platform {

enum class ZipNameProblem {
    none,
    empty,      // "" or "/" alone
    nul,        // a NUL byte, which C paths would cut short
    control,    // another control character
    backslash,  // a separator on some systems, a letter on others
    absolute,   // starts with "/"
    drive,      // "C:" and the like
    parent,     // a ".." component
    dot,        // a "." or empty component: the same path under a second name
    too_long,   // a component over 255 bytes or a name over 1024
};

const char* describe(ZipNameProblem problem);

// The raw name as stored; a trailing "/" marks a folder and is allowed.
ZipNameProblem check_zip_name(std::string_view raw);

}  // namespace platform
