/*
 * Builds the desktop bundle, one object per member; sign-in is given the opener and the auth
 * return the cache folder.
 */
#include "platform/system/addons/addons.h"

namespace platform {

Addons desktop_addons(UrlOpener& opener, const std::filesystem::path& cache_folder) {
    Addons a;
    a.notify = std::make_unique<DesktopNotify>();
    a.sign_in = std::make_unique<DesktopSignIn>(opener);
    a.auth_return = std::make_unique<DesktopAuthReturn>(cache_folder);
    a.redovive = std::make_unique<DesktopReDovive>();
    a.vuravozi = std::make_unique<DesktopVuRavozi>();
    return a;
}

}  // namespace platform
