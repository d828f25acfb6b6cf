# The browser build (emscripten). The C libraries come from tools/web/build-libs: Debian's
# source packages built once for the browser and kept outside the build tree. Emscripten's
# own ports are not used: they download at build time.
set(ORCHARD_WEB_PREFIX "" CACHE PATH "The browser's libraries (empty: tools/web/build-libs makes them)")
if(NOT ORCHARD_WEB_PREFIX)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/web/build-libs
                  OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE built)
  if(NOT built EQUAL 0 OR NOT EXISTS "${prefix}/lib/libSDL2.a")
    message(FATAL_ERROR "tools/web/build-libs could not make the browser's libraries")
  endif()
  set(ORCHARD_WEB_PREFIX "${prefix}" CACHE PATH "The browser's libraries" FORCE)
endif()
list(APPEND CMAKE_PREFIX_PATH ${ORCHARD_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${ORCHARD_WEB_PREFIX})

# Emscripten's clang reports constants used only as arguments of a call that takes a lambda
# as unused (game/ui/Fight.cpp); the desktop's clang and g++ do not.
target_compile_options(orchard_options INTERFACE -Wno-unused-const-variable)

# The same names the desktop's pkg-config modules have, so the engine's folders link alike.
function(orchard_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARGN})
    list(APPEND libs ${ORCHARD_WEB_PREFIX}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ORCHARD_WEB_PREFIX}/include;${ORCHARD_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
orchard_web_library(PkgConfig::ORCHARD_SDL2 SDL2_image SDL2_ttf freetype SDL2 z)
orchard_web_library(PkgConfig::ORCHARD_SDL2_MIXER SDL2_mixer SDL2)
add_library(PkgConfig::ORCHARD_GLES INTERFACE IMPORTED GLOBAL)

# rapidjson is headers only: Debian's copy serves the browser build too.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
file(CREATE_LINK /usr/include/rapidjson ${CMAKE_BINARY_DIR}/web-include/rapidjson SYMBOLIC)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/web-include)

# orchard_web_page(TARGET): links the program as the page's index.js, index.wasm and index.data
# (publish/ preloaded as /publish) in build/<preset>/dist, beside the page's own files.
function(orchard_web_page target)
  set(dist ${CMAKE_BINARY_DIR}/dist)
  set(page ${CMAKE_SOURCE_DIR}/tools/web/page)
  # SDL's audio and timers call these helpers of emscripten's library by name. (In a file: the
  # names start with '$', which the shell and the build tool would each expand.)
  set(helpers ${CMAKE_BINARY_DIR}/web-library-helpers.txt)
  file(WRITE ${helpers} "$autoResumeAudioContext\n$dynCall\n")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME index SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${dist})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAX_WEBGL_VERSION=1 -sMIN_WEBGL_VERSION=1
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js
    "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS]"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${helpers}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/publish@/publish"
    "SHELL:--exclude-file *.md"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/publish/desktop")
  file(GLOB page_files CONFIGURE_DEPENDS ${page}/*)
  # The page, the game's icons for the home screen, and the service worker stamped last.
  set(icons ${CMAKE_SOURCE_DIR}/publish/desktop)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${dist}
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/orchard-256.png ${dist}/icon-256.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/orchard-512.png ${dist}/icon-512.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/orchard-64.png ${dist}/favicon.ico
    COMMAND ${CMAKE_COMMAND} -DDIST=${dist} -DTEMPLATE=${page}/sw.js.in
            -P ${CMAKE_SOURCE_DIR}/tools/web/stamp.cmake
    COMMENT "the page's files into ${dist}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_files})
endfunction()
