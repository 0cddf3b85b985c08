#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "carrom/options.h"

namespace {

struct Ran {
    int code = -1;
    std::string out;
};

Ran carrom(const std::string& args) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" CARROM_EXE "' " + args + " 2>&1";
    Ran r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string line_starting(const std::string& s, const std::string& head) {
    const auto at = s.find("\n" + head);
    if (at == std::string::npos) return {};
    return s.substr(at + 1, s.find('\n', at + 1) - at - 1);
}

TEST(Options, ReadTheMatchFlags) {
    const auto r = app::parse_options(
        {"--headless", "--auto", "--way", "freestyle", "--level", "hard", "--seed", "42", "--dt", "0.02"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->auto_match);
    EXPECT_EQ(r.options->way, "freestyle");
    EXPECT_EQ(r.options->level, "hard");
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dt, 0.02);
    const auto w = app::parse_options({"--script", "--data", "/tmp/x"});
    ASSERT_TRUE(w.options);
    EXPECT_TRUE(w.options->script);
    EXPECT_FALSE(w.options->way) << "absent: the settings decide";
    EXPECT_EQ(w.options->assets_dir, CARROM_ASSET_DIR) << "the repository's pictures by default";
    const auto g = app::parse_options({"--demo", "drops", "--assets", "/tmp/art"});
    ASSERT_TRUE(g.options) << g.error;
    EXPECT_EQ(g.options->demo, "drops");
    EXPECT_EQ(g.options->assets_dir, "/tmp/art");
}

TEST(Options, RefuseWhatCannotRun) {
    const std::vector<std::vector<std::string>> bad = {
        {"--auto"},                         // a window is no place for it
        {"--headless", "--seed", "-3"},     // not a count
        {"--headless", "--seed", "12x"},    //
        {"--headless", "--dt", "nan"},      //
        {"--headless", "--dt"},             // no value
        {"--headless", "--scene", "rack"},  // a scene is only drawn into a picture
        {"--headless", "--screenshot", "a.png", "--scene", "nowhere"},
        {"--way"},
        {"--demo", "aura"},  // the galleries are kit, auras and drops
        {"--assets"},
    };
    for (const auto& args : bad) EXPECT_FALSE(app::parse_options(args).options) << args.front();
}

TEST(Program, HeadlessAutoPrintsAWholeMatch) {
    const Ran r = carrom("--headless --auto --way classic --level easy --seed 3 --dt 0.05");
    EXPECT_EQ(r.code, 0) << r.out;
    const std::string result = line_starting(r.out, "result ");
    EXPECT_EQ(result.rfind("result over winner ", 0), 0u) << r.out;
    EXPECT_NE(result.find(" way classic level easy seed 3 "), std::string::npos) << result;
    EXPECT_NE(line_starting(r.out, "counters games 1 "), "") << "the match counted in the progress";
    EXPECT_EQ(r.out.rfind("shot 0 seat 0 ", 0), 0u) << "the log starts with the first shot";
    EXPECT_EQ(carrom("--headless --auto --way classic --level easy --seed 3 --dt 0.02").out, r.out)
        << "the frame length changes nothing";
}

TEST(Program, UnknownWayOrLevelIsAnErrorNotAMatch) {
    for (const char* args :
         {"--headless --auto --way nowhere", "--headless --auto --level godlike", "--headless --auto --dt 2",
          "--headless --auto --dt 1e-300", "--headless --screenshot x.png --way nowhere"}) {
        const Ran r = carrom(args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find("result"), std::string::npos) << args;
    }
}

}  // namespace
