#pragma once

#include <string>

#include "carrom/options.h"
#include "platform/window/window.h"

namespace app {

// Runs the program; the process's exit code.
int run(const Options& options);

// Renders one frame of the canvas demo into the window and writes it as a PNG; false, with
// the reason, when the renderer or the file fails.
bool demo_screenshot(window::Window& win, const std::string& shader_dir, const std::string& png_path,
                     std::string* error);

}  // namespace app
