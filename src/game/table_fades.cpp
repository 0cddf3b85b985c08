/*
 * Fades the table's layers with one shared clock. show sets the starting state and the length, and
 * step then moves _t towards _len and writes one opacity to all table layers. Other layers keep
 * their opacity.
 */
#include "game/table_fades.h"

#include <algorithm>

namespace game {

bool table_layer(std::string_view name) {
    return std::find(TABLE_LAYER_NAMES.begin(), TABLE_LAYER_NAMES.end(), name) != TABLE_LAYER_NAMES.end();
}

void TableFades::show(std::vector<Layer>& layers, bool on, bool instant) {
    if (on == shown) return;
    shown = on;
    _from = 1.0;
    for (Layer& layer : layers) {
        // The precision stage's light never outlives the table.
        if (!on && (layer.name == "spotlight" || layer.name == "dimmer")) layer.visible = false;
        if (!table_layer(layer.name)) continue;
        if (instant) {
            layer.visible = on;
            layer.opacity = on ? 1.0 : 0.0;
        } else if (on) {
            layer.visible = true;
            layer.opacity = 0.0;
        } else {
            // A hide that overtakes a show fades from where the show had got to.
            _from = layer.opacity;
        }
    }
    _t = 0.0;
    _len = instant ? 0.0 : (on ? SHOW_S : HIDE_S);
}

void TableFades::step(std::vector<Layer>& layers, double delta) {
    // An instant show has _len 0 and returns here, before the division by _len.
    if (_t >= _len) return;
    _t = std::min(_len, _t + delta);
    const double u = _t / _len;
    // A hide that starts at opacity 0.4 is at 0.2 halfway through.
    const double opacity = shown ? u : _from * (1.0 - u);
    const bool ended = _t >= _len;
    for (Layer& layer : layers) {
        if (!table_layer(layer.name)) continue;
        layer.opacity = opacity;
        // Layers stay visible until the hide has run its full length.
        if (ended && !shown) layer.visible = false;
    }
}

}  // namespace game
