/*
 * Checks how the user data folder is chosen and how paths are split. The choice runs through a
 * table of inputs: an explicit option beats XDG_DATA_HOME, which beats HOME, and with none of them
 * set no folder comes back.
 */
#include "platform/files/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, UserDataFolderResolution) {
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        std::optional<std::string> want;
    };
    // The option is used exactly as given, while the others get carrom appended; a trailing slash
    // must not turn into a double one.
    const Case cases[] = {
        {"/opt/d", "/x", "/h", "/opt/d"},
        {"", "/x/data", "/h", "/x/data/carrom"},
        {"", "/x/data/", "/h", "/x/data/carrom"},
        {"", "relative/data", "/h", "/h/.local/share/carrom"},  // a relative XDG_DATA_HOME is ignored
        {"", "", "/h", "/h/.local/share/carrom"},
        {"", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::resolve_user_data_dir(c.option, c.xdg, c.home), c.want) << c.option << "|" << c.xdg;
    }
}

TEST(Paths, ParentAndName) {
    EXPECT_EQ(files::parent_of("a/b/c.cfg"), "a/b");
    EXPECT_EQ(files::parent_of("c.cfg"), ".");
    EXPECT_EQ(files::parent_of("/c.cfg"), "/");
    EXPECT_EQ(files::file_name_of("a/b/c.cfg"), "c.cfg");
    EXPECT_EQ(files::file_name_of("c.cfg"), "c.cfg");
}

}  // namespace
