# The game program. Its code, but for main(), is a library so tests can drive it headless.
file(GLOB carrom_app_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/carrom/*.cpp)
list(FILTER carrom_app_sources EXCLUDE REGEX ".*/(web_)?main\\.cpp$")
carrom_pick_back_ends(carrom_app_sources)
if(CARROM_WEB)
  # The page has its own entry and loop; the desktop's runner and its window demos stay out.
  list(FILTER carrom_app_sources EXCLUDE REGEX ".*/(run|demo_[a-z_]*)\\.cpp$")
endif()
add_library(carrom_app STATIC ${carrom_app_sources})
target_include_directories(carrom_app PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(carrom_app PUBLIC carrom_game carrom_hud_online carrom_table_view carrom_platform_window carrom_platform_render
                                        carrom_platform_text)
target_compile_definitions(carrom_app PUBLIC CARROM_SHADER_DIR="${PROJECT_SOURCE_DIR}/shaders"
                                              CARROM_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets")

if(CARROM_WEB)
  include(${PROJECT_SOURCE_DIR}/cmake/web_page.cmake)
else()
  add_executable(carrom ${CMAKE_CURRENT_SOURCE_DIR}/carrom/main.cpp)
  target_link_libraries(carrom PRIVATE carrom_app)

  # The generated stand-in sample files, where the program looks by default.
  set(CARROM_AUDIO_DIR ${PROJECT_BINARY_DIR}/assets/audio)
  add_custom_command(OUTPUT ${CARROM_AUDIO_DIR}/.made
                     COMMAND carrom-sim sounds ${CARROM_AUDIO_DIR}
                     COMMAND ${CMAKE_COMMAND} -E touch ${CARROM_AUDIO_DIR}/.made
                     DEPENDS carrom-sim
                     COMMENT "Generating the stand-in sounds")
  add_custom_target(stand_in_sounds ALL DEPENDS ${CARROM_AUDIO_DIR}/.made)
  add_dependencies(carrom stand_in_sounds)
  target_compile_definitions(carrom_app PUBLIC CARROM_AUDIO_DIR="${CARROM_AUDIO_DIR}")
endif()
