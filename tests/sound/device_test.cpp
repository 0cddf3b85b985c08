// The player on the real device (SDL's dummy driver): commands cross to the audio thread through the
// queue, and what ends there comes back, with no lock between them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/sdl_audio_output.h"
#include "sound_rig.h"

namespace sound::testing {
namespace {

TEST(SfxOnTheDevice, ASoundStartsOnTheAudioThreadAndItsVoiceComesBack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto device = audio::SdlAudioOutput::open(48000, 512, &why);
    ASSERT_TRUE(device) << why;
    files::MemoryFileSystem fs;
    fs.set_file("/a/flick_1.wav", audio::encode_wav(click(0.001, 0.05)));
    platform::SystemClock clock;
    SfxSetup s;
    s.audio_dir = "/a";
    s.files = &fs;
    std::vector<std::string> log;
    s.log = [&](const std::string& line) { log.push_back(line); };
    SfxPlayer sfx(clock, device.get(), s);
    sfx.play("flick", 0.0, 1.0, 0, {}, 0.02);  // a contact take, timed by the device's next mix
    const int voice = 0;
    EXPECT_TRUE(sfx.mixer().playing(voice));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sfx.mixer().playing(voice) && std::chrono::steady_clock::now() < until) {
        sfx.step(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(sfx.mixer().playing(voice)) << "the audio thread played it out";
    EXPECT_GT(device->callbacks(), 0);
    ASSERT_EQ(log.size(), 1u) << "the lead's line after the first frame";
    EXPECT_NE(log[0].find("sounds start"), std::string::npos);
}

}  // namespace
}  // namespace sound::testing
