#pragma once
// The toolkit's gallery: tiles in their schemes, chips, switches, the segment, buttons, a card over
// its veil, the surfaces, jewels, coins, the padlock and every text role, on one screen.
#include "platform/render/render_target.h"
#include "platform/text/font_collection.h"

namespace app {

void build_demo_toolkit(render::Scene& scene, text::FontCollection& fonts);

}  // namespace app
