/*
 * Checks the ranked journal, which holds the games started on this device until the server has
 * taken them. The fixture's begin, end and take change the journal, and combine then merges this
 * device's counters with the other side's into the progress that the checks read. The tests follow
 * a game's points from its start to the server's answer, then turn to the limits on sending and
 * offering games, the peaks and the reading of an answer.
 */
#include "game_save/journal.h"

#include <gtest/gtest.h>

#include "content/score/season.h"
#include "fixture.h"
#include "game_save/counters.h"

using Save::RankJournalEntry;

namespace {

// Starts each test in season 3 with 500 points and 10 finished games on the other side and an
// empty journal, so a change seen by rp() comes from the games the test plays.
struct Ranked : ::testing::Test {
    Ranked() {
        f.go_to_season_3();
        d.others.set("rw:3", 500);  // the server's totals: 500 ranked points so far
        d.others.set("rg:3", 10);
        Save::combine(d);
    }
    std::int64_t rp() const { return Score::rp_of(d.progress, 3); }
    // The start alone costs res points; a win gives res back and adds win. With 60 and 40 the
    // points go from 500 to 460, then to 560.
    std::int64_t begin(std::int64_t win = 60, std::int64_t res = 40) {
        std::int64_t q = Save::rj_begin(d, 3, "hard", win, res, f.env);
        Save::combine(d);
        return q;
    }
    void end(std::int64_t q, std::int64_t x) {
        Save::rj_end(d, q, x);
        Save::combine(d);
    }
    // Plays the server's answer: entries up to q are taken, but those listed in open stay in the
    // journal because their result is still awaited.
    void take(std::int64_t q, std::vector<std::int64_t> open) {
        Save::RankAnswer a;
        a.q = q;
        a.open = std::move(open);
        a.day = f.today();
        Save::rj_take(d, a);
        Save::combine(d);
    }

    Folder f;
    Save::SaveData d;
};

}  // namespace

TEST_F(Ranked, AGameInProgressCountsAsLostUntilItIsWon) {
    const std::int64_t start = rp();
    std::int64_t q = begin(60, 40);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(rp(), start - 40);
    end(q, RankJournalEntry::WON);
    EXPECT_EQ(rp(), start + 60);
    end(q, RankJournalEntry::LOST);  // a result never changes once given
    EXPECT_EQ(rp(), start + 60);

    std::int64_t lost = begin(60, 40);
    end(lost, RankJournalEntry::LOST);
    EXPECT_EQ(rp(), start + 60 - 40);
    // 10 from the other side plus the two games finished here.
    EXPECT_EQ(d.progress.get("rg:3"), 12);
}

TEST_F(Ranked, ANewGameClosesTheOneLeftOpen) {
    std::int64_t first = begin();
    std::int64_t second = begin();
    EXPECT_EQ(second, first + 1);
    ASSERT_EQ(d.record.rj.size(), 2u);
    EXPECT_EQ(d.record.rj[0].x, RankJournalEntry::CLOSED);
    EXPECT_EQ(d.record.rj[1].x, RankJournalEntry::OPEN);
    EXPECT_EQ(d.progress.get("rg:3"), 10);  // a closed game counts no finished game
    EXPECT_EQ(d.record.rj_id, "000000000000000001");
    EXPECT_EQ(d.record.rj[0].day, f.today());
}

TEST_F(Ranked, EachGameCountsOnceAcrossTheSync) {
    // The fifth game is passed OPEN, so it still has no result when the next line gives it one.
    for (int i = 0; i < 5; ++i) end(begin(60, 40), i == 4 ? RankJournalEntry::OPEN : RankJournalEntry::LOST);
    end(5, RankJournalEntry::WON);
    // The server took all five; it still waits for the result of the fifth.
    take(5, {5});
    ASSERT_EQ(d.record.rj.size(), 1u);
    EXPECT_EQ(d.record.rj[0].q, 5);
    // The start of game 5 now belongs to the server's totals, so rn and rl no longer hold it here.
    // Its result does not yet, so rw keeps 60 + 40 = 100 and rg keeps 1.
    EXPECT_EQ(d.mine.get("rn:3"), 0);
    EXPECT_EQ(d.mine.get("rl:3"), 0);
    EXPECT_EQ(d.mine.get("rg:3"), 1);
    EXPECT_EQ(d.mine.get("rw:3"), 100);
    take(5, {});
    EXPECT_TRUE(d.record.rj.empty());
    EXPECT_EQ(d.mine.get("rg:3"), 0);
    EXPECT_EQ(d.mine.get("rw:3"), 0);

    // Meanwhile the server's totals took over: they replace the other side's ranked counters only.
    d.others.set("games", 9);
    // The totals include the five games: rl is 5 * 40 = 200 and rw is 500 + 100 = 600. The 99 for
    // games must be ignored, as it is no ranked counter.
    Save::rank_others(d, {{"rn:3", 5}, {"rl:3", 200}, {"rw:3", 600}, {"rg:3", 15}, {"games", 99}});
    EXPECT_EQ(d.others.get("rg:3"), 15);
    EXPECT_EQ(d.others.get("games"), 9);
}

TEST_F(Ranked, SendsAtMost120EntriesNotYetEnded) {
    // One game more than a single message carries, so more must be set and the oldest entry must
    // come first.
    for (int i = 0; i < 121; ++i) end(begin(), RankJournalEntry::LOST);
    Save::RankSend sent = Save::rj_send(d, f.env);
    EXPECT_EQ(sent.rj.size(), 120u);
    EXPECT_TRUE(sent.more);
    EXPECT_EQ(sent.rj.front().q, 1);
    EXPECT_EQ(sent.id, d.record.rj_id);

    take(121, {});
    sent = Save::rj_send(d, f.env);
    EXPECT_TRUE(sent.rj.empty());
    EXPECT_FALSE(sent.more);
}

TEST_F(Ranked, TheOfferAndItsRefusals) {
    // Yesterday's 30 games must not count towards today's limit of 40; if they did, the tenth game
    // below would already reach it.
    d.record.rj_day = Save::ServerDayCounts{Score::day_of(f.now - 86400), 30, 0, 0, 0, 0};
    for (int i = 0; i < 39; ++i) end(begin(), RankJournalEntry::LOST);
    Save::RankOffer offer = Save::rank_offer(d, "hard", 3, f.today());
    EXPECT_TRUE(offer.offered());
    EXPECT_GT(offer.win, 0);
    end(begin(), RankJournalEntry::LOST);
    EXPECT_EQ(Save::rank_offer(d, "hard", 3, f.today()).why, "day");
    // Games the server has taken count through its day counts instead.
    take(40, {});
    EXPECT_EQ(Save::ranked_today(d.record, f.today()), 0);

    EXPECT_EQ(Save::rank_offer(d, "hard", 2, f.today()).why, "season");
    d.record.ranked_on = false;
    EXPECT_EQ(Save::rank_offer(d, "hard", 3, f.today()).why, "off");
    d.record.ranked_on = true;
    d.others.set("rw:3", 5000);
    Save::combine(d);
    EXPECT_EQ(Save::rank_offer(d, "easy", 3, f.today()), (Save::RankOffer{0, 0, "ceil", 540}));
}

TEST_F(Ranked, PeaksRiseAndNeverFall) {
    Save::rank_peak(d, 3);
    const std::int64_t peak = d.record.rpeak["rp:3"];
    EXPECT_EQ(peak, 500);
    EXPECT_EQ(d.progress.get("rp:3"), 500);
    end(begin(60, 40), RankJournalEntry::LOST);
    Save::rank_peak(d, 3);
    // The loss takes the running points to 460, yet the peak stays at 500, and the combine below
    // must not lower it either.
    EXPECT_EQ(d.record.rpeak["rp:3"], 500);
    EXPECT_EQ(d.record.rpeak["rk:3"], Score::season_rank(d.progress, 3) + 1);
    Save::combine(d);
    EXPECT_EQ(d.progress.get("rp:3"), 500);
    EXPECT_EQ(Save::rank_seasons(d.progress), std::vector<int>{3});
}

TEST(RankAnswer, ReadsRealsAsWholeNumbersAndSkipsTheRest) {
    // 5.0 and 1.0 are whole and become integers; 2.5 and the text "7" are left out of open without
    // losing the entries beside them.
    auto json = nlohmann::ordered_json::parse(
        R"({"q": 5.0, "open": [5.0, 2.5, "7", 3], "day": "2026-11-02", "today": 3, "sd": 1.0, "ep": "x"})");
    Save::RankAnswer a = Save::rank_answer(json);
    EXPECT_EQ(a.q, 5);
    EXPECT_EQ(a.open, (std::vector<std::int64_t>{5, 3}));
    EXPECT_EQ(a.day, "2026-11-02");
    EXPECT_EQ(a.today, 3);
    EXPECT_EQ(a.sd, 1);
    EXPECT_EQ(a.ep, 0);
    // An answer that is no object gives the defaults instead of throwing.
    EXPECT_EQ(Save::rank_answer(nlohmann::ordered_json::array()).q, 0);
}
