#pragma once
// The phone add-ons and native plugins as one bundle, made once at start-up. Every member is set; on
// the desktop each is the stand-in that answers "not available" in its own terms.
#include <filesystem>
#include <memory>

#include "platform/system/addons/auth_return.h"
#include "platform/system/addons/notify.h"
#include "platform/system/addons/redovive.h"
#include "platform/system/addons/sign_in.h"
#include "platform/system/addons/vuravozi.h"

namespace platform {

struct Addons {
    std::unique_ptr<Notify> notify;
    std::unique_ptr<SignIn> sign_in;
    std::unique_ptr<AuthReturn> auth_return;
    std::unique_ptr<ReDovive> redovive;
    std::unique_ptr<VuRavozi> vuravozi;
};

// The opener must outlive the bundle; cache_folder is where sign-in return links are left.
Addons desktop_addons(UrlOpener& opener, const std::filesystem::path& cache_folder);

}  // namespace platform
