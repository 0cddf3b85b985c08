# Each module folder holds its own sources; new files are picked up without editing any list.

# carrom_library(NAME [DEPS ...]): a static library of every .cpp under the current folder.
function(carrom_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  carrom_pick_back_ends(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
  set_property(GLOBAL APPEND PROPERTY CARROM_LIBRARIES ${name})
endfunction()

# carrom_pick_back_ends(LIST): a web_ file is the web build's back end of the desktop one that
# cmake/web.cmake names; each build keeps its own of the two.
function(carrom_pick_back_ends list)
  set(sources ${${list}})
  if(CARROM_WEB)
    foreach(file ${CARROM_DESKTOP_ONLY})
      list(FILTER sources EXCLUDE REGEX "/${file}\\.cpp$")
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web_[^/]*\\.cpp$")
  endif()
  set(${list} ${sources} PARENT_SCOPE)
endfunction()

# carrom_test(NAME LABEL [LIBS ...]): one GoogleTest program of every .cpp in the current folder.
# LABEL lets a build run a chosen group (the cross-compiler golden checks use "golden"). Tests wait on
# events rather than on time, so a fault can hang one: the timeout fails it instead of the whole run.
function(carrom_test name label)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${ARGN})
  target_compile_definitions(${name} PRIVATE
    CARROM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CARROM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} TIMEOUT 600 DISCOVERY_TIMEOUT 60)
endfunction()

# carrom_subdirectories(A B ...): add each listed subfolder that has been written so far, in order.
# The folders are watched, so a module written later is picked up by the next build.
function(carrom_subdirectories)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dir ${ARGN})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Aggregate targets that the test script builds in its cross-compiler and fuzzing builds.
add_custom_target(golden)
add_custom_target(fuzz)

# carrom_golden(TEST): TEST also belongs to the golden group, built by every compiler and level.
function(carrom_golden test)
  add_dependencies(golden ${test})
endfunction()
