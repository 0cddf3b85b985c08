#pragma once
// The shader materials of a board and of a venue's backdrop, with their optional pictures.
#include <string_view>

#include "content/score/art_cache.h"
#include "content/score/material.h"

namespace Pieces {

// Without an art cache the materials are complete but carry no pictures.
void board_look(Material& material, std::string_view board_id, ArtCache* art = nullptr);
Material board_material(std::string_view board_id, ArtCache* art = nullptr);
void venue_look(Material& material, std::string_view venue_id, ArtCache* art = nullptr);
// size: the backdrop's size in points; board: the board rectangle (x, y, width, height) in that space.
Material venue_material(std::string_view venue_id, Vec2 size, Vec4 board, ArtCache* art = nullptr);
PictureRef venue_art(std::string_view venue_id, ArtCache* art);

}  // namespace Pieces
