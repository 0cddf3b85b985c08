/*
 * Checks how a player gets a portrait. id_of() settles on one face id from a stored face, a name
 * and a further text, for_name() picks from a pool by hashing, and texture() finds the image file
 * for a face. The picks must never drift, since the same player should keep the same face, so
 * exact results and hash values are pinned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/pieces/faces.h"
#include "platform/numeric/stable_hash.h"

namespace {

using namespace Faces;

template <class List>
bool in(const List& list, std::string_view v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

TEST(Faces, IdOf) {
    const struct {
        PlayerFace player;
        std::string_view face;
    } cases[] = {
        {{"sam", std::nullopt, std::nullopt}, "sam"},          {{"none", "Nadia", std::nullopt}, "none"},
        {{"coral", "A player", std::nullopt}, "mei"},          {{"coral", "Nadia", std::nullopt}, "amira"},
        {{std::nullopt, std::nullopt, std::nullopt}, "rayan"}, {{"unknown", "Rafi", "ref9"}, "kofi"},
    };
    for (const auto& c : cases) EXPECT_EQ(id_of(c.player), c.face);
    EXPECT_TRUE(in(WOMEN, id_of({"coral", "Nadia", std::nullopt})));
    EXPECT_TRUE(in(PEOPLE, id_of({})));
}

TEST(Faces, ForNameKeepsToThePoolAndIsStable) {
    for (std::string_view name : HIM) {
        for (std::string_view salt : {"", "1", "12", "x"}) EXPECT_TRUE(in(MEN, for_name(name, salt))) << name;
    }
    for (std::string_view name : HER) EXPECT_TRUE(in(WOMEN, for_name(name, "7"))) << name;
    EXPECT_TRUE(in(PEOPLE, for_name("Zed")));
    // Fixed across builds: FNV-1a's published values.
    EXPECT_EQ(platform::stable_hash32(""), 2166136261u);
    EXPECT_EQ(platform::stable_hash32("a"), 0xe40c292cu);
}

// Worked out by hand from 32-bit FNV-1a of the name followed by the salt, modulo the pool's size. The
// salt-first order would give omar, omar and mei for the last three.
TEST(Faces, ForNameGivesTheWorkedFaces) {
    const struct {
        std::string_view name, salt, face;
    } cases[] = {
        {"Kenji", "", "arjun"}, {"Kenji", "3", "sam"},    {"Zed", "", "sofia"},      {"", "", "rayan"},
        {"Kenji", "12", "sam"}, {"Rafi", "ref9", "kofi"}, {"Mei Ling", "7", "zara"},
    };
    for (const auto& c : cases) EXPECT_EQ(for_name(c.name, c.salt), c.face) << c.name << " " << c.salt;
    // Pins the hashed text itself: the salt follows the name directly, with no separator.
    EXPECT_EQ(platform::stable_hash32("Kenji3"), 0xac35b639u);
}

TEST(Faces, NamesAreDisjointAndOldAvatarsMapToFaces) {
    // One direction is enough, as a shared name would be found from either list.
    for (std::string_view name : HER) EXPECT_FALSE(in(HIM, name)) << name;
    for (const OldAvatar& o : FROM_OLD) EXPECT_TRUE(in(PEOPLE, o.face)) << o.old_id;
}

TEST(Faces, TextureOnlyForKnownFacesWithAFile) {
    auto root = std::filesystem::path(CARROM_BINARY_DIR) / "faces_test_assets";
    std::filesystem::create_directories(root / "faces");
    std::ofstream(root / "faces" / "mei.png") << "x";
    // This file is what "." would lead to once ".png" is appended, and "../faces/mei" would reach
    // the real mei.png. Both must be refused because they are not known faces, not because a file
    // is absent.
    std::ofstream(root / "faces" / "..png") << "x";
    EXPECT_EQ(texture("mei", root), root / "faces" / "mei.png");
    EXPECT_FALSE(texture("sam", root));
    EXPECT_FALSE(texture(".", root));
    EXPECT_FALSE(texture("../faces/mei", root));
    std::filesystem::remove_all(root);
}

}  // namespace
