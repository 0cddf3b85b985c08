#include "table_scene.h"

#include <cstdlib>

#include "content/score/piece_material.h"
#include "platform/window/png_file.h"

namespace tv_test {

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
    if (!g.renderer) return {};
    g.renderer->render(scene, WIN_W, WIN_H, g.win->layout().view());
    return g.renderer->read_pixels(WIN_W, WIN_H);
}

std::string compare_golden(const std::vector<uint8_t>& rgba, const std::string& name) {
    const std::string out = std::string(CARROM_BINARY_DIR) + "/" + name + ".png";
    const std::string golden = std::string(CARROM_SOURCE_DIR) + "/tests/table_view/golden/" + name + ".png";
    if (!window::write_png(out, WIN_W, WIN_H, rgba)) return "cannot write " + out;
    const auto want = window::read_png(golden);
    if (!want) return "missing " + golden + "; the new picture is " + out;
    if (want->width != WIN_W || want->height != WIN_H) return "the stored picture has another size";
    // llvmpipe draws the same bits each time, but compilers may round geometry a hair differently.
    constexpr int TOLERANCE = 16;
    size_t off = 0;
    for (size_t i = 0; i < rgba.size(); i += 4)
        for (size_t k = 0; k < 4; ++k)
            if (std::abs(int(rgba[i + k]) - int(want->rgba[i + k])) > TOLERANCE) {
                ++off;
                break;
            }
    const size_t allowed = size_t(WIN_W) * WIN_H / 500;
    if (off > allowed)
        return std::to_string(off) + " pixels differ (" + std::to_string(allowed) + " allowed); compare " +
               out + " with " + golden;
    return {};
}

}  // namespace tv_test
