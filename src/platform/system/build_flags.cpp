/*
 * Turns the CARROM_ compile definitions into one BuildFlags value, built at the first
 * build_flags() call and shared from then on.
 */
#include "platform/system/build_flags.h"

namespace platform {

namespace {

BuildFlags compiled() {
    BuildFlags f;
#ifdef CARROM_WEB
    f.web = true;
#endif
#ifdef CARROM_ANDROID
    f.android = true;
#endif
#ifdef CARROM_IOS
    f.ios = true;
#endif
#ifdef CARROM_DEV
    f.dev = true;
#endif
#ifdef CARROM_QA
    f.qa = true;
#endif
#ifdef CARROM_DIRECT
    f.direct = true;
#endif
#ifdef CARROM_PLAY
    f.play = true;
#endif
    // Derived last, once the platform flags are set. A build that defines none of web, Android or
    // iOS counts as desktop.
    f.mobile = f.android || f.ios;
    f.desktop = !f.web && !f.mobile;
    return f;
}

}  // namespace

bool BuildFlags::has(std::string_view feature) const {
    // A new flag needs its own entry here, or has() answers false for it. Names match
    // case-sensitively.
    const std::pair<std::string_view, bool> all[] = {
        {"web", web}, {"mobile", mobile}, {"desktop", desktop}, {"android", android}, {"ios", ios},
        {"dev", dev}, {"qa", qa},         {"direct", direct},   {"play", play}};
    for (const auto& [name, on] : all)
        if (name == feature) return on;
    return false;
}

const BuildFlags& build_flags() {
    static const BuildFlags flags = compiled();
    return flags;
}

}  // namespace platform
