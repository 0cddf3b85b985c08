/*
 * Drives the picture cache against a FakeLoader and checks which loads it starts, waits for and
 * repeats. The cache tests fill the loader with all_art, build the cache over it, call read_ahead
 * to queue a venue's picture together with its board's surface and frame, and call art to show a
 * picture. The loader's requests, disk_reads and waits lists tell how a picture came about, which
 * the returned pointer alone cannot. The cache still uses the loader in its own destructor, so the
 * loader has to be declared first.
 */
#include "content/score/art_cache.h"

#include <gtest/gtest.h>

#include "fake_loader.h"

namespace {

using Pieces::ArtCache;

// Every venue picture and every board's surface and frame, except the club board's frame.
FakeLoader all_art() {
    FakeLoader loader;
    for (const char* venue : {"lagoon", "dhaka", "tea", "kl", "pattaya", "coxs", "marina", "hongkong",
                              "sundarbans", "dubai", "newyork"}) {
        loader.files.insert(Pieces::venue_picture_path(venue));
    }
    for (const char* board : {"club", "birch", "tournament", "kantha", "jamdani", "ebony", "carrara",
                              "bengal", "silver", "neon", "desert"}) {
        loader.files.insert(Pieces::board_surface_path(board));
        // This one gap lets the tests ask for a picture whose file does not exist.
        if (std::string_view(board) != "club") loader.files.insert(Pieces::board_frame_path(board));
    }
    return loader;
}

TEST(ArtPaths, ComeOnlyFromCatalogueIds) {
    EXPECT_EQ(Pieces::board_surface_path("kantha"), "assets/boards/kantha.webp");
    EXPECT_EQ(Pieces::board_frame_path("kantha"), "assets/boards/kantha-frame.webp");
    EXPECT_EQ(Pieces::venue_picture_path("kl"), "assets/venues/kl.webp");
    // An id outside the catalogue never becomes part of the path: it falls back to the lagoon
    // venue or the club board.
    EXPECT_EQ(Pieces::venue_picture_path("../../etc/passwd"), "assets/venues/lagoon.webp");
    EXPECT_EQ(Pieces::board_surface_path("x/../y"), "assets/boards/club.webp");
}

TEST(ArtCache, MissingPictureIsNoneAndNeverReadAhead) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    cache.read_ahead("lagoon");
    // Lagoon comes with the club board, whose frame has no file, so two requests go out instead of
    // three.
    EXPECT_EQ(loader.requests,
              (std::vector<std::string>{"assets/venues/lagoon.webp", "assets/boards/club.webp"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.art(Pieces::board_frame_path("club")), nullptr);
    EXPECT_TRUE(loader.disk_reads.empty());
}

TEST(ArtCache, ReadAheadPictureCostsNoDiskReadWhenShown) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    cache.read_ahead("kl");
    EXPECT_EQ(cache.pending(), 3u);
    loader.finish_all();
    for (const std::string& path : {Pieces::venue_picture_path("kl"), Pieces::board_surface_path("birch"),
                                    Pieces::board_frame_path("birch")}) {
        ASSERT_NE(cache.art(path), nullptr);
        EXPECT_NE(cache.art(path), nullptr);  // the second time through the resource cache
    }
    // Both lists stay empty because finish_all ran before art: taking the loads neither blocked
    // nor led to a second read.
    EXPECT_TRUE(loader.disk_reads.empty());
    EXPECT_TRUE(loader.waits.empty());
    EXPECT_EQ(cache.pending(), 0u);
    // Shown once, never read ahead again.
    cache.read_ahead("kl");
    EXPECT_EQ(loader.requests.size(), 3u);
}

TEST(ArtCache, TakingAnUnfinishedLoadWaitsForIt) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    cache.read_ahead("tea");
    EXPECT_NE(cache.art(Pieces::venue_picture_path("tea")), nullptr);
    // finish_all was not called, so the take has to block, and the loader notes it.
    EXPECT_EQ(loader.waits, (std::vector<std::string>{"assets/venues/tea.webp"}));
}

TEST(ArtCache, ContentPackReloadsEachPictureOnce) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    const std::string path = Pieces::venue_picture_path("dubai");
    EXPECT_EQ(cache.art(path)->path, path + "#0");
    EXPECT_EQ(cache.art(path)->path, path + "#0");
    EXPECT_EQ(loader.disk_reads.size(), 1u);
    loader.version[path] = 1;
    cache.content_applied();
    EXPECT_EQ(cache.art(path)->path, path + "#1");
    EXPECT_EQ(cache.art(path)->path, path + "#1");
    // The count is what proves the single reload: the fake names the current version even for a
    // path its resource cache holds, so the two names above would not show it.
    EXPECT_EQ(loader.disk_reads.size(), 2u);
}

TEST(ArtCache, LoadReadAheadBeforeAContentPackIsNotShownAfterIt) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    const std::string path = Pieces::venue_picture_path("marina");
    cache.read_ahead("marina");
    loader.finish_all();
    loader.version[path] = 1;
    cache.content_applied();
    // The load was requested at version 0, so showing its result would give #0; getting #1 means
    // the file was read again.
    EXPECT_EQ(cache.art(path)->path, path + "#1");
}

TEST(ArtCache, EightLoadsInFlightHoldFurtherReadAhead) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    cache.read_ahead("dhaka");
    cache.read_ahead("tea");
    cache.read_ahead("kl");  // only two of its three fit
    // Dhaka and tea take three slots each, which leaves two of the eight for kl.
    EXPECT_EQ(cache.pending(), ArtCache::MAX_PENDING);
    EXPECT_EQ(loader.requests.size(), 8u);
    cache.read_ahead("marina");
    EXPECT_EQ(loader.requests.size(), 8u);
    // Showing one picture frees one slot, so marina gets its venue picture requested and nothing
    // more.
    cache.art(Pieces::venue_picture_path("dhaka"));
    cache.read_ahead("marina");
    EXPECT_EQ(loader.requests.size(), 9u);
    EXPECT_EQ(loader.requests.back(), Pieces::venue_picture_path("marina"));
}

TEST(ArtCache, ReadAheadNeverShownDoesNotBlockLaterReadAhead) {
    FakeLoader loader = all_art();
    ArtCache cache(loader);
    for (const char* venue : {"dhaka", "tea", "kl"}) cache.read_ahead(venue);
    loader.finish_all();
    // The carousel moved on: none of those were shown, and the next venues still get read ahead.
    cache.read_ahead("dubai");
    cache.read_ahead("newyork");
    // Eight requests from the first three venues and three each for dubai and newyork make 14. To
    // stay at the limit of eight, six finished loads had to be taken out of the pending set, and
    // the empty waits list shows that none of them blocked.
    EXPECT_EQ(loader.requests.size(), 14u);
    EXPECT_EQ(cache.pending(), ArtCache::MAX_PENDING);
    EXPECT_TRUE(loader.waits.empty());
    // What gave way was read all the same: showing it now needs no disk read.
    EXPECT_NE(cache.art(Pieces::venue_picture_path("dhaka")), nullptr);
    EXPECT_TRUE(loader.disk_reads.empty());
}

TEST(ArtCache, SkipsWhatTheResourceCacheHoldsOrTheLoaderRefuses) {
    FakeLoader loader = all_art();
    loader.resource_cache.insert(Pieces::venue_picture_path("coxs"));
    ArtCache cache(loader);
    cache.read_ahead("coxs");
    // The venue picture is already held, so only the board's surface and frame are requested.
    EXPECT_EQ(loader.requests.size(), 2u);
    loader.refuse = true;
    cache.read_ahead("pattaya");
    // A refused request must not count as pending, or the cache would later take a load that never
    // started.
    EXPECT_EQ(cache.pending(), 2u);
}

TEST(ArtCache, ReleaseWaitsForEveryPendingLoad) {
    FakeLoader loader = all_art();
    {
        // The inner scope destroys the cache while the loader lives on, so its lists can be
        // checked afterwards.
        ArtCache cache(loader);
        cache.release();
        EXPECT_TRUE(loader.waits.empty());
        cache.read_ahead("sundarbans");
        cache.release();
        EXPECT_EQ(cache.pending(), 0u);
        // None of the three loads has finished, so each take blocks and is recorded.
        EXPECT_EQ(loader.waits.size(), 3u);
        EXPECT_TRUE(loader.in_flight.empty());
        cache.read_ahead("hongkong");
    }
    // Tearing the cache down releases what it still had pending.
    EXPECT_TRUE(loader.in_flight.empty());
}

}  // namespace
