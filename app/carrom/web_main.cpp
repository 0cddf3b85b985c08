// The game's page. The browser owns the loop: every animation frame runs one pass of the match's
// loop, then the jobs queued for the missing worker threads, then a flush of the browser store when
// a save asked for one. The address's query picks what the page does:
//   (none)        the game, its progress kept in the browser's store;
//   ?scene=rack   the desktop's headless opening rack on a manual clock, whose pointer events play
//                 one scripted shot that ends with the board's hash (the browser test's page);
//   ?auto=1       a whole match of the computer against itself into the store, then its counters.
// Lines for a script start with "carrom: " and go to the browser's console.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "carrom/match_loop.h"
#include "carrom/match_session.h"
#include "carrom/scenes.h"
#include "carrom/scripted_shot.h"
#include "game/auto_match.h"
#include "platform/audio/wav.h"
#include "platform/audio/web_audio_output.h"
#include "platform/files/memory_file_system.h"
#include "platform/files/web_store.h"
#include "platform/loop/clock.h"
#include "platform/render/gl_renderer.h"
#include "platform/system/device.h"
#include "platform/text/font_collection.h"
#include "platform/window/window.h"
#include "platform/work/worker_pool.h"
#include "sound/sfx_player.h"
#include "sound/stand_in/stand_in_takes.h"

// clang-format off
EM_JS(char*, carrom_page_query, (const char* key), {
    const v = new URLSearchParams(location.search).get(UTF8ToString(key));
    return v === null ? 0 : stringToNewUTF8(v);
});
// clang-format on

namespace {

constexpr const char* SHADERS = "/shaders";
constexpr const char* DATA = "/data";

std::string query(const char* key) {
    char* v = carrom_page_query(key);
    if (!v) return {};
    std::string out(v);
    std::free(v);
    return out;
}

void say(const std::string& line) {
    std::printf("carrom: %s\n", line.c_str());
    std::fflush(stdout);
}

// The page's frames come from the browser, which has no frame cap to set; page scripts run as the
// page's own.
class PageDisplay final : public game::Display {
  public:
    double refresh_hz() const override { return 0.0; }
    void set_frame_cap(int) override {}
    void run_page_script(std::string_view script) override {
        emscripten_run_script(std::string(script).c_str());
    }
    void log(std::string_view line) override { say(std::string(line)); }
};

struct Page {
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<text::FontCollection> fonts;
    render::Scene scene;
    PageDisplay display;
    platform::SystemClock system_clock;
    platform::ManualClock manual_clock;
    files::MemoryFileSystem sounds;
    std::unique_ptr<audio::WebAudioOutput> speaker;
    std::unique_ptr<sound::SfxPlayer> sfx;
    std::unique_ptr<app::MatchSession> session;
    std::unique_ptr<app::MatchLoop> loop;
    std::unique_ptr<app::ScriptedShot> shot;
    std::string mode;
    bool done = false;

    void draw() {
        const window::ScreenLayout l = win->layout();
        renderer->render(scene, win->pixel_width(), win->pixel_height(), l.view());
    }
};

std::unique_ptr<Page> page;

// The desktop's headless rack, then the script's shot, one frame of 1/60 s a browser frame.
void scripted_frame(Page& p) {
    if (!p.session) {
        const render::Vec2 win{float(p.win->pixel_width()), float(p.win->pixel_height())};
        app::SessionSetup setup = app::scripted_setup(win, SHADERS);
        setup.fonts = p.fonts.get();
        p.session = std::make_unique<app::MatchSession>(p.manual_clock, p.scene, setup);
        p.session->start();
        if (!app::play_scene(*p.session, p.manual_clock, "rack")) {
            say("the rack scene did not come about");
            p.done = true;
            return;
        }
        p.shot = std::make_unique<app::ScriptedShot>(*p.session, p.manual_clock);
        p.draw();
        for (const std::string& e : p.renderer->errors()) say(e);
        const render::Vec2 st = app::striker_on_screen(*p.session);
        const window::ScreenLayout l = p.win->layout();
        const double dpr = emscripten_get_device_pixel_ratio();
        say("canvas " + std::to_string(p.win->pixel_width()) + " " + std::to_string(p.win->pixel_height()));
        char at[80];
        std::snprintf(at, sizeof at, "striker %.3f %.3f", (l.offset.x + st.x * l.scale) / dpr,
                      (l.offset.y + st.y * l.scale) / dpr);
        say(at);
        say("ready");
        return;
    }
    bool changed = false;
    for (const window::InputEvent& e : p.win->poll()) {
        if (e.kind != window::InputEvent::TOUCH_DOWN && e.kind != window::InputEvent::TOUCH_MOVE &&
            e.kind != window::InputEvent::TOUCH_UP)
            continue;
        p.shot->touch(e.kind, e.pos);
        say(app::ScriptedShot::line(e.kind, e.pos));
        changed = true;
    }
    if (p.shot->step()) changed = true;
    if (changed) p.draw();
    if (p.shot->resolved() && !p.done) {
        say("board hash " + p.shot->board_hash());
        p.done = true;
    }
}

// A whole match into the store, its lines printed, then the flush that keeps it.
void auto_frame(Page& p) {
    if (p.done) {
        if (!files::store_flushing()) {
            say("saved");
            emscripten_cancel_main_loop();
        }
        return;
    }
    game::AutoMatchOptions o;
    o.way = "classic";
    o.seed = 1;
    o.data_dir = files::store_state() == files::StoreState::READY ? DATA : "";
    std::ostringstream out;
    game::auto_match(o, out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("shot ")) say(line);
    p.done = true;
}

// The game's sound: the mixer on Web Audio, playing the generated stand-in takes, which the page
// makes in memory rather than download.
void open_sound(Page& p) {
    std::string why;
    p.speaker = audio::WebAudioOutput::open(2048, &why);
    if (!p.speaker) say("no sound: " + why);
    bool made = p.sounds.make_dirs("/sounds").ok();
    for (const auto& [name, take] : sound::stand_in_takes())
        made =
            p.sounds.write("/sounds/" + name + ".wav", audio::encode_wav({take.rate, 1, take.data})).ok() &&
            made;
    if (!made) say("the stand-in sounds could not be made");
    sound::SfxSetup ss;
    ss.audio_dir = "/sounds";
    ss.files = &p.sounds;
    ss.os_name = platform::os_name();
    ss.web = true;
    ss.refresh_hz = p.display.refresh_hz();
    p.sfx = std::make_unique<sound::SfxPlayer>(p.system_clock, p.speaker.get(), ss);
}

void game_frame(Page& p) {
    if (!p.session) {
        open_sound(p);
        app::SessionSetup setup;
        setup.data_dir = files::store_state() == files::StoreState::READY ? DATA : "";
        setup.display = &p.display;
        setup.fonts = p.fonts.get();
        setup.sfx = p.sfx.get();
        setup.table.shader_dir = SHADERS;
        setup.table.screen = render::Vec2{window::LOGICAL_W, window::LOGICAL_H};
        setup.table.win = {float(p.win->pixel_width()), float(p.win->pixel_height())};
        setup.table.log = [](std::string_view line) { say(std::string(line)); };
        p.session = std::make_unique<app::MatchSession>(p.system_clock, p.scene, setup);
        p.session->start();
        p.loop = std::make_unique<app::MatchLoop>(*p.session, [&p] { p.draw(); });
        say("playing");
    }
    p.loop->pass(*p.win);
}

void frame(void*) {
    Page& p = *page;
    // Saved progress is read at the start: the store must have loaded first.
    if (p.mode != "scene" && files::store_state() == files::StoreState::LOADING) return;
    if (p.mode == "scene")
        scripted_frame(p);
    else if (p.mode == "auto")
        auto_frame(p);
    else
        game_frame(p);
    platform::run_queued_jobs();
    files::flush_store();
}

}  // namespace

int main() {
    page = std::make_unique<Page>();
    Page& p = *page;
    p.mode = !query("scene").empty() ? "scene" : query("auto") == "1" ? "auto" : "game";
    std::string error;
    if (p.mode != "auto") {
        p.win = window::Window::open({}, &error);
        if (p.win) p.renderer = render::GlRenderer::create(SHADERS, &error);
        p.fonts = text::FontCollection::create();
        if (!p.win || !p.renderer) {
            say(error);
            return 1;
        }
        say(p.win->gl_version());
    }
    if (p.mode != "scene") files::mount_store(DATA);
    emscripten_set_main_loop_arg(frame, nullptr, 0, false);
    return 0;
}
