// What the drawn table asks of the art: the venue's life laid out around the board shown, and the turn
// ring painted with the aura of the seat to move.
#include <gtest/gtest.h>

#include "content/pieces/venues.h"
#include "fakes.h"
#include "game/table_wiring.h"

namespace game::testing {
namespace {

struct Table {
    Rig rig;
    render::Scene scene;
    BannerHud banner;
    std::unique_ptr<TableWiring> wiring;

    Table() {
        WiringSetup setup;
        setup.shader_dir = std::string(CARROM_SOURCE_DIR) + "/shaders";
        wiring = std::make_unique<TableWiring>(rig.g(), banner, rig.clock, scene, setup);
    }
};

TEST(TableWiring, TheVenueLifeIsSetUpAtEveryLayoutAndWhenTheTableShows) {
    Table t;
    auto& setups = t.rig.venue_life.setups;
    ASSERT_EQ(setups.size(), 1u) << "the first layout";
    EXPECT_TRUE(setups[0].board.empty()) << "no table shows yet";
    EXPECT_EQ(setups[0].screen.x, 1080);

    Game& g = t.rig.g();
    g.start();
    g._start_game();
    t.wiring->frame(1.0 / 60);
    ASSERT_EQ(setups.size(), 2u) << "the table came into view";
    const render::Rect2 b = t.wiring->view().lay().board;
    EXPECT_EQ(setups[1].board, (art::ScreenRect{b.pos.x, b.pos.y, b.size.x, b.size.y}));
    EXPECT_EQ(setups[1].scene, Pieces::venue(g.venue_id).scene);
    t.wiring->frame(1.0 / 60);
    EXPECT_EQ(setups.size(), 2u) << "nothing changed";

    t.wiring->layout({1080, 2340}, {1080, 2340});
    EXPECT_EQ(setups.size(), 3u) << "every layout";
}

TEST(TableWiring, TheTurnRingPaintsTheAuraOfTheSeatToMove) {
    Table t;
    Game& g = t.rig.g();
    g.start();
    g.aura_id = "ring";
    g._start_game();
    auto& st = t.wiring->overlays().st;
    ASSERT_TRUE(st.draw_ring);
    EXPECT_TRUE(st.spark.valid()) << "the arrow's tip takes the shared sparkle";
    auto painted = [&] {
        render::CanvasItem ci;
        st.draw_ring(ci, {500, 500}, 60, 4.6, 1.0, 1.0);
        return ci.commands().size();
    };
    g.s->turn = g.seat;
    const std::size_t mine = painted();
    EXPECT_GT(mine, 0u);
    g.aura_id = "none";
    EXPECT_EQ(painted(), 0u) << "no aura, no ring";
    g.s->turn = g.rival;
    EXPECT_GT(painted(), 0u) << "the computer's lagoon";
}

}  // namespace
}  // namespace game::testing
