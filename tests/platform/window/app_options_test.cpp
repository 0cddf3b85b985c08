/*
 * Checks that app::parse_options turns an argument list, without the program's name, into either
 * options or an exact error message.
 */
#include <gtest/gtest.h>

#include "carrom/options.h"

namespace {

TEST(AppOptions, ParsesTheProgramsCommandLine) {
    const auto ok =
        app::parse_options({"--headless", "--demo", "canvas", "--screenshot", "out.png", "--data", "d"});
    ASSERT_TRUE(ok.options) << ok.error;
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->demo, "canvas");
    EXPECT_EQ(ok.options->screenshot, "out.png");
    EXPECT_EQ(ok.options->data_dir, "d");

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A flag at the end of the list lacks its value, and an empty file name counts as lacking too.
    // Demo names are checked while parsing. For "--shaders x" the message names the flag and not
    // the x after it.
    const Case bad[] = {
        {{"--demo"}, "--demo needs a name"},
        {{"--demo", "board"}, "unknown demo: board"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
        {{"--data"}, "--data needs a folder"},
        {{"--fullscreen"}, "unknown argument: --fullscreen"},
        {{"--shaders", "x"}, "unknown argument: --shaders"},
    };
    for (const Case& c : bad) {
        const auto r = app::parse_options(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
