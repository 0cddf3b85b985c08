#pragma once
// The five board sizes: coin, striker and pocket radii and the four pocket centres.
#include <array>
#include <string_view>

#include "physics/constants.h"

namespace CarromEngine {

struct BoardGeo {
    std::string_view name;
    double R = 0.0;   // coin radius
    double RS = 0.0;  // striker radius
    double PR = 0.0;  // pocket radius
    // Top-left, top-right, bottom-right, bottom-left; each PR in from both edges of its corner.
    std::array<std::array<double, 2>, 4> POCKETS{};
};

constexpr BoardGeo make_geo(std::string_view name, double r, double rs, double pr) {
    return BoardGeo{name, r, rs, pr, {{{pr, pr}, {W - pr, pr}, {W - pr, W - pr}, {pr, W - pr}}}};
}

inline constexpr BoardGeo ICF = make_geo("icf", 1.59 * CM, 2.065 * CM, 2.225 * CM);
inline constexpr BoardGeo CLUB = make_geo("club", 27.0, 35.1, 45.1);
inline constexpr BoardGeo CLUB2 = make_geo("club2", 27.0, 35.1, 43.2);
inline constexpr BoardGeo CLUB3 = make_geo("club3", 27.0, 35.1, 43.2);
inline constexpr BoardGeo CLUB4 = make_geo("club4", 27.0, 35.1, 43.2);

// The geometry of a size name; any name but the four club sizes gives ICF.
const BoardGeo& size_geo(std::string_view size);

// Whether `size` names one of the five geometries.
bool known_size(std::string_view size);

}  // namespace CarromEngine
