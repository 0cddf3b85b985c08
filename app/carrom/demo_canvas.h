#pragma once

#include <string>

#include "platform/render/render_target.h"
#include "platform/text/font_collection.h"

namespace app {

// A test scene on the logical screen that uses every drawing command, an off-screen target,
// a shader with uniforms, clipping, z order, modulate, and text in three scripts.
// shader_dir holds demo_rings.frag; without it that panel draws with the plain shader.
void build_demo_canvas(render::Scene& scene, text::FontCollection& fonts, const std::string& shader_dir);

}  // namespace app
