/*
 * Checks what the save code takes from its surroundings: the season, the journal's identity and
 * the paths of its two files. system_env reads process variables, so the tests set them through a
 * small guard that restores the earlier values. The profile is used in the file names in any
 * build, while the season override works only where debugging is on.
 */
#include "game_save/env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "fixture.h"

// An override counts only in a debug build and only if the whole text is a positive number. "7x",
// "0", "-2", an empty text and no text at all fall back to the clock's season.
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

// Sets or clears a variable for one test and puts back what the caller had.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string, because the pointer from getenv may no longer be
        // valid after setenv or unsetenv. The name is kept as a bare pointer, so it must outlive
        // the guard; the tests pass literals.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was unset before is removed again and not left empty, since the two can be
    // told apart.
    ~EnvVar() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

  private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Env, TheSystemEnvNamesBothFilesInTheDataFolder) {
    {
        // Both variables are cleared first, so a profile set by whoever runs the tests cannot
        // change the plain names. The block ends before the second pair of guards is made.
        EnvVar profile("VM_PROFILE", nullptr);
        EnvVar season("VM_SEASON", nullptr);
        Save::Env env = Save::system_env("/data/carrom");
        EXPECT_EQ(env.settings_path, "/data/carrom/settings.cfg");
        EXPECT_EQ(env.recent_path, "/data/carrom/recent.cfg");
        EXPECT_EQ(env.season(), Score::season_of(env.unix_now()));
        EXPECT_EQ(env.local_date().size(), 10u);
    }
    EnvVar profile("VM_PROFILE", "qa");
    EnvVar season("VM_SEASON", "7");
    Save::Env env = Save::system_env("/data/carrom");
    EXPECT_EQ(env.settings_path, "/data/carrom/settings-qa.cfg");
    EXPECT_EQ(env.recent_path, "/data/carrom/recent-qa.cfg");
#ifdef NDEBUG
    EXPECT_EQ(env.season(), Score::season_of(env.unix_now())) << "a release build reads the clock only";
#else
    EXPECT_EQ(env.season(), 7);
#endif
}
