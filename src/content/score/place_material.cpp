/*
 * Turns a board or venue record into the uniforms of its shader. The two look functions fill a
 * material the caller already holds; the two material functions make a new one, name its shader
 * and then call the look function, so both routes set the same uniforms. Pictures come from the
 * art cache, and a has_ flag beside each one is 1 when it was found.
 */
#include "content/score/place_material.h"

#include <string>

#include "content/pieces/boards.h"
#include "content/pieces/venues.h"

namespace Pieces {

namespace {

// Sets the picture uniform and its flag; the flag is false when there is no picture.
void set_picture(Material& m, std::string_view tex, std::string_view flag, const std::string& path,
                 ArtCache* art) {
    PictureRef picture = art ? art->art(path) : nullptr;
    m.set(flag, std::int64_t{picture ? 1 : 0});
    // Set after the flag because the move empties picture. Without a picture the texture uniform
    // is left as it was, so the flag must be checked first.
    if (picture) m.set(tex, Texture{path, std::move(picture)});
}

}  // namespace

void board_look(Material& m, std::string_view board_id, ArtCache* art) {
    const BoardRecord& b = board(board_id);
    const BoardColours& c = b.colours;
    for (int i = 0; i < 3; ++i) {
        m.set("surf" + std::to_string(i), rgba(c.surf[i]));
        m.set("wood" + std::to_string(i), rgba(c.wood[i]));
    }
    m.set("grain", rgba(c.grain));
    m.set("gold", rgba(c.gold));
    m.set("ink", rgba(c.ink));
    m.set("red", rgba(c.red));
    m.set("red_dark", rgba(c.red_dark));
    // Optional fields fall back to a value instead of being skipped, so a reused material keeps
    // nothing from its last board.
    m.set("cap_c", rgba(c.cap.value_or("#FFE14A")));
    m.set("surface", std::int64_t{b.surface});
    m.set("frame_kind", std::int64_t{b.frame});
    m.set("ink_mode", std::int64_t{b.ink_mode.value_or(0)});
    m.set("stitch", std::int64_t{b.stitch.value_or(0)});
    m.set("ink_strength", b.ink_strength.value_or(0.8));
    m.set("motif", std::int64_t{b.motif});
    // The path uses the id of the record found, so pictures and colours belong to the same board.
    set_picture(m, "surf_tex", "has_surf", board_surface_path(b.id), art);
    set_picture(m, "frame_tex", "has_frame", board_frame_path(b.id), art);
}

Material board_material(std::string_view board_id, ArtCache* art) {
    Material m;
    m.shader = std::string(SHADER_BOARD);
    board_look(m, board_id, art);
    return m;
}

PictureRef venue_art(std::string_view venue_id, ArtCache* art) {
    return art ? art->art(venue_picture_path(venue_id)) : nullptr;
}

void venue_look(Material& m, std::string_view venue_id, ArtCache* art) {
    const VenueRecord& v = venue(venue_id);
    m.set("scene", std::int64_t{v.scene});
    set_picture(m, "art", "has_art", venue_picture_path(v.id), art);
}

Material venue_material(std::string_view venue_id, Vec2 size, Vec4 board_rect, ArtCache* art) {
    Material m;
    m.shader = std::string(SHADER_VENUE);
    m.set("size", size);
    m.set("board", board_rect);
    venue_look(m, venue_id, art);
    return m;
}

}  // namespace Pieces
