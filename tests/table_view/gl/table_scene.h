#pragma once
// A headless table: the view's layers in a scene on the design screen, drawn into a 540 x 1170
// window, with the classic coins and the ivory striker on a club4 rack.
#include <memory>
#include <string>
#include <vector>

#include "physics/match_state.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/window.h"
#include "table_view/overlays.h"
#include "table_view/place_pieces.h"
#include "table_view/table_view.h"

namespace tv_test {

inline constexpr int WIN_W = 540, WIN_H = 1170;

// One headless window and renderer for the whole program, never closed: the GL driver leaks a
// little each time a context is destroyed, which LeakSanitizer would lay at the tests' door.
struct GlStage {
    window::Window* win = nullptr;
    render::GlRenderer* renderer = nullptr;
    static GlStage& get();
};

struct TableScene {
    render::Scene scene;
    table_view::ShaderLib lib{CARROM_SOURCE_DIR "/shaders"};
    std::unique_ptr<table_view::TableView> view;
    CarromEngine::MatchState s;
    table_view::TableLayout lay;
    table_view::TurnPose pose;
    table_view::TableOverlays overlays;

    TableScene();
    table_view::PieceFrame frame() const;
    void place();
    // Renders one frame; the window's RGBA rows, top first.
    std::vector<uint8_t> draw();
};

}  // namespace tv_test
