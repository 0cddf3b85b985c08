/*
 * Builds the layer tree once in the constructor, then lets layout() size and place it and the
 * setters adjust visibility, opacity and shader values. The venue and the table are rendered into
 * off-screen targets and shown by sprites that scale the pictures back to screen points; the lamp
 * picture works the same way. Draw callbacks read _lay and the target pointers when they run, so
 * layout() can replace both without rebuilding the tree. A change inside an off-screen picture
 * shows only after that target is asked to render again.
 */
#include "table_view/table_view.h"

#include <cmath>

#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"
#include "content/score/piece_material.h"
#include "content/score/place_material.h"

namespace table_view {

render::Texture white_texture() {
    return render::Texture::from_pixels(WHITE_SIDE, WHITE_SIDE,
                                        std::vector<uint8_t>(size_t(WHITE_SIDE) * WHITE_SIDE * 4, 255), true);
}

std::vector<std::shared_ptr<render::Material>> piece_warm_list(ShaderLib& lib) {
    return {lib.convert(Pieces::coin_material(Pieces::DEFAULT_SET, "w")),
            lib.convert(Pieces::striker_material(Pieces::STRIKERS[0].id)), lib.material(Pieces::SHADER_GLASS),
            lib.convert(Pieces::showcase_material(Pieces::STRIKERS[0].id))};
}

// layout_table caps its picture sizes at MAX_PICTURE, so the two limits must agree or a layout
// could ask for a target of the wrong largest size.
static_assert(MAX_PICTURE == render::RenderTarget::MAX_SIDE);

namespace {
constexpr float f(double v) {
    return static_cast<float>(v);
}
}  // namespace

// The layers stack in the order of the add_child calls below, so moving one changes what covers
// what.
TableView::TableView(render::Scene& scene, render::CanvasItem& parent, ShaderLib& lib)
    : _scene(scene), _lib(lib), _white(white_texture()) {
    // One shader serves both the piece shadows and the lamp; the part value tells them apart,
    // while the spread is shared.
    _shadow_mat = lib.material("shadow");
    _shadow_mat->set("spread", f(SHADOW_SPREAD));
    _shadow_mat->set("part", 2);
    _lamp_mat = lib.material("shadow");
    _lamp_mat->set("spread", f(SHADOW_SPREAD));
    _lamp_mat->set("part", 1);
    _spot_mat = lib.material("spotlight");
    _spot_mat->set("dim", 0.0f);
    _calm_mat = lib.material("venue_calm");
    _calm_mat->set("calm", 0.0f);
    _board_mat = lib.material("board");
    _venue_mat = lib.material("venue");
    // Off-screen pictures hold colours already multiplied by their coverage.
    _picture_mat = lib.material("table_picture");
    _picture_mat->blend = render::Blend::PREMULTIPLIED;

    _root = &parent.add_child("table");
    render::CanvasItem& root = *_root;
    const render::Texture white = _white;

    // 1-2: the venue picture and the backdrop that shows it.
    _resize(_venue_t, 1, 1, render::BLACK);
    _venue_rect = &_venue_t->root().add_child("venue");
    _venue_rect->material = _venue_mat;
    // Captures this rather than the target, because _resize may swap _venue_t for another one
    // before the next draw.
    _venue_rect->set_draw([this, white](render::CanvasItem& ci) {
        ci.draw_texture_rect(white, {{0, 0}, {f(_venue_t->width()), f(_venue_t->height())}});
    });
    _backdrop = &root.add_child("backdrop");
    _backdrop->material = _calm_mat;
    _backdrop->set_draw([this](render::CanvasItem& ci) {
        ci.draw_texture_rect(_venue_t->texture(), {{0, 0}, {f(_venue_t->width()), f(_venue_t->height())}});
    });

    _life = &root.add_child("venue life");

    // 4-5: the table picture (drop shadow, then the board) and its sprite.
    _resize(_table_t, 1, 1, render::TRANSPARENT);
    _bg = &_table_t->root().add_child("board shadow");
    _bg->set_draw([this](render::CanvasItem& ci) {
        if (_bg_fn) _bg_fn(ci);
    });
    _board = &_table_t->root().add_child("board");
    _board->material = _board_mat;
    _board->set_draw([this, white](render::CanvasItem& ci) {
        const float mp = f(_lay.table_mp), px = f(_lay.board_px);
        ci.draw_texture_rect(white, {{mp, mp}, {px, px}});
    });
    _table = &root.add_child("board picture");
    _table->material = _picture_mat;
    _table->set_draw([this](render::CanvasItem& ci) {
        ci.draw_texture_rect(_table_t->texture(), {{0, 0}, {f(_table_t->width()), f(_table_t->height())}});
    });

    // 6-7: the lamp picture over the board, and the shadows.
    _resize(_lamp_t, 8, 8, render::TRANSPARENT);
    _lamp = &root.add_child("lamp");
    _lamp->material = _picture_mat;
    _lamp->modulate.a = f(LAMP_DEPTH);
    _lamp->set_draw([this](render::CanvasItem& ci) {
        ci.draw_texture_rect(_lamp_t->texture(), {{0, 0}, {f(_lamp_t->width()), f(_lamp_t->height())}});
    });
    _shadows = &root.add_child("shadows");

    // 8: the clip under the pieces, drawing in screen points but only inside the frame.
    _clip = &root.add_child("under clip");
    _clip->clip = render::Clip::RECT;
    _under = &_clip->add_child("under");
    _under->set_draw([this](render::CanvasItem& ci) {
        if (_under_fn) _under_fn(ci);
    });

    // 9-12.
    _piece_layer = &root.add_child("pieces");
    _spot = &root.add_child("spotlight");
    _spot->visible = false;
    _spot->material = _spot_mat;
    _spot->set_draw([this, white](render::CanvasItem& ci) {
        ci.draw_texture_rect(white, {{}, _lay.spot.size});
    });
    _dimmer = &root.add_child("spot dimmer");
    _dimmer->visible = false;
    _dimmer->set_draw([this](render::CanvasItem& ci) {
        // Reads the dim value from the spotlight's own material, so the surround darkens with the
        // spotlight; a value of another type counts as 0.
        const auto* d = std::get_if<float>(&_spot_mat->uniforms["dim"]);
        const render::Color c = DIM_TEAL.with_alpha(d ? *d : 0);
        const render::Rect2 r = _lay.spot;
        const render::Vec2 s = _lay.screen;
        // Four bands cover the screen around the spotlight without overlapping, which would darken
        // twice. With a 1080 x 2340 screen and a spot at (0, 300) sized 1080 x 1300, the top band
        // is 300 high, the bottom one 740, and the side bands have no width.
        ci.draw_rect({{0, 0}, {s.x, r.pos.y}}, c);
        ci.draw_rect({{0, r.end().y}, {s.x, s.y - r.end().y}}, c);
        ci.draw_rect({{0, r.pos.y}, {r.pos.x, r.size.y}}, c);
        ci.draw_rect({{r.end().x, r.pos.y}, {s.x - r.end().x, r.size.y}}, c);
    });
    _over = &root.add_child("over");
    _over->set_draw([this](render::CanvasItem& ci) {
        if (_over_fn) _over_fn(ci);
    });

    // Needs the shadow layer, the piece layer and the lamp target, so it comes after all three
    // exist.
    _pieces = std::make_unique<PieceSprites>(*_shadows, *_piece_layer, _lamp_t, _white);
    _pieces->_shadow_mat = _shadow_mat;
    _pieces->_lamp_mat = _lamp_mat;
}

// The scene holds the targets, so they have to be taken out of it here. _warm_t is null outside a
// warm-up.
TableView::~TableView() {
    for (render::RenderTarget* t : {_venue_t, _table_t, _lamp_t, _warm_t})
        if (t) _scene.remove_target(*t);
}

// Swaps the target for a new one when the size differs and updates the caller's pointer through
// the reference. With an unchanged size the target is kept and clear is ignored. The children move
// over instead of being rebuilt, so pointers such as _board and _venue_rect stay valid.
render::RenderTarget& TableView::_resize(render::RenderTarget*& t, int w, int h, render::Color clear) {
    if (t && t->width() == w && t->height() == h) return *t;
    render::RenderTarget& fresh = _scene.add_target(w, h);
    fresh.clear_color = clear;
    if (t) {
        // Taking the front child each time keeps the order, so the drop shadow stays beneath the
        // board. The old target may go only once it is empty.
        while (!t->root().children().empty()) {
            auto child = t->root().remove_child(*t->root().children().front());
            child->queue_redraw();
            fresh.root().add_child(std::move(child));
        }
        _scene.remove_target(*t);
    }
    t = &fresh;
    return fresh;
}

// Stores the layout first, since the draw callbacks read it. Each target is resized before its
// render is requested, so that the request reaches the new target and not the one just removed.
void TableView::layout(const TableLayout& l, const CarromEngine::BoardGeo& geo, double striker_r) {
    _lay = l;
    const render::Vec2 o = l.xf.origin;

    _board_mat->set("span", f(SPAN));
    _board_mat->set("frame", f(FRAME));
    _board_mat->set("pocket_r", f(geo.PR));
    _board_mat->set("striker_r", f(striker_r));
    _board_mat->set("coin_r", f(geo.R));
    _resize(_table_t, l.table_px, l.table_px, render::TRANSPARENT);
    const float bs = f(l.table_bs), mp = f(l.table_mp);
    // Lets the shadow callback draw in screen points: a point p lands on picture pixel (p - o) *
    // bs + mp. The sprite's transform below is the inverse. With o = (2, 420), bs = 1.5 and mp =
    // 60, the board's corner goes to pixel (60, 60), and the sprite, placed at (-38, 380), brings
    // it back to (2, 420).
    _bg->transform = render::Transform2D::translation(render::Vec2{mp, mp} - o * bs) *
                     render::Transform2D::scaling({bs, bs});
    _table->transform = render::Transform2D::translation(o - render::Vec2{mp, mp} * (1 / bs)) *
                        render::Transform2D::scaling({1 / bs, 1 / bs});
    table_redraw();

    _resize(_venue_t, l.venue_w, l.venue_h, render::BLACK);
    const float ppc = f(l.venue_ppc);
    _backdrop->transform = render::Transform2D::scaling({1 / ppc, 1 / ppc});
    // The venue is drawn in its own picture's pixels, so the board rectangle is scaled from points
    // by venue_ppc. This is also where an id given to set_venue takes effect.
    Pieces::Material vm = Pieces::venue_material(
        _venue_id, {double(l.venue_w), double(l.venue_h)},
        {o.x * l.venue_ppc, o.y * l.venue_ppc, l.size * l.venue_ppc, l.size * l.venue_ppc});
    _lib.apply(*_venue_mat, vm);
    _calm_mat->set("screen", l.screen);
    // A colour serves here as four plain numbers: the board's x, y, width and height in points.
    _calm_mat->set("board", render::Color{o.x, o.y, f(l.size), f(l.size)});
    _venue_rect->queue_redraw();
    _backdrop->queue_redraw();
    _venue_t->request_render();

    _spot->transform = render::Transform2D::translation(l.spot.pos);
    _spot_mat->set("at", l.spot.pos);
    _spot_mat->set("size", l.spot.size);
    _spot->queue_redraw();
    _dimmer->queue_redraw();

    _resize(_lamp_t, l.lamp_px, l.lamp_px, render::TRANSPARENT);
    // Points per lamp pixel, which stretches the picture over exactly the board's side.
    const float ls = f(l.size / l.lamp_px);
    _lamp->transform = render::Transform2D::translation(o) * render::Transform2D::scaling({ls, ls});
    _lamp->queue_redraw();
    _lamp_t->request_render();

    _clip->clip_rect = l.surface;
    redraw();
}

// New material values alone would not show, because the screen displays the finished table
// picture; table_redraw has it rendered again.
void TableView::apply_board(std::string_view board_id, bool gild) {
    _lib.apply(*_board_mat, Pieces::board_material(board_id));
    _board_mat->set("gild", gild ? 1.0f : 0.0f);
    table_redraw();
}

void TableView::table_redraw() {
    _bg->queue_redraw();
    _board->queue_redraw();
    _table->queue_redraw();
    _table_t->request_render();
}

void TableView::redraw() {
    _under->queue_redraw();
    _over->queue_redraw();
}

// Changes visibility only and leaves opacities as set_layer left them. The backdrop, the venue
// life, the spotlight and its dimmer are not touched.
void TableView::set_table_visible(bool on) {
    for (auto* ci : {_table, _lamp, _shadows, _clip, _piece_layer, _over}) ci->visible = on;
}

namespace {
render::CanvasItem* const& pick(TableLayer layer, render::CanvasItem* const (&items)[TABLE_LAYERS]) {
    return items[static_cast<int>(layer)];
}
}  // namespace

void TableView::set_layer(TableLayer layer, bool visible, double opacity) {
    // The order must match TableLayer, whose value is the index; layer() repeats the same list, so
    // a change belongs in both.
    render::CanvasItem* const items[TABLE_LAYERS] = {_table, _lamp, _shadows, _clip, _piece_layer, _over};
    render::CanvasItem& ci = *pick(layer, items);
    ci.visible = visible;
    // Opacity 1 gives the lamp the same alpha as the constructor did, so layer() reports the
    // product for it and not the opacity passed in.
    ci.modulate.a = f(layer == TableLayer::LAMP ? opacity * LAMP_DEPTH : opacity);
}

const render::CanvasItem& TableView::layer(TableLayer layer) const {
    render::CanvasItem* const items[TABLE_LAYERS] = {_table, _lamp, _shadows, _clip, _piece_layer, _over};
    return *pick(layer, items);
}

void TableView::set_calm(double calm) {
    _calm_mat->set("calm", f(calm));
}

// The spotlight takes dim as a shader value, but the dimmer bakes it into its rectangles' colour,
// so it has to be redrawn at each change.
void TableView::set_spotlight(double dim) {
    _spot_mat->set("dim", f(dim));
    _spot->visible = _dimmer->visible = dim > 0;
    _dimmer->queue_redraw();
}

void TableView::warm_up(const std::vector<std::shared_ptr<render::Material>>& extra) {
    // Frees the target of an earlier warm-up, which would otherwise stay in the scene once the
    // pointer is overwritten.
    end_warm_up();
    _warm_t = &_scene.add_target(16, 16);
    std::vector<std::shared_ptr<render::Material>> all = extra;
    for (const auto& m : {_shadow_mat, _lamp_mat, _spot_mat, _calm_mat, _board_mat, _venue_mat, _picture_mat})
        all.push_back(m);
    const render::Texture white = _white;
    for (const auto& m : all) {
        render::CanvasItem& s = _warm_t->root().add_child("warm");
        s.material = m;
        // Centres the 64-pixel square and shrinks it to 12.8 pixels, so each material covers real
        // pixels inside the 16 x 16 target.
        s.transform = render::Transform2D::make({8, 8}, 0, {0.2f, 0.2f});
        s.set_draw([white](render::CanvasItem& ci) {
            ci.draw_texture_rect(white, {{-WHITE_SIDE / 2.0f, -WHITE_SIDE / 2.0f}, {WHITE_SIDE, WHITE_SIDE}});
        });
        s.queue_redraw();
    }
}

// Does nothing when no warm-up is running; clearing the pointer keeps the destructor from removing
// the target twice.
void TableView::end_warm_up() {
    if (_warm_t) _scene.remove_target(*_warm_t);
    _warm_t = nullptr;
}

}  // namespace table_view
