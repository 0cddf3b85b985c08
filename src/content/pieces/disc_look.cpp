/*
 * Looks up the shader numbers of print and centre names, and picks the colour for a pattern slot.
 */
#include "content/pieces/disc_look.h"

#include <algorithm>

namespace Pieces {

namespace {

template <std::size_t N>
int number_in(const std::array<NamedNumber, N>& map, std::string_view name) {
    auto it = std::find_if(map.begin(), map.end(), [&](const NamedNumber& n) { return n.name == name; });
    return it == map.end() ? 0 : it->number;
}

}  // namespace

int print_number(std::string_view name) {
    return number_in(P, name);
}
int centre_number(std::string_view name) {
    return number_in(C, name);
}

Colour t_colour(const DiscLook& look, std::size_t i) {
    // With t_n = 2, slots 0 to 3 take t[0], t[1], t[0], t[1].
    std::size_t n = std::min(look.t_n, look.t.size());
    return n == 0 ? Colour("#FFFFFF") : look.t[i % n];
}

}  // namespace Pieces
