# The page: carrom.js and carrom.wasm, with the shaders packed beside them; web/ holds the page
# itself (this emscripten's own HTML output does not build), and tools/web lays them out together.
add_executable(carrom-web ${PROJECT_SOURCE_DIR}/app/carrom/web_main.cpp)
set_target_properties(carrom-web PROPERTIES OUTPUT_NAME carrom SUFFIX .js)
target_link_libraries(carrom-web PRIVATE carrom_app)
target_compile_definitions(carrom_app PUBLIC CARROM_AUDIO_DIR="/sounds")
target_link_options(carrom-web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/shaders@/shaders")
set_property(TARGET carrom-web APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/shaders)
