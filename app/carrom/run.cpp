#include "carrom/run.h"

#include <cstdio>

#include "carrom/demo_canvas.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/png_file.h"
#include "platform/window/window.h"

namespace app {

namespace {
struct Stage {
    window::Window* win = nullptr;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<text::FontCollection> fonts;
    render::Scene scene;
};

std::unique_ptr<Stage> open_stage(window::Window& win, const std::string& shader_dir, std::string& error) {
    auto s = std::make_unique<Stage>();
    s->win = &win;
    s->renderer = render::GlRenderer::create(shader_dir, &error);
    if (!s->renderer) return nullptr;
    s->fonts = text::FontCollection::create();
    if (!s->fonts) {
        error = "FreeType or fontconfig did not start";
        return nullptr;
    }
    build_demo_canvas(s->scene, *s->fonts, shader_dir);
    return s;
}

void draw_frame(Stage& s) {
    const window::ScreenLayout l = s.win->layout();
    s.renderer->render(s.scene, s.win->pixel_width(), s.win->pixel_height(), l.view());
}

bool save_frame(Stage& s, const std::string& path, std::string& error) {
    const int w = s.win->pixel_width(), h = s.win->pixel_height();
    if (!window::write_png(path, w, h, s.renderer->read_pixels(w, h))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// A ring under the finger, so a window shows that touches arrive in logical points.
render::CanvasItem& touch_marker(render::Scene& scene) {
    render::CanvasItem& m = scene.root().add_child("touch");
    m.z_index = 100;
    m.visible = false;
    m.set_draw([](render::CanvasItem& ci) {
        ci.draw_arc({0, 0}, 48, 0, 6.2831853f, 64, {1, 1, 1, 0.8f}, 6);
    });
    return m;
}
}  // namespace

bool demo_screenshot(window::Window& win, const std::string& shader_dir, const std::string& png_path,
                     std::string* error) {
    std::string why;
    auto stage = open_stage(win, shader_dir, why);
    bool ok = stage != nullptr;
    if (ok) {
        draw_frame(*stage);
        ok = save_frame(*stage, png_path, why);
    }
    if (error) *error = why;
    return ok;
}

int run(const Options& o) {
    window::WindowOptions wo;
    wo.headless = o.headless;
    std::string error;
    auto win = window::Window::open(wo, &error);
    auto stage = win ? open_stage(*win, o.shader_dir, error) : nullptr;
    if (!stage) {
        std::fprintf(stderr, "carrom: %s\n", error.c_str());
        return 1;
    }
    std::printf("carrom: %s\n", stage->win->gl_version().c_str());
    if (o.headless || !o.screenshot.empty()) {
        draw_frame(*stage);
        for (const std::string& e : stage->renderer->errors())
            std::fprintf(stderr, "carrom: %s\n", e.c_str());
        if (!o.screenshot.empty() && !save_frame(*stage, o.screenshot, error)) {
            std::fprintf(stderr, "carrom: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    render::CanvasItem& marker = touch_marker(stage->scene);
    bool running = true;
    while (running) {
        for (const window::InputEvent& e : stage->win->poll()) {
            switch (e.kind) {
                case window::InputEvent::QUIT:
                case window::InputEvent::BACK:
                    running = false;
                    break;
                case window::InputEvent::TOUCH_DOWN:
                case window::InputEvent::TOUCH_MOVE:
                    marker.visible = true;
                    marker.transform = render::Transform2D::translation(e.pos);
                    break;
                case window::InputEvent::TOUCH_UP:
                case window::InputEvent::TOUCH_CANCEL:
                    marker.visible = false;
                    break;
                default:
                    break;
            }
        }
        // Fast while a finger drags, slow when idle or in the background.
        stage->win->set_max_fps(!stage->win->focused() ? 10 : marker.visible ? 120 : 30);
        if (!stage->win->minimised()) {
            draw_frame(*stage);
            stage->win->present();
        }
        stage->win->wait_frame();
    }
    return 0;
}

}  // namespace app
