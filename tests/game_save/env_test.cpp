#include "game_save/env.h"

#include <gtest/gtest.h>

#include "fixture.h"

TEST(Env, TheDebugSeasonOverrideAndTheJournalIdentity) {
    const int by_clock = Score::season_of(SEASON_3_NOW);
    struct Case {
        bool debug;
        const char* value;
        int season;
    };
    for (Case c : {Case{true, "7", 7}, Case{false, "7", by_clock}, Case{true, nullptr, by_clock},
                   Case{true, "", by_clock}, Case{true, "7x", by_clock}, Case{true, "0", by_clock},
                   Case{true, "-2", by_clock}}) {
        EXPECT_EQ(Save::season_now(SEASON_3_NOW, c.debug, c.value), c.season)
            << (c.value ? c.value : "unset");
    }

    std::string a = Save::random_journal_id(), b = Save::random_journal_id();
    EXPECT_EQ(a.size(), 18u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

TEST(Env, TheSystemEnvNamesBothFilesInTheDataFolder) {
    Save::Env env = Save::system_env("/data/carrom");
    const char* profile = std::getenv("VM_PROFILE");
    if (profile == nullptr || *profile == '\0') {
        EXPECT_EQ(env.settings_path, "/data/carrom/settings.cfg");
        EXPECT_EQ(env.recent_path, "/data/carrom/recent.cfg");
    }
    if (std::getenv("VM_SEASON") == nullptr) {
        EXPECT_EQ(env.season(), Score::season_of(env.unix_now()));
    }
    EXPECT_EQ(env.local_date().size(), 10u);
}
