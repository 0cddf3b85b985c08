# WebAssembly with Debian's emscripten, for programs run under Node. NODERAWFS gives them the real
# file system; Node 20 loads the generated loader only without its experimental fetch, which would
# try to fetch the .wasm by a file path.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1")
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
