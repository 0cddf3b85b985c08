#pragma once
// The shader materials of strikers, coins and the queen, on the table and on the turning showcase.
#include <string_view>

#include "content/pieces/coin_sets.h"
#include "content/pieces/disc_look.h"
#include "content/pieces/strikers.h"
#include "content/score/image_loader.h"
#include "content/score/material.h"

namespace Pieces {

// The thickness of every coin on the showcase, in millimetres.
inline constexpr double COIN_THICK = 7.5 * 41.0 / 31.0;

// Matte (-1), plain (0) or glossy (1), from the words of the record's material.
double finish_of(const StrikerRecord& record);
double finish_of(const CoinSetRecord& record);

// The face pictures are looked up through faces when given; without it no face is drawn.
Material disc_material(const DiscLook& look, bool is_striker, double finish = 0.0,
                       ImageLoader* faces = nullptr);
Material striker_material(std::string_view striker_id, ImageLoader* faces = nullptr);
Material showcase_material(std::string_view striker_id, ImageLoader* faces = nullptr);
// look: "w" for the coins, "q" for the queen (always the default set's).
Material coin_material(std::string_view set_id, std::string_view look, ImageLoader* faces = nullptr);
Material coin_showcase_material(std::string_view set_id, std::string_view look, ImageLoader* faces = nullptr);

}  // namespace Pieces
