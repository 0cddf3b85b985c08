/*
 * Decodes PNG, JPEG and WebP pictures that the test encodes itself, then feeds the decoder headers
 * with false sizes, cut and damaged data, and files over a size cap. Each failure is matched to a
 * specific error, so a change that refuses the input for another reason also fails here. The same
 * small block picture is the source throughout, which keeps the expected pixels known.
 */
#include "platform/image/decode.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "image_fixture.h"

namespace {

using image_fixture::Bytes;
using platform::Image;
using platform::ImageError;
using platform::ImageFormat;
using platform::Rgba8;

// Four flat 8 x 8 blocks; the PNG and WebP copies also carry a half-transparent one.
Image blocks(bool with_alpha) {
    // The colour index is the block row times two plus the block column: pixel (9, 3) gives 0 * 2
    // + 1 = 1, and pixel (9, 12) gives 1 * 2 + 1 = 3, the block that may be half transparent.
    Image image = platform::make_image(16, 16).value();
    const Rgba8 colours[4] = {{200, 30, 40, 255},
                              {20, 180, 60, 255},
                              {30, 40, 210, 255},
                              {250, 250, 240, static_cast<std::uint8_t>(with_alpha ? 128 : 255)}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.set(x, y, colours[(y / 8) * 2 + x / 8]);
    return image;
}

// Peak resident memory of the process, in kilobytes on Linux. The peak never falls, so only its
// growth between two calls says anything.
long max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

TEST(DecodeImage, EachFormatDecodesToTheExpectedPixels) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageFormat format;
        int tolerance;  // JPEG is lossy even at full quality
        bool alpha;
    };
    const Case cases[] = {
        {"png", image_fixture::png(blocks(true)), ImageFormat::png, 0, true},
        {"webp", image_fixture::webp(blocks(true)), ImageFormat::webp, 0, true},
        {"jpeg", image_fixture::jpeg(blocks(false)), ImageFormat::jpeg, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::sniff_image(c.bytes), c.format);
        auto d = platform::decode_image(c.bytes);
        ASSERT_TRUE(d.ok()) << platform::describe(d.error) << ": " << d.message;
        EXPECT_EQ(d.format, c.format);
        const Image expected = blocks(c.alpha);
        ASSERT_EQ(d.image->width, 16);
        ASSERT_EQ(d.image->height, 16);
        ASSERT_EQ(d.image->pixels.size(), expected.pixels.size());
        // The largest difference in any channel of any pixel is compared once, so lossless formats
        // must match exactly and JPEG may stray by 3.
        int worst = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i)
            worst = std::max(worst, std::abs(int(d.image->pixels[i]) - int(expected.pixels[i])));
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST(DecodeImage, AHeaderClaimingThirtyThousandSquareIsRefusedBeforeAllocating) {
    const Bytes png = image_fixture::png(blocks(true));
    const Bytes webp = image_fixture::webp(blocks(true));
    const Bytes jpeg = image_fixture::jpeg(blocks(false));
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"png", image_fixture::png_claiming(png, 30000, 30000)},
        {"jpeg", image_fixture::jpeg_claiming(jpeg, 30000, 30000)},
        {"webp", image_fixture::webp_claiming(webp, 30000, 30000)},
    };
    // Taken after the altered pictures are built, so that their own memory doesn't count towards
    // the growth measured below.
    long before = max_rss_kb();
    for (const Case& c : cases) {
        auto d = platform::decode_image(c.bytes);
        EXPECT_EQ(d.error, ImageError::too_large)
            << c.name << ": " << platform::describe(d.error) << " " << d.message;
        EXPECT_FALSE(d.image.has_value());
    }
    // 30000 x 30000 RGBA is 3.6 GB; not even a tenth of it was ever touched.
    EXPECT_LT(max_rss_kb() - before, 360'000);

    // Within the side limit but over the pixel budget, and a budget the caller lowers.
    EXPECT_EQ(platform::decode_image(image_fixture::png_claiming(png, 8000, 8000)).error,
              ImageError::too_large);
    platform::ImageLimits tight;
    // The picture is 16 pixels wide, so a side limit of 15 refuses by one pixel a file that is
    // otherwise good.
    tight.max_side = 15;
    EXPECT_EQ(platform::decode_image(png, tight).error, ImageError::too_large);
}

TEST(DecodeImage, TruncatedDamagedAndNonPicturesFailClearly) {
    const Bytes good[] = {image_fixture::png(blocks(true)), image_fixture::jpeg(blocks(false)),
                          image_fixture::webp(blocks(true))};
    for (const Bytes& b : good) {
        // Even 20 bytes must still be recognised as their format: the expected error is truncated,
        // not unknown_format.
        for (std::size_t keep : {b.size() / 2, std::size_t{20}}) {
            Bytes cut(b.begin(), b.begin() + static_cast<long>(keep));
            auto d = platform::decode_image(cut);
            EXPECT_EQ(d.error, ImageError::truncated)
                << int(platform::sniff_image(b)) << " kept " << keep << ": " << platform::describe(d.error)
                << " " << d.message;
            EXPECT_FALSE(d.image.has_value());
        }
    }
    // Inside the pixel data of the PNG, well before its end chunk.
    Bytes damaged = good[0];
    ASSERT_GT(damaged.size(), 100u);
    // XOR with a non-zero value changes each of the ten bytes whatever it held, and the length
    // stays the same, so the data is damaged and not cut short.
    for (std::size_t i = 60; i < 70; ++i) damaged.at(i) = static_cast<std::uint8_t>(damaged.at(i) ^ 0x5a);
    EXPECT_EQ(platform::decode_image(damaged).error, ImageError::corrupt);

    // A real GIF signature still counts as unknown because only three formats are handled, and
    // empty input gets the same answer.
    const std::string text = "GIF89a is not one of ours";
    Bytes not_picture(text.begin(), text.end());
    EXPECT_EQ(platform::decode_image(not_picture).error, ImageError::unknown_format);
    EXPECT_EQ(platform::decode_image({}).error, ImageError::unknown_format);
}

TEST(DecodeImage, FilesAreReadWithTheirSizeCapped) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("carrom-image-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Bytes png = image_fixture::png(blocks(true));
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the decoder opens it.
    std::ofstream(dir / "a.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    EXPECT_TRUE(platform::decode_image_file(dir / "a.png").ok());
    platform::ImageLimits small_files;
    // One byte below the real size, so the cap alone causes the refusal; the same file decoded
    // under the default limits just above.
    small_files.max_file_bytes = png.size() - 1;
    EXPECT_EQ(platform::decode_image_file(dir / "a.png", small_files).error, ImageError::too_large);
    EXPECT_EQ(platform::decode_image_file(dir / "absent.png").error, ImageError::unreadable);
    std::filesystem::remove_all(dir);
}

}  // namespace
