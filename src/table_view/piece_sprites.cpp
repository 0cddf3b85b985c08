/*
 * Gives each piece three sprites under one id, a shadow, a disc and a shape in the lamp's render
 * target, and moves them together. build makes them anew for a match, with -1 for the striker, and
 * draw_piece then sets transforms, opacity and shader inputs at each placement. Discs of a kind
 * share one material until own_material gives a piece its own copy; restore_material puts the
 * shared one back.
 */
#include "table_view/piece_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace table_view {

// FNV-1a over the decimal digits, so an id gives the same value in every run; the unsigned product
// wraps modulo 2^32.
uint32_t piece_hash(int64_t v) {
    uint32_t h = 2166136261u;
    for (char c : std::to_string(v)) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

PieceSprites::PieceSprites(render::CanvasItem& shadows, render::CanvasItem& pieces,
                           render::RenderTarget*& lamp, render::Texture white)
    : _shadows(shadows), _pieces(pieces), _lamp(lamp), _white(std::move(white)) {}

void PieceSprites::set_material(char kind, std::shared_ptr<render::Material> m) {
    _mats[kind] = m;
    for (auto& [id, n] : _nodes)
        if (n.kind == kind && !n.own) n.disc->material = m;
}

const std::shared_ptr<render::Material>& PieceSprites::material(char kind) const {
    static const std::shared_ptr<render::Material> none;
    auto it = _mats.find(kind);
    return it == _mats.end() ? none : it->second;
}

void PieceSprites::clear() {
    for (auto& [id, n] : _nodes) {
        _shadows.remove_child(*n.shadow);
        _pieces.remove_child(*n.disc);
        if (_lamp) _lamp->root().remove_child(*n.lamp);
    }
    // The map holds the pointers needed to remove the children, so it is emptied last.
    _nodes.clear();
}

void PieceSprites::make_piece(int id, char kind) {
    const render::Texture white = _white;
    auto square = [white](render::CanvasItem& ci) {
        ci.draw_texture_rect(white, {{-WHITE_SIDE / 2.0f, -WHITE_SIDE / 2.0f}, {WHITE_SIDE, WHITE_SIDE}});
    };
    PieceNode n;
    n.shadow = &_shadows.add_child("shadow");
    n.shadow->material = _shadow_mat;
    n.shadow->set_draw(square);
    n.lamp = &_lamp->root().add_child("lamp");
    n.lamp->material = _lamp_mat;
    n.lamp->set_draw(square);
    n.disc = &_pieces.add_child("disc");
    n.disc->material = material(kind);
    n.disc->set_draw(square);
    for (auto* ci : {n.shadow, n.lamp, n.disc}) ci->queue_redraw();
    n.kind = kind;
    const uint32_t h = piece_hash(int64_t{id} + 7);
    n.turn = kind == 's' ? 0.0 : static_cast<double>((h / 997u) % 991u) / 991.0;
    // The colour channels carry data rather than a tint: r a fixed fraction for the piece, g its
    // turn, b the light, a the opacity.
    n.disc->modulate = {static_cast<float>(h % 997u) / 997.0f, static_cast<float>(n.turn), 1, 1};
    _nodes[id] = n;
}

void PieceSprites::build(const CarromEngine::MatchState& s) {
    clear();
    for (const CarromEngine::BoardCoin& c : s.coins) make_piece(c.id, c.k);
    make_piece(-1, 's');
}

PieceNode* PieceSprites::node(int id) {
    auto it = _nodes.find(id);
    return it == _nodes.end() ? nullptr : &it->second;
}

void PieceSprites::own_material(int id) {
    PieceNode* n = node(id);
    if (!n || n->own) return;
    // The shared material is set aside for restore_material. The return above on a second call
    // keeps the copy from being saved in its place.
    n->own = n->disc->material;
    if (n->own) n->disc->material = std::make_shared<render::Material>(*n->own);
}

void PieceSprites::restore_material(int id) {
    PieceNode* n = node(id);
    if (!n || !n->own) return;
    n->disc->material = n->own;
    n->own.reset();
}

void PieceSprites::dim_striker(bool on) {
    if (const auto& m = material('s')) m->set("dim", on ? 1.0f : 0.0f);
}

void PieceSprites::draw_piece(const PieceFrame& f, int id, double x, double y, const PlaceArgs& a) {
    PieceNode* n = node(id);
    if (!n || !f.s) return;
    const CarromEngine::BoardGeo& geo = CarromEngine::geo_of(*f.s);
    const bool striker = id == -1;
    const double r_units = striker ? CarromEngine::rs_of(*f.s) : geo.R;
    const double r = r_units * f.xf.k;
    const render::Vec2 p = f.xf.bp(x, y);
    const bool shown = a.alpha > 0;
    const auto fl = [](double v) { return static_cast<float>(v); };

    n->disc->visible = n->shadow->visible = shown;
    const double ds = 2 * r * a.scale_by / WHITE_SIDE;
    n->disc->transform = render::Transform2D::make(p, 0, {fl(ds), fl(ds)});
    // Written to a private copy alone, since a shared material would tilt the other pieces of the
    // kind too.
    if (a.tip < 1 && (a.tip_dir.x != 0 || a.tip_dir.y != 0) && n->own && n->disc->material) {
        n->disc->material->set("fall_tilt", fl(a.tip));
        n->disc->material->set("fall_dir", f.xf.sd(a.tip_dir.normalized()));
    }
    if (a.clip && n->own && n->disc->material)
        n->disc->material->set("fall_clip", render::Vec3{(*a.clip)[0], (*a.clip)[1], (*a.clip)[2]});
    const double turn = n->turn + n->angle / (2 * std::numbers::pi);
    // Keeps the fraction of a turn, also for negative angles: 1.15 becomes 0.15 and -0.25 becomes
    // 0.75.
    n->disc->modulate.g = fl(turn - std::floor(turn));
    n->disc->modulate.a = fl(a.alpha);
    n->disc->modulate.b = fl(a.lit);

    const double shade = a.shade < 0 ? a.alpha : a.shade;
    const double ss = 2 * r * SHADOW_SPREAD * a.scale_by / WHITE_SIDE;
    n->shadow->transform = render::Transform2D::make(p, 0, {fl(ss), fl(ss)});
    n->shadow->modulate = {1, 1, 1, fl(shade)};

    n->lamp->visible = shown;
    // Drops the board's screen origin and rescales: with k 2 and lamp_k 1, a point 100 from the
    // origin lands at 50.
    const render::Vec2 lp = (p - f.xf.origin) * fl(f.lamp_k / f.xf.k);
    const double ls = 2 * r_units * f.lamp_k * SHADOW_SPREAD * a.scale_by / WHITE_SIDE;
    n->lamp->transform = render::Transform2D::make(lp, 0, {fl(ls), fl(ls)});
    // Height is relative to a coin at normal size, which counts as 1. Enlargement counts as lift:
    // a scale_by of 1.1 multiplies it by 1.8. It is halved when stored, so heights up to 2 fit.
    double height = 1;
    if (striker) height = (f.striker_thick / r_units) / (COIN_THICK / geo.R);
    height *= 1 + std::max(a.scale_by - 1, 0.0) * 8;
    double lamp_a = shade;
    // Glass weakens the lamp's shadow: a value of 1 leaves a quarter of it.
    if (const auto* m = n->disc->material.get()) {
        auto it = m->uniforms.find("glass");
        if (it != m->uniforms.end())
            if (const float* g = std::get_if<float>(&it->second)) lamp_a *= 1 - 0.75 * *g;
    }
    n->lamp->modulate = {fl(std::clamp(height * 0.5, 0.05, 1.0)), 1, 1, fl(lamp_a)};

    if (_lamp) _lamp->request_render();
}

}  // namespace table_view
