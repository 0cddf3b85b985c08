/*
 * Checks how AssetPictures turns asset paths into pictures. Where a test needs files, it writes
 * them into a temporary folder through Assets, then builds the loader over that folder and a pool
 * of one worker. Files are written without the leading assets/, while the loader is asked with it.
 * Assets is declared first in each test, so the loader is destroyed before the pool and folder it
 * was given.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "art/asset_pictures.h"
#include "platform/files/temp_dir.h"
#include "platform/image/encode.h"

namespace {

using art::AssetPictures;

// assets/<kind>/<name>.png under a fresh folder, half opaque red and half transparent black.
struct Assets {
    TempDir dir;
    platform::WorkerPool pool{1};

    void write(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path file = std::filesystem::path(dir.path()) / rel;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it closes at the end of this statement and the bytes are
        // in the file before a loader looks for them.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void picture(const std::string& rel, int side = 8) {
        platform::Image image = *platform::make_image(side, side, {0, 0, 0, 0});
        // With a side of 8, columns 0 to 3 turn red and columns 4 to 7 keep alpha 0.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side / 2; ++x) image.set(x, y, {220, 30, 20, 255});
        write(rel, *platform::encode_png(image));
    }
};

TEST(AssetPictures, OnlyPathsUnderAssetsBuiltFromPlainNamesReachAFile) {
    Assets a;
    AssetPictures pictures(a.dir.path(), a.pool);
    struct Case {
        const char* path;
        bool ok;
    };
    // The refused paths cover steps upwards, an absolute path, an empty part, another root, a
    // missing extension, a space, an empty name before the dot, and extra dots in the file or
    // folder name.
    const Case cases[] = {{"assets/auras/ring.webp", true},
                          {"assets/trails/petal.webp", true},
                          {"assets/boards/club-frame.webp", true},
                          {"assets/../secret.webp", false},
                          {"assets/auras/../../x.webp", false},
                          {"/etc/passwd", false},
                          {"assets//ring.webp", false},
                          {"other/ring.webp", false},
                          {"assets/auras/ring", false},
                          {"assets/auras/ri ng.webp", false},
                          {"assets/auras/.webp", false},
                          {"assets/auras/ring.tar.gz", false},
                          {"assets/au.ras/ring.webp", false}};
    for (const Case& k : cases) EXPECT_EQ(pictures.file_of(k.path).has_value(), k.ok) << k.path;
    // The leading assets/ stands for the folder itself and does not become a subfolder of it.
    EXPECT_EQ(*pictures.file_of("assets/auras/ring.webp"),
              std::filesystem::path(a.dir.path()) / "auras" / "ring.webp");
}

TEST(AssetPictures, APictureLoadsWithItsTransparentTexelsBledAndIsCached) {
    Assets a;
    a.picture("auras/ring.png");
    AssetPictures pictures(a.dir.path(), a.pool);
    EXPECT_TRUE(pictures.exists("assets/auras/ring.png"));
    EXPECT_FALSE(pictures.exists("assets/auras/lagoon.png"));
    EXPECT_EQ(pictures.load("assets/auras/lagoon.png"), nullptr);
    const auto picture =
        std::dynamic_pointer_cast<const art::PixelPicture>(pictures.load("assets/auras/ring.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 8);
    // Column 4 touches the red and column 7 is the last of its row, so the colour has to travel
    // across the whole transparent half and not just one texel.
    const platform::Rgba8 edge = picture->image.at(4, 3), far = picture->image.at(7, 3);
    EXPECT_EQ(edge.a, 0);
    EXPECT_EQ(edge.r, 220) << "the transparent texel next to red took red, not black";
    EXPECT_EQ(far.r, 220);
    EXPECT_TRUE(pictures.cached("assets/auras/ring.png"));
    EXPECT_EQ(pictures.load("assets/auras/ring.png"), picture) << "from the resource cache";
    EXPECT_NE(pictures.reload("assets/auras/ring.png"), picture) << "read afresh";
    EXPECT_TRUE(art::texture_of(*picture).valid());
}

TEST(AssetPictures, ABrokenFileIsNoPicture) {
    Assets a;
    // Seven bytes that begin with a RIFF tag and then stop: the file exists, so exists says true,
    // and the failure shows only as a null from load.
    a.write("pockets/shock.webp", {'R', 'I', 'F', 'F', 1, 2, 3});
    a.write("pockets/flare.png", {});
    AssetPictures pictures(a.dir.path(), a.pool);
    EXPECT_TRUE(pictures.exists("assets/pockets/shock.webp"));
    EXPECT_EQ(pictures.load("assets/pockets/shock.webp"), nullptr);
    EXPECT_EQ(pictures.load("assets/pockets/flare.png"), nullptr);
    EXPECT_FALSE(pictures.cached("assets/pockets/shock.webp"));
}

TEST(AssetPictures, BackgroundLoadsArriveThroughTakeAndStayCached) {
    Assets a;
    a.picture("venues/kl.png");
    AssetPictures pictures(a.dir.path(), a.pool);
    EXPECT_FALSE(pictures.request("assets/../kl.png"));
    ASSERT_TRUE(pictures.request("assets/venues/kl.png"));
    EXPECT_TRUE(pictures.request("assets/venues/kl.png")) << "already on its way";
    EXPECT_EQ(pictures.pending(), 1u);
    // Nothing polls ready first, so take itself must deliver the picture even when the worker has
    // not finished.
    const auto picture = pictures.take("assets/venues/kl.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(pictures.pending(), 0u);
    EXPECT_TRUE(pictures.ready("assets/venues/kl.png"));
    EXPECT_TRUE(pictures.cached("assets/venues/kl.png"));
    EXPECT_EQ(pictures.load("assets/venues/kl.png"), picture);
    // A well-formed path is accepted although no file is there; the caller learns of the failure
    // from the null that take returns.
    ASSERT_TRUE(pictures.request("assets/venues/missing.png"));
    EXPECT_EQ(pictures.take("assets/venues/missing.png"), nullptr);
}

TEST(AssetPictures, TheResourceCacheKeepsToItsBytes) {
    Assets a;
    for (const char* name : {"a", "b", "c"}) a.picture(std::string("icons/") + name + ".png", 16);
    // Room for exactly two pictures of 16 x 16 texels at 4 bytes each, 2048 bytes, so the third
    // one must push another out.
    AssetPictures pictures(a.dir.path(), a.pool, 2 * 16 * 16 * 4);
    pictures.load("assets/icons/a.png");
    pictures.load("assets/icons/b.png");
    // Loading a again makes b the oldest. Without this line a would be the one to go when c
    // arrives.
    pictures.load("assets/icons/a.png");
    pictures.load("assets/icons/c.png");
    EXPECT_EQ(pictures.bytes(), 2u * 16 * 16 * 4);
    EXPECT_TRUE(pictures.cached("assets/icons/a.png")) << "used last but one";
    EXPECT_FALSE(pictures.cached("assets/icons/b.png")) << "the least recently used gave way";
    EXPECT_TRUE(pictures.cached("assets/icons/c.png"));
}

}  // namespace
