#include "platform/system/app_facts.h"

#include <gtest/gtest.h>

namespace {

TEST(AppFacts, TheBuildNamesItsVersionAndACodeThatRisesWithIt) {
    const platform::AppFacts& facts = platform::app_facts();
    EXPECT_FALSE(facts.name.empty());
    int major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(facts.version.c_str(), "%d.%d.%d", &major, &minor, &patch), 3) << facts.version;
    EXPECT_EQ(facts.code, major * 10000 + minor * 100 + patch);
}

TEST(UpdatePage, OnlyHttpsOnTheServersOrAStoresHostReachesTheBrowser) {
    const std::vector<std::string> stores = {"play.google.com", "apps.apple.com"};
    const std::string server = "https://api.example.com:8443/v1";
    struct Case {
        const char* page;
        bool ok;
    };
    const Case cases[] = {
        {"https://api.example.com/carrom/android", true},
        {"https://API.Example.com:443/get", true},
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://api.example.com/carrom/android", false},  // not encrypted
        {"https://evil.example.net/carrom/android", false},
        {"https://api.example.com.evil.net/", false},
        {"https://api.example.com@evil.net/", false},  // the host is after the credentials
        {"https://evil.net/?next=https://api.example.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://api.example.com/ x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::update_page_ok(c.page, server, stores), c.ok) << c.page;
    EXPECT_FALSE(platform::update_page_ok("https://anything.example.com/", "", {})) << "no server, no store";
}

TEST(AppControl, TheDesktopQuitsAndAPhoneDoesNot) {
    platform::DesktopAppControl desktop;
    EXPECT_TRUE(desktop.can_quit());
    desktop.quit();
    EXPECT_TRUE(desktop.quit_asked());
    platform::RecordingAppControl phone(false);
    phone.quit();
    EXPECT_EQ(phone.quits, 0);
}

}  // namespace
