/*
 * Pins how SafeCfg::profile_path turns a base path and a profile name into a file name of the
 * profile's own, first with the name passed in, then with it read from VM_PROFILE.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/safe_cfg/safe_cfg.h"

namespace {

TEST(ProfilePath, NamesEachProfilesFilesApart) {
    struct Case {
        const char* path;
        const char* profile;
        const char* want;
    };
    // The suffix goes before the last dot of the file name only, so the dot in /data/v1.2 starts
    // no extension. Each separator, space or control character inside the name becomes one
    // underscore, which keeps ../../etc a single file name, and a 40-digit name is cut to 32.
    const Case cases[] = {
        {"settings.cfg", "", "settings.cfg"},
        {"settings.cfg", "   \t ", "settings.cfg"},
        {"settings.cfg", "two", "settings-two.cfg"},
        {"settings.cfg", "  two  ", "settings-two.cfg"},
        {"settings.cfg", "a/b", "settings-a_b.cfg"},
        {"settings.cfg", ":/\\?*\"|%<>", "settings-__________.cfg"},
        {"settings.cfg", "../../etc", "settings-.._.._etc.cfg"},
        {"settings.cfg", "my profile", "settings-my_profile.cfg"},
        {"settings.cfg", "tab\x01nul", "settings-tab_nul.cfg"},
        {"settings.cfg", "0123456789012345678901234567890123456789",
         "settings-01234567890123456789012345678901.cfg"},
        {"/home/u/.local/share/carrom/recent.cfg", "qa", "/home/u/.local/share/carrom/recent-qa.cfg"},
        {"/data/v1.2/settings", "qa", "/data/v1.2/settings-qa"},
        {"online.cfg.bak", "qa", "online.cfg-qa.bak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeCfg::profile_path(c.path, c.profile), c.want) << c.path << " / " << c.profile;
    }
}

TEST(ProfilePath, ReadsTheEnvironment) {
    ::setenv("VM_PROFILE", "two", 1);
    EXPECT_EQ(SafeCfg::profile_path("settings.cfg"), "settings-two.cfg");
    ::unsetenv("VM_PROFILE");
    // The variable is looked up again on each call; a profile remembered from the first call would
    // fail here.
    EXPECT_EQ(SafeCfg::profile_path("settings.cfg"), "settings.cfg");
}

}  // namespace
