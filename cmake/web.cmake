# The web build: Debian's emscripten, no ports (they would download), the browser's own services.
# Each desktop back end named here gives way to the web_ file beside it, or to nothing where the
# page has no use for the service (PNG files).
set(CARROM_DESKTOP_ONLY
    platform/audio/sdl_audio_output
    platform/cfg/sealed
    platform/crypto/sha256
    platform/image/decode_png
    platform/image/decode_jpeg
    platform/image/decode_webp
    platform/image/encode
    platform/text/font_collection
    platform/window/window
    platform/window/png_file
    platform/work/worker_pool)

# This emscripten's libc++ lacks a few C++20 headers (coroutine, stop_token, jthread, the reals of
# from_chars); cmake/web/include fills them in. nlohmann's headers come from Debian's package alone,
# so that the host's other headers stay out of the page.
set(CARROM_WEB_HEADERS ${PROJECT_BINARY_DIR}/web_headers)
file(MAKE_DIRECTORY ${CARROM_WEB_HEADERS})
file(CREATE_LINK /usr/include/nlohmann ${CARROM_WEB_HEADERS}/nlohmann SYMBOLIC)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Library exceptions (JSON parsing) are caught at the platform layer, so the page needs them on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Coroutines hand over to each other by a tail call (symmetric transfer); browsers run them.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# This clang tail-calls with by-value structs still in the caller's frame, which it has already
# freed, so the callee's own frame overwrites them (a virtual call's this-adjusting thunk handing
# on a string_view, say). Only the tail calls the code asks for, the coroutines' hand-overs, stay.
add_compile_options(-fno-optimize-sibling-calls)
