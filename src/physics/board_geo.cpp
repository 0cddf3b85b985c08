/*
 * Maps size names to the shared geometry constants, and returns references to them rather than
 * copies.
 */
#include "physics/board_geo.h"

namespace CarromEngine {

const BoardGeo& size_geo(std::string_view size) {
    if (size == CLUB.name) return CLUB;
    if (size == CLUB2.name) return CLUB2;
    if (size == CLUB3.name) return CLUB3;
    if (size == CLUB4.name) return CLUB4;
    return ICF;
}

// size_geo answers ICF for unknown names too, so ICF's own name must be tested first.
bool known_size(std::string_view size) {
    return size == ICF.name || size_geo(size).name != ICF.name;
}

}  // namespace CarromEngine
