#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string demo;        // a named demo scene instead of the game
    std::string screenshot;  // write a PNG of the first frame here, then quit
    std::string data_dir;    // the user data folder, handed to the services that keep files
    std::string shader_dir = CARROM_SHADER_DIR;  // the repository's shaders/
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult parse_options(const std::vector<std::string>& args);

std::string usage();

}  // namespace app
