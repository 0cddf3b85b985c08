/*
 * Picks and drives one run of the program: an automatic match without a window, a demo, a posed
 * scene that is saved, or a match in the window. run() settles the data folder, checks the names,
 * opens the window and its stage and takes the folder lock before it branches, so a wrong name is
 * reported without a window appearing. Scenes and matches share session_setup and MatchSession but
 * not their time: a scene steps a manual clock and renders its sound offline, a match follows the
 * system clock and a sound device. The exit code is 0 for success, 1 for a failed run and 2 for a
 * setup that was refused.
 */
#include "carrom/run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "art/asset_pictures.h"
#include "carrom/demo_art.h"
#include "carrom/demo_canvas.h"
#include "carrom/demo_toolkit.h"
#include "carrom/match_loop.h"
#include "carrom/match_session.h"
#include "carrom/scenes.h"
#include "game/auto_match.h"
#include "platform/audio/offline_audio_output.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/audio/wav.h"
#include "platform/files/folder_lock.h"
#include "platform/files/paths.h"
#include "platform/files/posix_file_system.h"
#include "platform/loop/clock.h"
#include "platform/render/gl_renderer.h"
#include "platform/system/device.h"
#include "platform/window/png_file.h"
#include "platform/window/window.h"
#include "sound/sfx_player.h"
#include "table_view/opening.h"

namespace app {

namespace {
// What every drawing run needs beside its window. The window is only borrowed and must outlive the
// stage. The scene is declared last, so it is destroyed before the fonts and the renderer.
struct Stage {
    window::Window* win = nullptr;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<text::FontCollection> fonts;
    render::Scene scene;
};

// Returns null with the reason in error when the renderer or the fonts cannot start; the
// half-built stage is then released.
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
    return s;
}

// Asks the window for its layout and size each time, so a resized window is right from the next
// drawing on. It does not present: a window loop does that itself, while a saved picture is read
// back instead.
void draw_frame(Stage& s) {
    const window::ScreenLayout l = s.win->layout();
    s.renderer->render(s.scene, s.win->pixel_width(), s.win->pixel_height(), l.view());
}

// Reads back what was drawn last, so draw_frame has to come first, at the same window size.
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
    // The ring is drawn around the item's own origin, so following the finger takes only a new
    // transform. It stays hidden until the first touch.
    render::CanvasItem& m = scene.root().add_child("touch");
    m.z_index = 100;
    m.visible = false;
    m.set_draw([](render::CanvasItem& ci) {
        ci.draw_arc({0, 0}, 48, 0, 6.2831853f, 64, {1, 1, 1, 0.8f}, 6);
    });
    return m;
}

// The painters' pictures for the length of a run: files under the assets folder.
struct Pictures {
    // Declared before the loader that works on it, so it is still there while the loader is
    // destroyed.
    platform::WorkerPool pool{1};
    art::AssetPictures loader;
    explicit Pictures(const std::string& dir) : loader(dir, pool) { Shine::use_pictures(&loader); }
    ~Pictures() {
        Shine::use_pictures(nullptr);
        Shine::release_pics();
    }
};

int run_demo(Stage& stage, const Options& o) {
    // Declared before the gallery, so the gallery goes first and the pictures are still in use by
    // then.
    std::unique_ptr<Pictures> pictures;
    std::unique_ptr<ArtDemo> gallery;
    if (o.demo == "canvas") {
        build_demo_canvas(stage.scene, *stage.fonts, o.shader_dir);
    } else if (o.demo == "toolkit") {
        build_demo_toolkit(stage.scene, *stage.fonts);
    } else {
        // The canvas and toolkit demos load no pictures and have no gallery to step. With an empty
        // assets folder the painters get no loader.
        if (!o.assets_dir.empty()) pictures = std::make_unique<Pictures>(o.assets_dir);
        gallery = build_demo_art(stage.scene, *stage.fonts, o.demo);
    }
    std::string error;
    // A screenshot ends the demo after one frame even in a visible window. Renderer errors are
    // printed but do not change the exit code; only a picture that cannot be saved does.
    if (o.headless || !o.screenshot.empty()) {
        draw_frame(stage);
        for (const std::string& e : stage.renderer->errors()) std::fprintf(stderr, "carrom: %s\n", e.c_str());
        if (!o.screenshot.empty() && !save_frame(stage, o.screenshot, error)) {
            std::fprintf(stderr, "carrom: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    render::CanvasItem& marker = touch_marker(stage.scene);
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    while (running) {
        const auto now = std::chrono::steady_clock::now();
        // The step is capped, so after a stall of 2 seconds the gallery moves on by 0.1 and does
        // not jump.
        if (gallery) gallery->step(std::min(0.1, std::chrono::duration<double>(now - last).count()));
        last = now;
        for (const window::InputEvent& e : stage.win->poll()) {
            switch (e.kind) {
                case window::InputEvent::QUIT:
                // Back closes a demo, whereas in a match it is passed to the table.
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
        // Fast while a finger drags or a gallery moves, slow when idle or in the background.
        stage.win->set_max_fps(!stage.win->focused() ? 10 : marker.visible ? 120 : gallery ? 60 : 30);
        // A minimised window is neither drawn nor presented, but the wait below still runs, so the
        // loop does not spin.
        if (!stage.win->minimised()) {
            draw_frame(stage);
            stage.win->present();
        }
        stage.win->wait_frame();
    }
    return 0;
}

// The window's frame pacing under the game's frame cap.
class WindowDisplay final : public game::Display {
  public:
    explicit WindowDisplay(window::Window& win) : _win(win) {}
    double refresh_hz() const override { return 0.0; }
    void set_frame_cap(int fps) override { _win.set_max_fps(fps); }
    void run_page_script(std::string_view) override {}
    void log(std::string_view line) override {
        // A string_view need not end in a zero byte, so the length goes along as the precision.
        std::fprintf(stderr, "carrom: %.*s\n", int(line.size()), line.data());
    }

  private:
    window::Window& _win;
};

// Holds what scenes and matches have in common. The callers add the rest: a scene its seed, its
// recording sound and its frame hook, a match its display and its live sound. The fonts still
// belong to the stage, which must outlive the session.
SessionSetup session_setup(Stage& stage, const Options& o) {
    SessionSetup setup;
    setup.data_dir = o.data_dir;
    setup.assets_dir = o.assets_dir;
    setup.way = o.way;
    setup.level = o.level;
    setup.args = o.args;
    setup.table.shader_dir = o.shader_dir;
    setup.fonts = stage.fonts.get();
    setup.table.screen = render::Vec2{window::LOGICAL_W, window::LOGICAL_H};
    // The real size in pixels, beside the fixed logical size above; MatchLoop lays the table out
    // again when the pixels change.
    setup.table.win = {float(stage.win->pixel_width()), float(stage.win->pixel_height())};
    const char* vm = std::getenv("VM_OPENING");
    // An unset variable arrives as an empty text, so that no null pointer is passed on.
    setup.table.opening = table_view::Opening::wanted(table_view::Build::DESKTOP, o.args, vm ? vm : "");
    setup.table.log = [](std::string_view line) {
        std::fprintf(stderr, "carrom: %.*s\n", int(line.size()), line.data());
    };
    return setup;
}

// The part of the sound setup that both kinds of run share; run_scene then marks it as a recording
// and run_match adds the refresh rate.
sound::SfxSetup sfx_setup(const Options& o) {
    sound::SfxSetup s;
    s.audio_dir = o.sounds_dir;
    s.os_name = platform::os_name();
    return s;
}

// Seconds of a scene's sound recorded after its picture, so that its shot is heard to the end.
constexpr double AUDIO_TAIL_S = 1.5;

bool write_audio(const audio::OfflineAudioOutput& out, const std::string& path) {
    std::vector<std::int16_t> samples;
    samples.reserve(out.rendered().size());
    // Clamping keeps the product within 16 bits: 1.7 becomes 32767 and -1.0 becomes -32767, while
    // 0.5 gives 16383.5 and rounds to 16384.
    for (float f : out.rendered())
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f)));
    files::PosixFileSystem fs;
    return fs.write(path, audio::encode_wav({out.rate(), 1, std::move(samples)})).ok();
}

// Headless scenes run on a manual clock, so their sound is rendered offline, as a recording: every
// frame first renders what a device would have played by then. The frames' own lengths are the
// time line, as they are the picture's.
int run_scene(Stage& stage, const Options& o) {
    SessionSetup setup = session_setup(stage, o);
    setup.seed = o.seed;
    // Overrides the choice made in session_setup, so that no opening card covers the scene.
    setup.table.opening = false;
    // The clock, the output, the player and the running time below are all declared before the
    // session, which uses them through references and pointers until it is destroyed.
    platform::ManualClock clock;
    audio::OfflineAudioOutput out;
    sound::SfxSetup ss = sfx_setup(o);
    ss.recording = true;
    sound::SfxPlayer sfx(clock, &out, ss);
    setup.sfx = &sfx;
    double heard_s = 0.0;
    setup.before_frame = [&](double delta) {
        // The sum grows before rendering, so the sound reaches the end of the frame about to run:
        // after 60 frames of 1/60 second it stands at one second.
        heard_s += delta;
        out.render_to_time(heard_s);
    };
    MatchSession session(clock, stage.scene, setup);
    session.start();
    // Without --scene the racked table is played. A scene that is not reached ends the run before
    // a picture or a sound file is written.
    if (!play_scene(session, clock, o.scene.empty() ? "rack" : o.scene)) {
        std::fprintf(stderr, "carrom: the %s scene did not come about\n", o.scene.c_str());
        return 1;
    }
    // The HUD's layers made while the first drawing runs render with the next one.
    draw_frame(stage);
    draw_frame(stage);
    for (const std::string& e : stage.renderer->errors()) std::fprintf(stderr, "carrom: %s\n", e.c_str());
    std::string error;
    if (!o.screenshot.empty() && !save_frame(stage, o.screenshot, error)) {
        std::fprintf(stderr, "carrom: %s\n", error.c_str());
        return 1;
    }
    if (!o.audio_out.empty()) {
        // Comes after the picture is saved, so the extra time does not show in it. The session's
        // frames keep running the hook above, which renders the tail.
        advance(session, clock, AUDIO_TAIL_S);
        if (!write_audio(out, o.audio_out)) {
            std::fprintf(stderr, "carrom: cannot write %s\n", o.audio_out.c_str());
            return 1;
        }
        std::printf("carrom: %s holds %lld frames at %d Hz\n", o.audio_out.c_str(),
                    static_cast<long long>(out.frames()), out.rate());
    }
    return 0;
}

// The display, clock, device and sound player are declared before the session and so outlive it.
int run_match(Stage& stage, const Options& o) {
    SessionSetup setup = session_setup(stage, o);
    WindowDisplay display(*stage.win);
    setup.display = &display;
    platform::SystemClock clock;
    std::string why;
    auto device = audio::SdlAudioOutput::open(48000, 512, &why);
    // A missing sound device is no reason to stop: the player gets a null output and the match
    // goes on.
    if (!device) std::fprintf(stderr, "carrom: no sound: %s\n", why.c_str());
    sound::SfxSetup ss = sfx_setup(o);
    ss.refresh_hz = display.refresh_hz();
    sound::SfxPlayer sfx(clock, device.get(), ss);
    setup.sfx = &sfx;
    MatchSession session(clock, stage.scene, setup);
    session.start();
    // MatchLoop calls this only for frames it has stepped, so a resting or hidden game neither
    // draws nor presents.
    MatchLoop loop(session, [&] {
        draw_frame(stage);
        stage.win->present();
    });
    // The body is empty because pass() does the whole round, including the wait that keeps the
    // loop from spinning.
    while (loop.pass(*stage.win)) {
    }
    return 0;
}

// One copy of the game at a time on a data folder: two would each write their own progress over the
// other's. The second copy says so and does not start; the folder lock is held until the process ends.
bool hold_data_folder(const std::string& dir, std::optional<files::FolderLock>& lock) {
    // No folder means progress is kept in memory, so there is nothing to lock and the caller's
    // lock stays empty.
    if (dir.empty()) return true;
    auto taken = files::FolderLock::take(dir);
    if (!taken.ok()) {
        std::fprintf(stderr, "carrom: %s%s\n", taken.error().text.c_str(),
                     taken.error().code == files::Errc::in_use ? "; this copy does not start" : "");
        return false;
    }
    // Moved into the caller's variable, so that the lock lasts beyond this call.
    lock.emplace(std::move(taken.value()));
    return true;
}

// Needs no window or stage. A way or level that was not given keeps the default in
// AutoMatchOptions.
int run_auto(const Options& o) {
    game::AutoMatchOptions a;
    if (o.way) a.way = *o.way;
    if (o.level) a.level = *o.level;
    a.seed = o.seed;
    a.dt = o.dt;
    a.data_dir = o.data_dir;
    // Checked before the folder is locked; a refused setup exits with 2, a lock that cannot be had
    // or an unfinished match with 1.
    if (const std::string problem = game::auto_match_problem(a); !problem.empty()) {
        std::fprintf(stderr, "carrom: %s\n", problem.c_str());
        return 2;
    }
    std::optional<files::FolderLock> lock;
    if (!hold_data_folder(a.data_dir, lock)) return 1;
    return game::auto_match(a, std::cout).finished ? 0 : 1;
}
}  // namespace

// Draws the canvas demo once into the caller's window and saves it. The error pointer may be null;
// on success it receives an empty text.
bool demo_screenshot(window::Window& win, const std::string& shader_dir, const std::string& png_path,
                     std::string* error) {
    std::string why;
    auto stage = open_stage(win, shader_dir, why);
    bool ok = stage != nullptr;
    if (ok) {
        build_demo_canvas(stage->scene, *stage->fonts, shader_dir);
        draw_frame(*stage);
        ok = save_frame(*stage, png_path, why);
    }
    if (error) *error = why;
    return ok;
}

int run(const Options& options) {
    // Leaves before the user data folder is looked up, so an automatic match uses a folder only
    // when --data names one, and it runs where no window can open.
    if (options.auto_match) return run_auto(options);
    Options o = options;
    // A player's window keeps progress in the user data folder; headless runs stay in memory
    // unless given --data, so that tests and tools never touch it.
    if (!o.headless && o.data_dir.empty()) {
        if (auto dir = files::user_data_dir()) {
            o.data_dir = *dir;
        } else {
            std::fprintf(stderr,
                         "carrom: no user data folder (set HOME or --data); progress is kept in memory\n");
        }
    }
    SessionSetup check;
    check.way = o.way;
    check.level = o.level;
    check.data_dir = o.data_dir;
    // This also creates the data folder, which has to happen before the lock is taken on it.
    if (const std::string problem = session_problem(check); !problem.empty()) {
        std::fprintf(stderr, "carrom: %s\n", problem.c_str());
        return 2;
    }
    window::WindowOptions wo;
    wo.headless = o.headless;
    std::string error;
    auto win = window::Window::open(wo, &error);
    // When the window fails to open, the stage is skipped and error still holds the window's
    // reason; otherwise it holds the stage's.
    auto stage = win ? open_stage(*win, o.shader_dir, error) : nullptr;
    if (!stage) {
        std::fprintf(
            stderr, "carrom: %s%s\n", error.c_str(),
            win ? "" : "; --headless --auto plays a match of the computer against itself without one");
        return 1;
    }
    std::optional<files::FolderLock> lock;
    // Taken before a session can read or write the folder, and held by this function until the
    // chosen run returns.
    if (!hold_data_folder(o.data_dir, lock)) return 1;
    std::printf("carrom: %s\n", stage->win->gl_version().c_str());
    // Tested first, so --headless --demo draws the demo and not a scene.
    if (!o.demo.empty()) return run_demo(*stage, o);
    // A screenshot without --headless also takes this path: the scene is drawn once with the
    // window open and the program ends.
    if (o.headless || !o.screenshot.empty()) return run_scene(*stage, o);
    return run_match(*stage, o);
}

}  // namespace app
