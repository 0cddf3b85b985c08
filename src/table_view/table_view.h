#pragma once
// The drawn table as layers under a parent item that the game owns, from the bottom up: the venue
// backdrop, the table (the board drawn through the board shader, with its drop shadow), the lamp
// layer, the piece shadows, the clip under the pieces, the pieces, the spotlight and its dimmer,
// and the overlay above the pieces. The off-screen pictures are drawn only when asked.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "physics/match_state.h"
#include "platform/render/render_target.h"
#include "table_view/piece_sprites.h"
#include "table_view/shader_lib.h"
#include "table_view/table_layout.h"

namespace table_view {

inline constexpr render::Color DIM_TEAL{0.01f, 0.03f, 0.035f, 1};

// The six layers of the table that show and hide together, bottom up.
enum class TableLayer { BOARD, LAMP, SHADOWS, UNDER, PIECES, OVER };
inline constexpr int TABLE_LAYERS = 6;

class TableView {
  public:
    using DrawFn = std::function<void(render::CanvasItem&)>;

    TableView(render::Scene& scene, render::CanvasItem& parent, ShaderLib& lib);
    ~TableView();
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    // The drawing steps of the board's drop shadow, the layer under the pieces and the overlay.
    void set_draw_bg(DrawFn fn) { _bg_fn = std::move(fn); }
    void set_draw_under(DrawFn fn) { _under_fn = std::move(fn); }
    void set_draw_over(DrawFn fn) { _over_fn = std::move(fn); }

    // Sizes the off-screen pictures to the layout's pixels and places every layer. geo gives the
    // board shader its radii.
    void layout(const TableLayout& l, const CarromEngine::BoardGeo& geo, double striker_r);
    // The board's look; gild lights its golden rim.
    void apply_board(std::string_view board_id, bool gild);
    // The venue's backdrop; drawn at the next layout.
    void set_venue(std::string_view venue_id) { _venue_id = std::string(venue_id); }
    void table_redraw();
    // The layers under and over the pieces repaint.
    void redraw();
    void set_table_visible(bool on);
    // One table layer's visibility and opacity (the lamp's own depth is applied beneath it).
    void set_layer(TableLayer layer, bool visible, double opacity);
    const render::CanvasItem& layer(TableLayer layer) const;
    // The backdrop's calm: 0 on the home screen, 1 in a match.
    void set_calm(double calm);
    // The precision stage's spotlight: shown while dim > 0.
    void set_spotlight(double dim);

    // A small off-screen picture that draws every material of a match once, so no shader compiles
    // in the middle of a shot; free it a second later with end_warm_up.
    void warm_up(const std::vector<std::shared_ptr<render::Material>>& extra);
    void end_warm_up();

    PieceSprites& pieces() { return *_pieces; }
    const TableLayout& lay() const { return _lay; }
    const render::Texture& white() const { return _white; }
    ShaderLib& lib() { return _lib; }
    const std::shared_ptr<render::Material>& spot_material() const { return _spot_mat; }
    const std::shared_ptr<render::Material>& board_material() const { return _board_mat; }
    render::CanvasItem& under() { return *_under; }
    render::CanvasItem& over() { return *_over; }
    render::CanvasItem& root() { return *_root; }
    // Between the backdrop and the table: where the venue's ambient life draws.
    render::CanvasItem& life() { return *_life; }

  private:
    render::RenderTarget& _resize(render::RenderTarget*& t, int w, int h, render::Color clear);

    render::Scene& _scene;
    ShaderLib& _lib;
    render::Texture _white;
    TableLayout _lay;
    std::string _venue_id = "lagoon";

    render::CanvasItem* _root = nullptr;
    render::RenderTarget* _venue_t = nullptr;
    render::RenderTarget* _table_t = nullptr;
    render::RenderTarget* _lamp_t = nullptr;
    render::RenderTarget* _warm_t = nullptr;
    render::CanvasItem *_venue_rect = nullptr, *_backdrop = nullptr, *_life = nullptr;
    render::CanvasItem *_bg = nullptr, *_board = nullptr, *_table = nullptr;
    render::CanvasItem *_lamp = nullptr, *_shadows = nullptr, *_clip = nullptr, *_under = nullptr;
    render::CanvasItem *_piece_layer = nullptr, *_spot = nullptr, *_dimmer = nullptr, *_over = nullptr;
    std::shared_ptr<render::Material> _shadow_mat, _lamp_mat, _spot_mat, _calm_mat, _board_mat, _venue_mat,
        _picture_mat;
    std::unique_ptr<PieceSprites> _pieces;
    DrawFn _bg_fn, _under_fn, _over_fn;
};

// A 64 x 64 opaque white texture.
render::Texture white_texture();

// The piece materials drawn once at start-up besides the table's own: the default set's white coin,
// the first striker, a bare clear striker and the first striker's showcase.
std::vector<std::shared_ptr<render::Material>> piece_warm_list(ShaderLib& lib);

}  // namespace table_view
