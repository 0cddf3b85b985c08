#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/loop/clock.h"
#include "platform/loop/scheduler.h"
#include "platform/system/addons/addons.h"

namespace {

namespace fs = std::filesystem;
using platform::Task;

Task<void> ask_into(platform::Notify& n, std::string& answer) {
    answer = co_await n.ask();
}

TEST(Addons, TheDesktopBundleAnswersNotAvailableEverywhere) {
    platform::RecordingUrlOpener opener;
    auto a = platform::desktop_addons(opener, fs::temp_directory_path() / "carrom-no-such-cache");
    EXPECT_FALSE(a.notify->here());
    std::string answer;
    Task<void> t = ask_into(*a.notify, answer);
    EXPECT_EQ(answer, "no");
    EXPECT_EQ(a.notify->opened(), 0);
    EXPECT_FALSE(a.sign_in->facebook_ready());
    EXPECT_EQ(a.sign_in->open_page("https://id.example.com/page", "dizuzezuzez", "dizuzezuzez://signin?c=1"),
              "tab");
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://id.example.com/page"}));
    EXPECT_EQ(a.sign_in->open_page("file:///etc/passwd", "dizuzezuzez", ""), "");
    EXPECT_FALSE(a.auth_return->take().has_value());
    EXPECT_FALSE(a.redovive->share("text", "Invite a friend"));
    EXPECT_FALSE(a.redovive->downloadNetwork().has_value());
    EXPECT_EQ(a.vuravozi->inviteBind("https://s.example.com|P1"), "");
}

TEST(Addons, TheReturnLinkFileIsTakenOnceAndAnOversizedOneIsDropped) {
    fs::path cache = fs::temp_directory_path() / ("carrom-cache-" + std::to_string(::getpid()));
    fs::create_directories(cache);
    platform::DesktopAuthReturn ret(cache);
    std::ofstream(cache / platform::DesktopAuthReturn::FILE_NAME) << "dizuzezuzez://signin?state=s&key=k\n";
    EXPECT_EQ(ret.take(), "dizuzezuzez://signin?state=s&key=k");
    EXPECT_FALSE(ret.take().has_value());
    std::ofstream(cache / platform::DesktopAuthReturn::FILE_NAME) << std::string(3000, 'a');
    EXPECT_FALSE(ret.take().has_value());
    EXPECT_FALSE(fs::exists(cache / platform::DesktopAuthReturn::FILE_NAME));
    fs::remove_all(cache);
}

TEST(Addons, TheNotifyFakeHoldsItsAnswerUntilGiven) {
    platform::ManualClock clock;
    platform::Scheduler s(clock);
    platform::FakeNotify notify(&s);
    std::string answer;
    Task<void> t = ask_into(notify, answer);
    s.run_frame();
    EXPECT_FALSE(t.done());
    notify.answer("blocked");
    s.run_frame();
    EXPECT_EQ(answer, "blocked");
    notify.answer("yes");  // given before the next question
    Task<void> t2 = ask_into(notify, answer);
    EXPECT_EQ(answer, "yes");
    notify.plan({{1, 1767225600, "Gift", "Today's gift is ready"}});
    notify.plan({});
    EXPECT_EQ(notify.plans.size(), 2u);
    EXPECT_TRUE(notify.plans.back().empty());
}

TEST(Addons, TheInvitePushFakeReportsEachTapOnce) {
    platform::FakeVuRavozi push;
    push.tap("accept:inv7");
    EXPECT_EQ(push.inviteAction(), "accept:inv7");
    EXPECT_EQ(push.inviteAction(), "");
    EXPECT_EQ(push.inviteBind("https://s|P1"), "https://s|P1");
    push.inviteEnable(false);
    EXPECT_FALSE(push.inviteEnabled());
    EXPECT_EQ(push.calls, (std::vector<std::string>{"inviteBind:https://s|P1", "inviteEnable:0"}));
}

}  // namespace
