/*
 * Builds a headless table that tests can pose, draw and read back as pixels. The constructor
 * creates a match, lays the table out for the window, hands the same layout to the view and the
 * overlays, and hooks the overlays into the view's three draw callbacks. After that, place() moves
 * the pieces to the current pose and draw() renders the scene through the one GlStage that all
 * scenes share.
 */
#include "table_scene.h"

#include "content/score/piece_material.h"

namespace tv_test {

// The function-local static runs the lambda once, on the first call. release() gives up ownership
// of both objects, so nothing destroys them at exit. If the window does not open, the renderer
// stays null as well.
GlStage& GlStage::get() {
    static GlStage stage = [] {
        GlStage g;
        window::WindowOptions o;
        o.headless = true;
        o.width = WIN_W;
        o.height = WIN_H;
        g.win = window::Window::open(o).release();
        if (g.win) g.renderer = render::GlRenderer::create(CARROM_SOURCE_DIR "/shaders").release();
        return g;
    }();
    return stage;
}

TableScene::TableScene() {
    scene.clear_color = render::BLACK;
    view = std::make_unique<table_view::TableView>(scene, scene.root(), lib);
    CarromEngine::MatchOptions o;
    o.size = "club4";
    s = CarromEngine::create(0, "classic", o);
    table_view::LayoutInput in;
    in.win = {float(WIN_W), float(WIN_H)};
    in.pocket_r = CarromEngine::geo_of(s).PR;
    lay = table_view::layout_table(in);
    view->apply_board("club", false);
    view->set_venue("lagoon");
    view->set_calm(1);
    view->layout(lay, CarromEngine::geo_of(s), CarromEngine::rs_of(s));
    auto& ps = view->pieces();
    ps.set_material('w', lib.convert(Pieces::coin_material("classic", "w")));
    ps.set_material('b', lib.convert(Pieces::coin_material("black", "w")));
    ps.set_material('q', lib.convert(Pieces::coin_material("classic", "q")));
    ps.set_material('s', lib.convert(Pieces::striker_material("ivory")));
    ps.build(s);
    // The overlays point at this object's own match and the callbacks below capture this, so a
    // TableScene must stay at one address while its view is in use.
    overlays.st.s = &s;
    overlays.st.xf = lay.xf;
    view->set_draw_bg([this](render::CanvasItem& ci) { overlays.draw_bg(ci); });
    view->set_draw_under([this](render::CanvasItem& ci) { overlays.draw_under(ci); });
    view->set_draw_over([this](render::CanvasItem& ci) { overlays.draw_over(ci); });
    view->table_redraw();
}

table_view::PieceFrame TableScene::frame() const {
    table_view::PieceFrame f;
    f.s = &s;
    f.xf = lay.xf;
    f.lamp_k = lay.lamp_k;
    return f;
}

void TableScene::place() {
    table_view::place_pieces(view->pieces(), frame(), pose);
}

std::vector<uint8_t> TableScene::draw() {
    GlStage& g = GlStage::get();
    // Without a renderer the result is an empty vector, which a caller must check before indexing
    // pixels.
    if (!g.renderer) return {};
    g.renderer->render(scene, WIN_W, WIN_H, g.win->layout().view());
    return g.renderer->read_pixels(WIN_W, WIN_H);
}

}  // namespace tv_test
