// The wake on the table: which look it takes, and how long it shows once the striker stops.
#include <gtest/gtest.h>

#include "art/trails.h"
#include "game/wake_trails.h"
#include "physics/match_state.h"

namespace game {
namespace {

// The player sits at seat 0 with "comet". On that seat's turn the player's look is used, on the
// other seat's turn the rival's. No match, an empty name and an unknown name all end at "shadow".
TEST(WakeTrails, TheLookFollowsTheSeatOnTurn) {
    CarromEngine::MatchState s;
    struct Case {
        const char* name;
        bool match;
        int turn;
        const char* rival;
        const char* want;
    };
    const Case cases[] = {
        {"no match", false, 0, "flame", "shadow"},
        {"the player's turn", true, 0, "flame", "comet"},
        {"the computer's turn", true, 1, "", "shadow"},
        {"a live rival's flame", true, 1, "flame", "flame"},
        {"a look this build lacks", true, 1, "hyperdrive", "shadow"},
    };
    for (const Case& k : cases) {
        s.turn = k.turn;
        EXPECT_EQ(trail_now(k.match ? &s : nullptr, 0, "comet", k.rival), k.want) << k.name;
    }
    // A name must equal a known look; containing one is not enough.
    EXPECT_EQ(their_trail("../flame"), "shadow");
}

// A striker shot right at 12 points a frame for half a second, then stopping at `stop`.
table_view::StrikerWake slid_then_stopped(double& stop) {
    // The 31 points run from x 100 to x 460. The stop is read from the newest stored point and not
    // from the wake's clock, because a look's life is counted from that point.
    table_view::StrikerWake wake;
    for (int i = 0; i <= 30; ++i) {
        wake.add({float(100 + 12 * i), 300}, false, 1, 0.5);
        wake.advance(1.0 / 60);
    }
    stop = wake.wake.back().t;
    return wake;
}

// The wake's clock is set by hand to just before and just after the end of the look's life, so no
// frames need to be run. Two looks are tried, each with the life that Trails gives it.
TEST(WakeTrails, AWakeShowsForItsLooksLifeAfterTheStrikerStops) {
    for (const char* id : {"bubbles", "shadow"}) {
        const double life = Trails::life(id);
        double stop = 0;
        table_view::StrikerWake wake = slid_then_stopped(stop);
        wake.t = stop + life - 0.02;
        render::CanvasItem still_there;
        draw_wake(still_there, wake, id, 20);
        EXPECT_FALSE(still_there.commands().empty()) << id;
        wake.t = stop + life + 0.001;
        render::CanvasItem gone;
        draw_wake(gone, wake, id, 20);
        EXPECT_TRUE(gone.commands().empty()) << id;
        // Drawing an expired wake also empties it, points and head alike, so draw_wake changes the
        // wake it is given.
        EXPECT_TRUE(wake.wake.empty() && !wake.head) << id;
    }
}

// A trail needs two positions to span. A single stored point draws nothing, but with the head 3
// points further on there is a stretch to draw.
TEST(WakeTrails, OnePointNeedsItsHeadToDraw) {
    table_view::StrikerWake wake;
    wake.wake.push_back({0, {100, 100}, false, 1, 0.0, 1.0});
    render::CanvasItem alone;
    draw_wake(alone, wake, "comet", 20);
    EXPECT_TRUE(alone.commands().empty());
    wake.head = Trails::WakePoint{0.01, {103, 100}, false, 1.5, 3.0, 1.0};
    render::CanvasItem with_head;
    draw_wake(with_head, wake, "comet", 20);
    EXPECT_FALSE(with_head.commands().empty());
}

}  // namespace
}  // namespace game
