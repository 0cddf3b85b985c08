#pragma once
// Every coin and the striker as three sprites: the disc on the piece layer, its shadow on the board
// and a soft lamp shadow in an off-screen picture that lies over the board. All pieces of a kind
// share one material and every sprite draws the same white square; per-piece values travel in the
// sprite's colour (red a variation seed, green the picture's turn, blue the light).
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "physics/match_state.h"
#include "platform/render/canvas_item.h"
#include "platform/render/material.h"
#include "platform/render/render_target.h"
#include "table_view/board_xform.h"
#include "table_view/piece_sink.h"

namespace table_view {

inline constexpr double SHADOW_SPREAD = 1.7;  // shadow and lamp sprites, in piece diameters
inline constexpr double COIN_THICK = 7.5;     // mm, against which a striker's lamp height is measured
inline constexpr double LAMP_DEPTH = 0.4;     // the lamp layer's opacity
inline constexpr int WHITE_SIDE = 64;

struct PieceNode {
    render::CanvasItem* disc = nullptr;
    render::CanvasItem* shadow = nullptr;
    render::CanvasItem* lamp = nullptr;
    char kind = 'w';
    double turn = 0;                        // the picture's fixed turn, 0..1
    double angle = 0;                       // turn gathered by spin, radians
    std::shared_ptr<render::Material> own;  // the kind's material, kept while the disc draws a copy
};

class PieceSprites final : public PieceSink {
  public:
    PieceSprites(render::CanvasItem& shadows, render::CanvasItem& pieces, render::RenderTarget*& lamp,
                 render::Texture white);

    // The materials by kind: 'w', 'b', 'q' and 's' (the striker of the turn).
    void set_material(char kind, std::shared_ptr<render::Material> m);
    const std::shared_ptr<render::Material>& material(char kind) const;

    void clear();
    void make_piece(int id, char kind);
    // Every coin of the state in order, then the striker (id -1).
    void build(const CarromEngine::MatchState& s);
    void draw_piece(const PieceFrame& f, int id, double x, double y, const PlaceArgs& a) override;
    void dim_striker(bool on) override;
    // A sinking piece draws a private copy so that its tilt and clip touch no other piece.
    void own_material(int id);
    void restore_material(int id);

    PieceNode* node(int id);
    const std::map<int, PieceNode>& nodes() const { return _nodes; }

  private:
    render::CanvasItem& _shadows;
    render::CanvasItem& _pieces;
    render::RenderTarget*& _lamp;
    render::Texture _white;
    std::map<char, std::shared_ptr<render::Material>> _mats;
    std::shared_ptr<render::Material> _shadow_mat, _lamp_mat;
    std::map<int, PieceNode> _nodes;

    friend class TableView;
};

// The fixed 32-bit hash of a whole number that seeds a piece's look.
uint32_t piece_hash(int64_t v);

}  // namespace table_view
