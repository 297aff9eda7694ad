# The browser build (emcmake): the engine with its web backend, the game and
# the page around it; no tests, tools or benchmarks.
option(GUICHET_WEB_TEST_HOOK "Compile the test hook that reports views' screen rects" OFF)

# Exceptions end failed operations, as on the desktop.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# nlohmann-json is header-only; its Debian config would bring /usr/include,
# whose C library headers are not emscripten's.
set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
file(CREATE_LINK /usr/include/nlohmann ${web_include}/nlohmann SYMBOLIC)
include_directories(SYSTEM ${web_include})
set(nlohmann_json_DIR ${CMAKE_BINARY_DIR}/web-cmake CACHE PATH "" FORCE)
file(WRITE ${nlohmann_json_DIR}/nlohmann_jsonConfig.cmake
  "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
  "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include})\n"
  "endif()\n")

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(app/web)
