# The layer rule of ARCHITECTURE.md, held by the build: the configure stops on a game library
# that links one above it (or beside it), and the target check-layers, part of every build,
# stops on an include that climbs (CheckLayers.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

function(orchard_game_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    orchard_game_libraries(${child} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Each game library links only libraries of layers below its own.
function(orchard_check_layer_links libraries)
  foreach(library IN LISTS libraries)
    get_target_property(links ${library} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link IN_LIST libraries AND DEFINED layer_rank_${library} AND DEFINED layer_rank_${link}
         AND NOT layer_rank_${link} LESS layer_rank_${library})
        message(FATAL_ERROR "${library} links ${link}, which is not in a layer below it "
                            "(ARCHITECTURE.md, Layers)")
      endif()
    endforeach()
  endforeach()
endfunction()

# The manifest the include check reads: the layer list as this configure read it from
# ARCHITECTURE.md, and every game library's folder and sources relative to the source tree, so
# that the check (and its own test, on a copy of the tree) sees the list and the libraries of
# the same configure, never a newer document beside an older build.
function(orchard_write_layer_manifest libraries manifest)
  set(text "set(layer_libraries ${libraries})\nset(layer_count ${layer_count})\n")
  foreach(rank RANGE 1 ${layer_count})
    string(APPEND text "set(layer_${rank}_members \"${layer_${rank}_members}\")\n")
    foreach(member IN LISTS layer_${rank}_members)
      string(APPEND text "set(\"layer_rank_${member}\" ${rank})\n")
    endforeach()
  endforeach()
  foreach(library IN LISTS libraries)
    get_target_property(dir ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    file(RELATIVE_PATH relative_dir ${CMAKE_SOURCE_DIR} ${dir})
    set(relative_sources)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE absolute)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${absolute})
      list(APPEND relative_sources ${relative})
    endforeach()
    string(APPEND text "set(layer_dir_${library} ${relative_dir})\n"
                       "set(layer_sources_${library} ${relative_sources})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${text}" @ONLY)
endfunction()

function(orchard_layer_check)
  # An edit of the list configures again, so the manifest follows it.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_SOURCE_DIR}/ARCHITECTURE.md)
  orchard_read_layers(${CMAKE_SOURCE_DIR}/ARCHITECTURE.md)
  orchard_game_libraries(${CMAKE_SOURCE_DIR}/game libraries)
  orchard_check_layer_links("${libraries}")
  set(manifest ${CMAKE_BINARY_DIR}/layers/LayerManifest.cmake)
  orchard_write_layer_manifest("${libraries}" ${manifest})
  set_property(GLOBAL PROPERTY ORCHARD_LAYER_MANIFEST ${manifest})

  file(GLOB_RECURSE scanned CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.h
       ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp
       ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers/checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DMANIFEST=${manifest}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${scanned} ${manifest} ${CMAKE_SOURCE_DIR}/ARCHITECTURE.md
            ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake
    COMMENT "Checking every include against the layers of ARCHITECTURE.md"
    VERBATIM)
  add_custom_target(check-layers ALL DEPENDS ${stamp})
endfunction()
