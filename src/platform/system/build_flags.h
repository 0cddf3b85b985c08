#pragma once
// The build's feature flags, fixed when it is compiled (CMake options CARROM_WEB, CARROM_ANDROID,
// CARROM_IOS, CARROM_QA, CARROM_DIRECT, CARROM_PLAY; dev in Debug builds).
#include <string_view>

namespace platform {

struct BuildFlags {
    bool web = false;
    bool mobile = false;  // android or ios
    bool desktop = false;
    bool android = false;
    bool ios = false;
    bool dev = false;
    bool qa = false;
    bool direct = false;  // an app that updates itself, outside a store
    bool play = false;    // a store build

    // By the feature's lower-case name ("web", "mobile", ...); false for a name it does not know.
    bool has(std::string_view feature) const;
};

const BuildFlags& build_flags();

}  // namespace platform
