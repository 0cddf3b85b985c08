#pragma once

#include <string>

#include "carrom/options.h"

namespace app {

// Runs the program; the process's exit code.
int run(const Options& options);

// Renders one frame of the canvas demo headless at the given window size and writes it as a
// PNG; false, with the reason, when the window, the renderer or the file fails.
bool demo_screenshot(const std::string& shader_dir, const std::string& png_path, int width, int height,
                     std::string* error);

}  // namespace app
