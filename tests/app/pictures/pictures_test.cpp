#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/png_file.h"
#include "support/picture_compare.h"

namespace {

// The GL driver leaks a little per context, which is no fault of the program.
const std::string QUIET = "ASAN_OPTIONS=detect_leaks=0 ";

class Pictures : public ::testing::TestWithParam<const char*> {};

TEST_P(Pictures, MatchTheStoredOnes) {
    const std::string scene = GetParam();
    const std::string out = std::string(CARROM_BINARY_DIR) + "/carrom_" + scene + ".png";
    std::remove(out.c_str());
    const std::string cmd = QUIET + "'" + CARROM_EXE + "' --headless --screenshot '" + out + "' --scene " +
                            scene + " --way classic --seed 1 > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const auto got = window::read_png(out);
    ASSERT_TRUE(got) << "the program wrote no picture at " << out;
    const std::string why = golden::compare_picture(*got, "tests/app/pictures/golden/" + scene + ".png");
    EXPECT_TRUE(why.empty()) << why;
}

// The opening rack on the player's turn; a break with a coin going down; the guide during a pull.
INSTANTIATE_TEST_SUITE_P(Scenes, Pictures, ::testing::Values("rack", "break", "aim"));

}  // namespace
