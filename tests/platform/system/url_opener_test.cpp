#include "platform/system/url_opener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using platform::UrlVerdict;

TEST(CheckUrl, OnlyWebMailAndTheAppsOwnSchemesPass) {
    struct Case {
        std::string url;
        UrlVerdict verdict;
    };
    const Case cases[] = {
        {"https://example.com/carrom/t/ABC123?from=share", UrlVerdict::ok},
        {"HTTP://Example.com", UrlVerdict::ok},
        {"mailto:help@example.com?subject=Hi", UrlVerdict::ok},
        {"dizuzezuzez://open?table=ABC123", UrlVerdict::ok},
        {"file:///etc/passwd", UrlVerdict::scheme_not_allowed},
        {"javascript:alert(1)", UrlVerdict::scheme_not_allowed},
        {"app-settings:", UrlVerdict::scheme_not_allowed},
        {"--help", UrlVerdict::no_scheme},
        {"-x:y", UrlVerdict::no_scheme},
        {"example.com", UrlVerdict::no_scheme},
        {"https:/nohost", UrlVerdict::no_host},
        {"https:///path", UrlVerdict::no_host},
        {"https://a.com/ b", UrlVerdict::bad_character},
        {"https://a.com/\nx", UrlVerdict::bad_character},
        {"", UrlVerdict::empty},
        {"https://a.com/" + std::string(9000, 'a'), UrlVerdict::too_long},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::check_url(c.url), c.verdict)
            << c.url.substr(0, 60) << ": " << platform::describe(platform::check_url(c.url));
}

class SpawnUrlOpenerTest : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("carrom-url-" + std::to_string(::getpid()));
    fs::path handler = dir / "handler";
    fs::path out = dir / "argv";
    void SetUp() override {
        fs::create_directories(dir);
        // A stand-in for xdg-open that writes down each argument it got, one per line.
        std::ofstream(handler) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                               << out.string() << ".tmp' && mv '" << out.string() << ".tmp' '" << out.string()
                               << "'\n";
        ::chmod(handler.c_str(), 0755);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The handlers are this program's children: wait for them to exit, not for a time to pass.
    static void wait_for_handlers() {
        while (::waitpid(-1, nullptr, 0) > 0) {
        }
    }
    // True when no handler was started (or is left unreaped).
    static bool no_handler_started() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }
    std::string output() const {
        std::ifstream in(out);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SpawnUrlOpenerTest, TheAddressReachesTheHandlerAsOneLiteralArgument) {
    platform::SpawnUrlOpener opener(handler.string());
    const std::string url = "https://example.com/?q=$(touch%20x)&a=`id`;echo|cat'\"";
    ASSERT_TRUE(opener.open(url));
    wait_for_handlers();
    EXPECT_EQ(output(), url + "\n");
}

TEST_F(SpawnUrlOpenerTest, RefusedAddressesAndMissingHandlersStartNothing) {
    wait_for_handlers();
    platform::SpawnUrlOpener opener(handler.string());
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_TRUE(no_handler_started());
    platform::SpawnUrlOpener missing((dir / "no-such-handler").string());
    EXPECT_FALSE(missing.open("https://example.com"));
    EXPECT_TRUE(no_handler_started());
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
