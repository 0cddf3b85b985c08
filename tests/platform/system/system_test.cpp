#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/loop/clock.h"
#include "platform/system/build_flags.h"
#include "platform/system/command_line.h"
#include "platform/system/device.h"
#include "platform/system/environment.h"
#include "platform/system/locale.h"

namespace {

namespace fs = std::filesystem;
using platform::FakeEnvironment;

struct TempFolder {
    static inline int made = 0;
    fs::path path = fs::temp_directory_path() /
                    ("carrom-system-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(BuildFlags, ADesktopBuildIsNeitherWebNorMobile) {
    const auto& f = platform::build_flags();
    EXPECT_TRUE(f.desktop);
    EXPECT_FALSE(f.web || f.mobile || f.android || f.ios);
    EXPECT_TRUE(f.has("desktop"));
    EXPECT_FALSE(f.has("web"));
    EXPECT_FALSE(f.has("editor"));
#ifdef NDEBUG
    EXPECT_FALSE(f.dev);
#else
    EXPECT_TRUE(f.dev);
#endif
}

TEST(CommandLine, SeparatesOptionsFromUserArgumentsAndReadsValues) {
    const char* argv[] = {"carrom", "--script", "--data", "/tmp/d", "--screenshot=a.png",
                          "--",     "play",     "--fast"};
    platform::CommandLine cl(8, argv);
    EXPECT_TRUE(cl.has("--script"));
    EXPECT_FALSE(cl.has("--fast"));  // after "--": the user's
    EXPECT_EQ(cl.user_args(), (std::vector<std::string>{"play", "--fast"}));
    EXPECT_EQ(cl.value("--data"), "/tmp/d");
    EXPECT_EQ(cl.value("--screenshot"), "a.png");
    EXPECT_FALSE(cl.value("--scr").has_value());
    EXPECT_FALSE(platform::CommandLine({"--data"}).value("--data").has_value());
    EXPECT_TRUE(platform::CommandLine({"--script"}).user_args().empty());
}

TEST(Environment, SwitchesAreOnOnlyWhenExactlyOne) {
    FakeEnvironment env{{"VM_OPENING", "1"}, {"VM_TEXTCHECK", "true"}, {"VM_SERVER", ""}};
    EXPECT_TRUE(env.is_on("VM_OPENING"));
    EXPECT_FALSE(env.is_on("VM_TEXTCHECK"));
    EXPECT_EQ(env.get("VM_SERVER"), "");
    EXPECT_FALSE(env.get("VM_PROFILE").has_value());
    ::setenv("CARROM_TEST_VAR", "x", 1);
    EXPECT_EQ(platform::ProcessEnvironment().get("CARROM_TEST_VAR"), "x");
}

TEST(Locale, ReadsTheFirstSetVariableAndFallsBackToEnglish) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> vars;
        const char *name, *language, *country;
    };
    const Case cases[] = {
        {{{"LANG", "ms_MY.UTF-8"}}, "ms_MY", "ms", "MY"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "bn_BD"}}, "bn_BD", "bn", "BD"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ar_EG@latin"}}, "ar_EG", "ar", "EG"},
        {{{"LANG", "de"}}, "de", "de", ""},
        {{{"LANG", "C"}}, "en", "en", ""},
        {{{"LANG", "POSIX"}}, "en", "en", ""},
        {{{"LANG", "x_$(reboot)"}}, "en", "en", ""},
        {{}, "en", "en", ""},
    };
    for (const Case& c : cases) {
        FakeEnvironment env;
        for (const auto& [k, v] : c.vars) env.set(k, v);
        auto l = platform::system_locale(env);
        EXPECT_EQ(l.name, c.name);
        EXPECT_EQ(l.language, c.language);
        EXPECT_EQ(l.country, c.country);
    }
}

TEST(TimeZone, NamesTheZoneAndTakesTheOffsetFromTheClock) {
    platform::ManualClock clock(0, 0, 330);
    EXPECT_EQ(platform::system_time_zone(FakeEnvironment{{"TZ", ":Asia/Kolkata"}}, clock).name,
              "Asia/Kolkata");
    EXPECT_EQ(
        platform::system_time_zone(FakeEnvironment{{"TZ", "/usr/share/zoneinfo/Asia/Dhaka"}}, clock).name,
        "Asia/Dhaka");
    EXPECT_EQ(platform::system_time_zone(FakeEnvironment{{"TZ", "../../etc/passwd"}}, clock).name, "UTC");
    EXPECT_EQ(platform::system_time_zone(FakeEnvironment{{"TZ", "Asia/Kolkata"}}, clock).offset_minutes, 330);
    EXPECT_FALSE(platform::system_time_zone(FakeEnvironment{}, clock).name.empty());
}

TEST(Device, TheIdIsMadeOnceAndKept) {
    TempFolder folder;
    auto first = platform::device_id(folder.path / "data");
    ASSERT_TRUE(first.ok()) << first.error().text;
    EXPECT_EQ(first.value().size(), 32u);
    EXPECT_EQ(platform::device_id(folder.path / "data").value(), first.value());
    EXPECT_EQ(fs::status(folder.path / "data" / "device_id").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    TempFolder other;
    EXPECT_NE(platform::device_id(other.path).value(), first.value());  // another install, another id
}

TEST(Device, AGarbledIdIsReplacedButAnUnreadableOneIsKept) {
    struct Case {
        const char* name;
        void (*place)(const fs::path& file, const fs::path& elsewhere);
        bool replaced;  // else an error, and the file untouched
    };
    const Case cases[] = {
        {"garbled text", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "not an id\n"; }, true},
        {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }, false},
        {"a pipe", [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         false},
        {"a link to a file holding an id",
         [](const fs::path& f, const fs::path& elsewhere) {
             std::ofstream(elsewhere) << "0123456789abcdef0123456789abcdef\n";
             fs::create_symlink(elsewhere, f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path / "device_id";
        c.place(file, folder.path / "elsewhere");
        const auto type_before = fs::symlink_status(file).type();
        auto got = platform::device_id(folder.path);
        if (c.replaced) {
            ASSERT_TRUE(got.ok()) << got.error().text;
            EXPECT_EQ(got.value().find_first_not_of("0123456789abcdef"), std::string::npos);
            EXPECT_EQ(platform::device_id(folder.path).value(), got.value());
        } else {
            ASSERT_FALSE(got.ok());
            EXPECT_NE(got.error().text.find("device_id"), std::string::npos) << got.error().text;
            EXPECT_EQ(fs::symlink_status(file).type(), type_before);
        }
    }
}

TEST(Device, ANewIdIsNeverWrittenThroughAPlantedLink) {
    TempFolder folder;
    const fs::path target = folder.path / "target";
    std::ofstream(target) << "keep me";
    fs::create_symlink(target, folder.path / "device_id.new");
    auto id = platform::device_id(folder.path);
    ASSERT_TRUE(id.ok()) << id.error().text;
    std::ifstream in(target);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path / "device_id.new")));

    std::ofstream(folder.path / "plain_file") << "x";
    EXPECT_FALSE(platform::device_id(folder.path / "plain_file").ok());  // no folder to keep it in
}

TEST(Device, NamesTheSystemAndAModel) {
    EXPECT_EQ(platform::os_name(), "Linux");
    std::string model = platform::device_model();
    EXPECT_FALSE(model.empty());
    EXPECT_LE(model.size(), 64u);
}

}  // namespace
