#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool auto_match = false;  // the computer plays both seats, headless, printing one line a shot
    bool script = false;      // started by a script: no opening card
    std::string demo;         // a named demo scene instead of the game
    std::string scene;        // a set table or card to draw for --screenshot (scenes.h)
    std::string screenshot;   // write a PNG of the first frame here, then quit
    std::string data_dir;     // the user data folder, handed to the services that keep files
    std::string shader_dir = CARROM_SHADER_DIR;  // the repository's shaders/
    std::string assets_dir = CARROM_ASSET_DIR;   // the optional pictures; the repository's assets/
    std::string sounds_dir = CARROM_AUDIO_DIR;   // the sample files; the build's stand-ins by default
    std::string audio_out;                       // headless: write the run's sound here as a WAV file
    std::optional<std::string> way;              // absent: the settings' way
    std::optional<std::string> level;            // absent: the settings' level
    std::uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    std::vector<std::string> args;  // as given, for the game's command line
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult parse_options(const std::vector<std::string>& args);

std::string usage();

}  // namespace app
