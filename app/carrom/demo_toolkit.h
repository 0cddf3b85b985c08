#pragma once
// The toolkit's gallery: tiles in their schemes, chips, switches, the segment, buttons, a card over
// its veil, the surfaces, jewels, coins, the padlock and every text role, on one screen.
#include "hud/kit/ui.h"
#include "platform/render/render_target.h"
#include "platform/text/font_collection.h"

namespace app {

void build_demo_toolkit(render::Scene& scene, text::FontCollection& fonts);
// Draws the gallery with the context's canvas; the benchmark re-records it.
void draw_toolkit_sheet(hud::Ui& ui);

}  // namespace app
