#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/png_file.h"

namespace {

// The GL driver leaks a little per context, which is no fault of the program.
const std::string QUIET = "ASAN_OPTIONS=detect_leaks=0 ";

// Empty when the picture agrees with the stored one within the tolerance; else why not.
std::string compare(const std::string& got_path, const std::string& name) {
    const std::string golden = std::string(CARROM_SOURCE_DIR) + "/tests/app/pictures/golden/" + name + ".png";
    const auto got = window::read_png(got_path);
    if (!got) return "the program wrote no picture at " + got_path;
    const auto want = window::read_png(golden);
    if (!want) return "missing " + golden + "; the new picture is " + got_path;
    if (want->width != got->width || want->height != got->height) return "the pictures differ in size";
    // llvmpipe draws the same bits each time, but compilers may round geometry a hair differently.
    constexpr int TOLERANCE = 16;
    std::size_t off = 0;
    for (std::size_t i = 0; i < got->rgba.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k)
            if (std::abs(int(got->rgba[i + k]) - int(want->rgba[i + k])) > TOLERANCE) {
                ++off;
                break;
            }
    const std::size_t allowed = std::size_t(got->width) * got->height / 500;
    if (off > allowed)
        return std::to_string(off) + " pixels differ (" + std::to_string(allowed) + " allowed); compare " +
               got_path + " with " + golden;
    return {};
}

class Pictures : public ::testing::TestWithParam<const char*> {};

TEST_P(Pictures, MatchTheStoredOnes) {
    const std::string scene = GetParam();
    const std::string out = std::string(CARROM_BINARY_DIR) + "/carrom_" + scene + ".png";
    std::remove(out.c_str());
    const std::string cmd = QUIET + "'" + CARROM_EXE + "' --headless --screenshot '" + out + "' --scene " +
                            scene + " --way classic --seed 1 > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string why = compare(out, scene);
    EXPECT_TRUE(why.empty()) << why;
}

// The opening rack on the player's turn; a break with a coin going down; the guide during a pull.
INSTANTIATE_TEST_SUITE_P(Scenes, Pictures, ::testing::Values("rack", "break", "aim"));

class Galleries : public ::testing::TestWithParam<const char*> {};

TEST_P(Galleries, MatchTheStoredOnes) {
    const std::string demo = GetParam();
    const std::string out = std::string(CARROM_BINARY_DIR) + "/carrom_demo_" + demo + ".png";
    std::remove(out.c_str());
    const std::string cmd =
        QUIET + "'" + CARROM_EXE + "' --headless --screenshot '" + out + "' --demo " + demo + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string why = compare(out, "demo_" + demo);
    EXPECT_TRUE(why.empty()) << why;
}

// Every aura at one moment, and every pocket-drop look a moment after its drop, drawn without pictures.
INSTANTIATE_TEST_SUITE_P(Art, Galleries, ::testing::Values("auras", "drops"));

}  // namespace
