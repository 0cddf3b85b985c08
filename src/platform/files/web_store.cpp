/*
 * Keeps one folder of the page's memory file system in step with the browser's IndexedDB store.
 * mount_store has to run first; it loads the store asynchronously and store_state polls the
 * outcome. After that fsync only sets a flag, which flush_store turns into a write of the folder.
 * The load and flush state lives in Module.carromStore on the JavaScript side.
 */
#include "platform/files/web_store.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, carrom_store_mount, (const char* dir), {
    const path = UTF8ToString(dir);
    Module.carromStore = {state: 0, flushing: false, again: false};
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.error("carrom: the browser store did not mount: " + e);
        Module.carromStore.state = 2;
        return;
    }
    FS.syncfs(true, (err) => {
        if (err) console.error("carrom: the browser store did not load: " + err);
        Module.carromStore.state = err ? 2 : 1;
    });
});

EM_JS(int, carrom_store_state, (), {
    return Module.carromStore ? Module.carromStore.state : 0;
});

// Nothing is written until the load has succeeded (state 1): a write makes the store match memory,
// so a folder not yet filled would delete what was saved.
EM_JS(void, carrom_store_flush, (), {
    const s = Module.carromStore;
    if (!s || s.state !== 1) return;
    if (s.flushing) {
        s.again = true;
        return;
    }
    s.flushing = true;
    const run = () => FS.syncfs(false, (err) => {
        if (err) console.error("carrom: the browser store did not save: " + err);
        if (s.again) {
            // Cleared before the next pass starts, so a request made during that pass is noticed
            // too. Several requests during one pass share a single further pass.
            s.again = false;
            run();
        } else {
            s.flushing = false;
        }
    });
    run();
});

EM_JS(int, carrom_store_flushing, (), {
    return Module.carromStore && Module.carromStore.flushing ? 1 : 0;
});
// clang-format on

namespace {
bool asked = false;
}  // namespace

// Every fsync of the program, file or folder: the data is in the page's memory already (this
// libc's fsync does nothing more), and the flush makes it durable.
extern "C" int fsync(int) {
    asked = true;
    return 0;
}

namespace files {

void mount_store(const std::string& dir) {
    carrom_store_mount(dir.c_str());
}

StoreState store_state() {
    switch (carrom_store_state()) {
        case 1:
            return StoreState::READY;
        case 2:
            return StoreState::FAILED;
        default:
            return StoreState::LOADING;
    }
}

void flush_store() {
    if (!asked) return;
    asked = false;
    carrom_store_flush();
}

bool store_flushing() {
    // The flag counts as well, which covers the time between an fsync and the next flush_store.
    return asked || carrom_store_flushing() != 0;
}

}  // namespace files
