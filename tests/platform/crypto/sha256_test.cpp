/*
 * Tests SHA-256 over memory and files, its use on a worker thread, and the random byte source. The
 * in-memory digest is checked against published vectors first; the file tests then use it as their
 * reference. The worker test drives a Scheduler by hand from the main thread and uses an atomic
 * flag to hold the pool's one worker until some frames have run. Failures come back as an empty
 * optional, not as an exception.
 */
#include "platform/crypto/sha256.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/crypto/random.h"
#include "platform/loop/clock.h"
#include "platform/work/file_hash.h"

namespace {

namespace fs = std::filesystem;

// Owns a path in the temporary folder and removes the file when it goes out of scope. The process
// id keeps test runs going on at the same time apart; within one run each name should be used by
// one live object.
struct TempFile {
    fs::path path;
    explicit TempFile(const std::string& name)
        : path(fs::temp_directory_path() / ("carrom-crypto-" + std::to_string(::getpid()) + "-" + name)) {}
    ~TempFile() {
        std::error_code ec;
        // The error_code form does not throw on a failed removal, which matters in a destructor.
        fs::remove(path, ec);
    }
    // The stream closes when the function returns, so the bytes are flushed before a hash opens
    // the file.
    void write(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST(Sha256, MatchesTheStandardVectors) {
    struct Case {
        std::string text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::sha256_hex(c.text), c.hex) << c.text.size();
}

TEST(Sha256, AFileHashesAsItsBytesAcrossReadPieces) {
    // 200001 bytes: several 64 KiB pieces and a short last one.
    std::vector<std::uint8_t> bytes(200'001);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    TempFile f("pieces");
    f.write(bytes);
    // 200001 bytes are three pieces of 65536 and one of 3393, so a digest that dropped or padded
    // the short piece would differ.
    EXPECT_EQ(platform::sha256_file(f.path), platform::to_hex(platform::sha256(bytes)));

    TempFile empty("empty");
    empty.write({});
    EXPECT_EQ(platform::sha256_file(empty.path), platform::sha256_hex(""));
}

TEST(Sha256, AMissingFileOrAStoppedReadGivesNoDigest) {
    EXPECT_FALSE(platform::sha256_file("/nonexistent/carrom/file").has_value());
    EXPECT_FALSE(platform::sha256_file(fs::temp_directory_path()).has_value());  // a folder
    TempFile f("stopped");
    f.write(std::vector<std::uint8_t>(1000, 1));
    std::stop_source stop;
    // The stop comes before the call, so the token must be looked at even for a file that fits in
    // one read.
    stop.request_stop();
    EXPECT_FALSE(platform::sha256_file(f.path, stop.get_token()).has_value());
}

TEST(Sha256, AFiftyMegabyteFileHashesOnAWorkerWhileFramesGoOn) {
    std::vector<std::uint8_t> bytes(50u << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((i >> 8) ^ i);
    TempFile f("fifty");
    f.write(bytes);
    const std::string expected = platform::to_hex(platform::sha256(bytes));

    platform::SystemClock clock;
    platform::Scheduler s(clock);
    // One worker, first held by a job that waits for the main thread: the frames before the release
    // are known to run while the hash is out.
    platform::WorkerPool pool(1);
    std::atomic<bool> go = false;
    // Blocks the worker while the flag is false. The hash is queued behind this job and cannot
    // start, so the check after three frames does not depend on how fast the machine is.
    auto busy = pool.submit([&go] {
        go.wait(false);
        return 0;
    });
    auto task = platform::sha256_file_async(pool, s, f.path);
    for (int i = 0; i < 3; ++i) s.run_frame();
    // EXPECT and not ASSERT: leaving the test here would skip the release below, with the job
    // still waiting on the flag.
    EXPECT_FALSE(task.done()) << "frames go on while the worker hashes";
    // The store has to come before the notify, because a woken wait() checks the value again and
    // sleeps on if it is still false.
    go.store(true);
    go.notify_all();
    int frames = 3;
    const std::int64_t began = clock.ticks_ms();
    // Waits by running frames, not by blocking, as the main loop would; the yield gives the worker
    // a chance on a busy machine.
    while (!task.done()) {
        s.run_frame();
        std::this_thread::yield();
        ++frames;
    }
    EXPECT_EQ(task.take(), expected);
    EXPECT_EQ(busy.take(), 0);
    std::printf("hashed 50 MB in %lld ms over %d frames\n", static_cast<long long>(clock.ticks_ms() - began),
                frames);
}

TEST(RandomBytes, GivesTheAskedCountAndDoesNotRepeat) {
    std::set<std::string> seen;
    // Sixteen bytes make 32 hex digits. With 128 random bits, a repeat among 100 draws is too
    // unlikely to fail the test by chance.
    for (int i = 0; i < 100; ++i) {
        auto hex = platform::random_hex(16);
        ASSERT_TRUE(hex.has_value());
        EXPECT_EQ(hex->size(), 32u);
        EXPECT_EQ(hex->find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(*hex);
    }
    EXPECT_EQ(seen.size(), 100u);
    auto big = platform::random_bytes(1 << 20);
    ASSERT_TRUE(big.has_value());
    std::array<int, 256> counts{};
    for (auto b : *big) ++counts[b];
    // The spread around 4096 is about 64, so 3000 lies some 17 deviations below and a sound
    // generator will not trip it.
    for (int c : counts) EXPECT_GT(c, 3000);  // 4096 expected per value; a stuck generator fails here
    // Asking for nothing succeeds; an empty optional is kept for failure.
    EXPECT_TRUE(platform::random_bytes(0).has_value());
}

}  // namespace
