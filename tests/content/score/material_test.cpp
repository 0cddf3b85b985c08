/*
 * Checks how the records for strikers, coins, boards and venues turn into materials: a shader name
 * plus named values. Each test asks a builder for a material by id and mostly reads it back
 * through three typed helpers, which report a missing name and return a sentinel so that the test
 * can carry on. Pictures come from a fake loader that holds a set of paths; piece builders take
 * the loader directly, while place builders take an art cache made over it. The tests share no
 * changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "content/pieces/boards.h"
#include "content/pieces/venues.h"
#include "content/score/piece_material.h"
#include "content/score/place_material.h"
#include "fake_loader.h"

namespace {

using Pieces::Material;
using Pieces::rgba;

// A missing name fails through EXPECT, which does not stop the test, so the null pointer must not
// be read. The -99.0 returned instead matches none of the expected values, so the caller's own
// comparison fails too.
double real(const Material& m, std::string_view name) {
    const double* v = m.get<double>(name);
    EXPECT_NE(v, nullptr) << name;
    return v ? *v : -99.0;
}

std::int64_t whole(const Material& m, std::string_view name) {
    const std::int64_t* v = m.get<std::int64_t>(name);
    EXPECT_NE(v, nullptr) << name;
    return v ? *v : -99;
}

// Channels run from 0 to 1, as the rim check's multiplication by 255 shows, so a colour of -1 in
// every channel cannot equal one parsed from a hex string.
Pieces::Rgba colour(const Material& m, std::string_view name) {
    const Pieces::Rgba* v = m.get<Pieces::Rgba>(name);
    EXPECT_NE(v, nullptr) << name;
    return v ? *v : Pieces::Rgba{-1, -1, -1, -1};
}

TEST(Finish, FromTheMaterialWordsOfEveryPiece) {
    struct Case {
        double finish;
        std::vector<std::string_view> ids;
    };
    const Case strikers[] = {
        {1.0,
         {"jamdani", "kantha", "tiger", "reef", "sunburst", "compass", "sundarbans", "crystal", "knight",
          "thunderbolt", "ember", "orbel", "lagoon", "crest", "dragon", "aurora", "mandala"}},
        {0.0, {"ivory", "mango", "clubwhite", "bullseye", "neontiger", "nebula", "cyber", "gold"}},
    };
    for (const Case& c : strikers) {
        for (std::string_view id : c.ids) {
            // Confirms that the lookup found this very id. Without it, a misspelt id answered with
            // some other record would have the wrong piece's finish compared.
            ASSERT_EQ(Pieces::striker(id).id, id);
            EXPECT_EQ(Pieces::finish_of(Pieces::striker(id)), c.finish) << id;
            // The finish is checked twice, once from the record and once as the value the shader
            // receives, so the two routes cannot drift apart.
            EXPECT_EQ(real(Pieces::striker_material(id), "finish"), c.finish) << id;
        }
    }
    const Case sets[] = {
        {1.0,
         {"lagoon", "kantha", "swirl", "mosaic", "sakura", "honeycomb", "sundarbans", "ember", "starlight",
          "fireswirl", "crown", "nacre", "dragonscale"}},
        {-1.0, {"jade", "opal"}},
        {0.0, {"classic", "plastic", "mango", "crystal", "guilloche", "black"}},
    };
    for (const Case& c : sets) {
        for (std::string_view id : c.ids) {
            ASSERT_EQ(Pieces::coin_set(id).id, id);
            EXPECT_EQ(Pieces::finish_of(Pieces::coin_set(id)), c.finish) << id;
            // Only the "w" coin follows the finish of its set. The queen has finish 1.0 whatever
            // the set, so "q" of "classic" would give 1.0 where 0.0 is expected here.
            EXPECT_EQ(real(Pieces::coin_material(id, "w"), "finish"), c.finish) << id;
        }
    }
}

TEST(PieceMaterial, ClearStrikerUsesTheGlassShaderAndKeepsGlassOnTheShowcase) {
    const Material table = Pieces::striker_material("crystal");
    EXPECT_EQ(table.shader, Pieces::SHADER_GLASS);
    EXPECT_EQ(real(table, "glass"), 1.0);
    EXPECT_EQ(whole(table, "kind"), 1);
    // A striker's grade is its tier, whereas the coins checked in this suite carry grade 0.
    EXPECT_EQ(whole(table, "grade"), Pieces::striker("crystal").tier);
    const Material show = Pieces::showcase_material("crystal");
    EXPECT_EQ(show.shader, Pieces::SHADER_SHOWCASE);
    EXPECT_EQ(real(show, "glass"), 1.0);
    EXPECT_EQ(real(show, "thick"), Pieces::striker("crystal").spec.thick);
    EXPECT_EQ(Pieces::striker_material("ivory").shader, Pieces::SHADER_DISC);
    // A clear look on a coin is still drawn by the disc shader.
    Pieces::DiscLook clear = Pieces::coin_set("classic").w;
    // The look is copied into a local, so setting its glass changes this test's copy and not the
    // set's record.
    clear.glass = 1.0;
    EXPECT_EQ(Pieces::disc_material(clear, false).shader, Pieces::SHADER_DISC);
}

TEST(PieceMaterial, EveryQueenIsTheDefaultSetsQueen) {
    // The unknown id is part of the rule: it must give the same queen as a real set, not an empty
    // material.
    for (std::string_view set : {"classic", "jade", "black", "nosuchset"}) {
        const Material q = Pieces::coin_material(set, "q");
        EXPECT_EQ(colour(q, "c_center"), rgba("#FF6E58")) << set;
        EXPECT_EQ(colour(q, "c_mid"), rgba("#D21E22"));
        EXPECT_EQ(colour(q, "c_edge"), rgba("#6C0A0C"));
        EXPECT_EQ(whole(q, "centre"), 1);
        EXPECT_EQ(real(q, "finish"), 1.0);
        EXPECT_EQ(whole(q, "grade"), 0);
        EXPECT_EQ(whole(q, "kind"), 0);
    }
}

TEST(PieceMaterial, OpponentsBlackCoins) {
    const Material m = Pieces::coin_material("black", "w");
    EXPECT_EQ(colour(m, "c_center"), rgba("#6A6A68"));
    EXPECT_EQ(whole(m, "grade"), 0);
    EXPECT_EQ(real(m, "finish"), 0.0);
    EXPECT_EQ(whole(m, "engrave"), 3);
    EXPECT_EQ(real(m, "depth"), 0.6);
    EXPECT_EQ(real(m, "grooves"), 1.0);
}

TEST(PieceMaterial, PatternColoursRepeatAndInksFallBack) {
    const auto t = [](const Material& m) {
        return std::array{colour(m, "c_t0"), colour(m, "c_t1"), colour(m, "c_t2"), colour(m, "c_t3")};
    };
    const auto white = rgba("#FFFFFF");
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // the commas inside the array would otherwise split it into several macro arguments.
    EXPECT_EQ(t(Pieces::striker_material("ivory")), (std::array{white, white, white, white}));
    const auto mint = rgba("#C8FFE8");
    // One colour fills all four slots here, while "reef" below supplies four different ones, which
    // must keep their order.
    EXPECT_EQ(t(Pieces::striker_material("aurora")), (std::array{mint, mint, mint, mint}));
    EXPECT_EQ(t(Pieces::striker_material("reef")),
              (std::array{rgba("#2FA58A"), rgba("#FFF1C4"), rgba("#5FD0B8"), rgba("#E8B54A")}));
    const Material ivory = Pieces::striker_material("ivory");
    EXPECT_EQ(colour(ivory, "c_ink"), rgba("#8C6038"));
    // The second ink equals the first for "ivory". The queen further down gets black and white
    // instead, so the second slot is not simply a copy of the first in every case.
    EXPECT_EQ(colour(ivory, "c_ink2"), rgba("#8C6038"));
    const Material gold = Pieces::striker_material("gold");
    EXPECT_EQ(colour(gold, "c_ink2"), rgba("#F6CF62"));
    const Material queen = Pieces::coin_material("classic", "q");
    EXPECT_EQ(colour(queen, "c_ink"), rgba("#000000"));
    EXPECT_EQ(colour(queen, "c_ink2"), rgba("#FFFFFF"));
    EXPECT_EQ(whole(Pieces::striker_material("gold"), "print"), 17);
    EXPECT_EQ(whole(Pieces::striker_material("gold"), "centre"), 3);
}

TEST(PieceMaterial, CoinShowcaseTintsTheRimAndInlay) {
    const Material m = Pieces::coin_showcase_material("classic", "w");
    EXPECT_EQ(m.shader, Pieces::SHADER_SHOWCASE);
    EXPECT_NEAR(real(m, "thick"), 9.92, 0.005);
    const Pieces::Rgba rim = colour(m, "c_rim");
    // 0x5A + (0xC8 - 0x5A) x 0.35 = 128.5 for red, and likewise for green and blue.
    EXPECT_NEAR(rim.r * 255.0, 128.5, 1e-9);
    // Green works out as 54 + 88 x 0.35 = 84.8. The tolerance of 1e-9 means the mix must stay
    // fractional: rounding to whole steps of 255 would give 85 and fail.
    EXPECT_NEAR(rim.g * 255.0, 0x36 + (0x8E - 0x36) * 0.35, 1e-9);
    EXPECT_NEAR(rim.b * 255.0, 0x18 + (0x52 - 0x18) * 0.35, 1e-9);
    EXPECT_EQ(colour(m, "c_gold"), rgba("#7A4A22"));
    EXPECT_EQ(whole(m, "grade"), 0);
    // Without an ink the inlay keeps the look's own.
    EXPECT_EQ(colour(Pieces::coin_showcase_material("classic", "q"), "c_gold"), rgba("#D6A852"));
}

TEST(PieceMaterial, FacePictureOnlyWhenItExists) {
    std::string_view with_face;
    // Picks a striker from the table instead of naming one, so the test survives changes to the
    // records. The last one with a face wins, and the assertion below stops the test if there is
    // none.
    for (const auto& s : Pieces::STRIKERS) {
        if (!s.look.face.empty()) with_face = s.id;
    }
    ASSERT_FALSE(with_face.empty());
    const std::string path = "assets/strikers/" + std::string(Pieces::striker(with_face).look.face) + ".webp";
    FakeLoader faces;
    Material m = Pieces::striker_material(with_face, &faces);
    // The loader holds no files yet, so a record that names a face is not enough: neither the
    // texture nor its switch may be set.
    EXPECT_FALSE(m.has("face_tex"));
    EXPECT_FALSE(m.has("face_on"));
    faces.files.insert(path);
    m = Pieces::striker_material(with_face, &faces);
    // This has to be an ASSERT, since the next line reads through the pointer and a mere EXPECT
    // would go on to dereference null.
    ASSERT_NE(m.get<Pieces::Texture>("face_tex"), nullptr);
    EXPECT_EQ(m.get<Pieces::Texture>("face_tex")->path, path);
    EXPECT_EQ(real(m, "face_on"), 1.0);
    // With no loader passed, the face stays off even though the record names one.
    EXPECT_FALSE(Pieces::striker_material(with_face).has("face_on"));
}

TEST(PieceMaterial, EveryPieceGetsTheWholeUniformSet) {
    const char* names[] = {"kind",  "c_center", "c_mid",  "c_edge",  "print",   "c_ink", "c_ink2",
                           "c_t0",  "c_t1",     "c_t2",   "c_t3",    "grooves", "gloss", "metal",
                           "glass", "lustre",   "amount", "engrave", "depth",   "knurl", "centre",
                           "c_gem", "c_gold",   "c_rim",  "finish",  "grade"};
    // Gathers the table and showcase versions of each striker and of each set's "w" coin, so a
    // record added to either table is covered without touching the test. Queens are not part of
    // this sweep.
    std::vector<Material> all;
    for (const auto& s : Pieces::STRIKERS) {
        all.push_back(Pieces::striker_material(s.id));
        all.push_back(Pieces::showcase_material(s.id));
    }
    for (const auto& c : Pieces::SETS) {
        all.push_back(Pieces::coin_material(c.id, "w"));
        all.push_back(Pieces::coin_showcase_material(c.id, "w"));
    }
    for (const Material& m : all) {
        for (const char* name : names) EXPECT_TRUE(m.has(name)) << m.shader << " " << name;
        // Comparing two booleans checks both directions: a showcase material must have a
        // thickness, and a material for another shader must not.
        EXPECT_EQ(m.has("thick"), m.shader == Pieces::SHADER_SHOWCASE);
    }
}

TEST(PlaceMaterial, BoardWithoutPicturesIsStillComplete) {
    for (const Pieces::BoardRecord& b : Pieces::BOARDS) {
        const Material m = Pieces::board_material(b.id);
        EXPECT_EQ(m.shader, Pieces::SHADER_BOARD);
        for (const char* name : {"surf0", "surf1", "surf2", "wood0", "wood1", "wood2", "grain", "gold", "ink",
                                 "red", "red_dark", "cap_c"}) {
            // Fetching by type is stricter than asking whether the name exists, since the value
            // must also be available as a colour.
            EXPECT_NE(m.get<Pieces::Rgba>(name), nullptr) << b.id << " " << name;
        }
        EXPECT_EQ(whole(m, "motif"), b.motif);
        EXPECT_EQ(whole(m, "surface"), b.surface);
        EXPECT_EQ(whole(m, "frame_kind"), b.frame);
        EXPECT_EQ(real(m, "ink_strength"), 0.8);
        // With no picture the flags are still present and hold 0, while the texture itself is left
        // out. Code that reads the flag can therefore rely on finding it.
        EXPECT_EQ(whole(m, "has_surf"), 0);
        EXPECT_EQ(whole(m, "has_frame"), 0);
        EXPECT_FALSE(m.has("surf_tex"));
    }
    const Material kantha = Pieces::board_material("kantha");
    EXPECT_EQ(whole(kantha, "stitch"), 1);
    EXPECT_EQ(whole(kantha, "ink_mode"), 0);
    EXPECT_EQ(whole(Pieces::board_material("bengal"), "ink_mode"), 1);
    EXPECT_EQ(colour(Pieces::board_material("club"), "surf0"), rgba("#ECB886"));
    // An unknown board id gives the same first surface colour as "club".
    EXPECT_EQ(colour(Pieces::board_material("nosuchboard"), "surf0"), rgba("#ECB886"));
}

TEST(PlaceMaterial, PicturesComeThroughTheArtCache) {
    FakeLoader loader;
    // Both paths are added before the first lookup, so the results do not depend on whether the
    // cache remembers a failed one.
    loader.files.insert("assets/boards/kantha.webp");
    loader.files.insert("assets/venues/tea.webp");
    Pieces::ArtCache art(loader);
    const Material board = Pieces::board_material("kantha", &art);
    EXPECT_EQ(whole(board, "has_surf"), 1);
    EXPECT_EQ(board.get<Pieces::Texture>("surf_tex")->path, "assets/boards/kantha.webp");
    // The two board pictures are flagged separately: a surface picture was found, yet the frame
    // flag stays 0.
    EXPECT_EQ(whole(board, "has_frame"), 0);
    const Material venue = Pieces::venue_material("tea", {1080, 2340}, {40, 600, 1000, 1000}, &art);
    EXPECT_EQ(venue.shader, Pieces::SHADER_VENUE);
    EXPECT_EQ(whole(venue, "scene"), Pieces::venue("tea").scene);
    EXPECT_EQ(whole(venue, "has_art"), 1);
    EXPECT_EQ(*venue.get<Pieces::Vec2>("size"), (Pieces::Vec2{1080, 2340}));
    EXPECT_EQ(*venue.get<Pieces::Vec4>("board"), (Pieces::Vec4{40, 600, 1000, 1000}));
    // No picture was added for this venue, so the flag is 0, the texture is absent and the direct
    // art lookup gives null.
    const Material bare = Pieces::venue_material("newyork", {1, 1}, {0, 0, 1, 1}, &art);
    EXPECT_EQ(whole(bare, "has_art"), 0);
    EXPECT_FALSE(bare.has("art"));
    EXPECT_EQ(Pieces::venue_art("newyork", &art), nullptr);
}

}  // namespace
