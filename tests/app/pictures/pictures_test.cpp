#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/png_file.h"
#include "support/picture_compare.h"

namespace {

// The GL driver leaks a little per context, which is no fault of the program.
const std::string QUIET = "ASAN_OPTIONS=detect_leaks=0 ";

// Runs the program to write a picture and compares it with its golden one; empty when they agree.
std::string shoot_and_compare(const std::string& args, const std::string& name) {
    const std::string out = std::string(CARROM_BINARY_DIR) + "/carrom_" + name + ".png";
    std::remove(out.c_str());
    const std::string cmd =
        QUIET + "'" + CARROM_EXE + "' --headless --screenshot '" + out + "' " + args + " > /dev/null";
    if (std::system(cmd.c_str()) != 0) return "the program failed: " + cmd;
    const auto got = window::read_png(out);
    if (!got) return "the program wrote no picture at " + out;
    return golden::compare_picture(*got, "tests/app/pictures/golden/" + name + ".png");
}

class Pictures : public ::testing::TestWithParam<const char*> {};

TEST_P(Pictures, MatchTheStoredOnes) {
    const std::string scene = GetParam();
    const std::string why = shoot_and_compare("--scene " + scene + " --way classic --seed 1", scene);
    EXPECT_TRUE(why.empty()) << why;
}

// The toolkit's gallery: every control, surface, mark and text role on one screen.
TEST(Pictures, TheToolkitGalleryMatchesTheStoredOne) {
    const std::string why = shoot_and_compare("--demo toolkit", "toolkit");
    EXPECT_TRUE(why.empty()) << why;
}

// The opening rack on the player's turn; a break with a coin going down and the striker's wake behind
// it; the guide during a pull; the versus intro; the cards over the match, the best shot's replay, a
// rank-up over the game-over card, and the home card.
INSTANTIATE_TEST_SUITE_P(Scenes, Pictures,
                         ::testing::Values("rack", "break", "aim", "intro", "pause", "pause-staked",
                                           "settings", "replay", "over", "reveal", "home"));

class Galleries : public ::testing::TestWithParam<const char*> {};

TEST_P(Galleries, MatchTheStoredOnes) {
    const std::string demo = GetParam();
    const std::string why = shoot_and_compare("--demo " + demo, "demo_" + demo);
    EXPECT_TRUE(why.empty()) << why;
}

// Every aura at one moment, every pocket-drop look a moment after its drop, the trails, the avatar
// frames and the win scenes, drawn without pictures.
INSTANTIATE_TEST_SUITE_P(Art, Galleries, ::testing::Values("auras", "drops", "trails", "frames", "wins"));

}  // namespace
