# cmake -DSOURCE_DIR=... -DMANIFEST=... -DSCRATCH=... -P CheckLayersTest.cmake
#
# The layer check on a copy of the tree: it passes on the copy as it stands; then, one at a
# time, a file of each layer includes a header of the layer above it (and each member of a
# shared line one of its neighbour), and the check must fail naming the file, the include and
# both layers. The layers are those of the manifest, as the check reads them.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/Layers.cmake)
include(${MANIFEST})

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(COPY ${SOURCE_DIR}/engine ${SOURCE_DIR}/game ${SOURCE_DIR}/app ${SOURCE_DIR}/cmake
          ${SOURCE_DIR}/ARCHITECTURE.md DESTINATION ${SCRATCH})

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SCRATCH} -DMANIFEST=${MANIFEST}
                          -P ${SCRATCH}/cmake/CheckLayers.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

# A source and a header of a layer member, relative to the tree.
function(member_files member out_source out_header)
  orchard_layer_folder(${member} folder)
  if(folder)
    file(GLOB_RECURSE sources RELATIVE ${SCRATCH} ${SCRATCH}/${folder}/*.cpp)
    file(GLOB_RECURSE headers RELATIVE ${SCRATCH} ${SCRATCH}/${folder}/*.h)
  else()
    set(sources ${layer_sources_${member}})
    set(headers)
    foreach(source IN LISTS sources)
      string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
      if(EXISTS ${SCRATCH}/${header})
        list(APPEND headers ${header})
      endif()
    endforeach()
  endif()
  list(SORT sources)
  list(SORT headers)
  list(GET sources 0 source)
  list(GET headers 0 header)
  set(${out_source} ${source} PARENT_SCOPE)
  set(${out_header} ${header} PARENT_SCOPE)
endfunction()

function(expect_refused member other)
  member_files(${member} source unused)
  member_files(${other} unused header)
  file(READ ${SCRATCH}/${source} original)
  file(APPEND ${SCRATCH}/${source} "#include \"${header}\"\n")
  run_check(result text)
  file(WRITE ${SCRATCH}/${source} "${original}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${source} (${member}) includes ${header} (${other}) and the check passed")
  endif()
  foreach(word ${source} ${header} ${member} ${other})
    string(FIND "${text}" "${word}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The refusal of ${source} including ${header} does not name ${word}:\n${text}")
    endif()
  endforeach()
  message(STATUS "refused: ${member} -> ${other}")
endfunction()

run_check(result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The layer check fails on the copy of the tree as it stands:\n${text}")
endif()

# A merge may bring a document that names a library the build has not configured yet: the
# check goes by the list of its own configure until the next one.
file(READ ${SCRATCH}/ARCHITECTURE.md document)
string(FIND "${document}" "\n## Layers\n" at)
string(SUBSTRING "${document}" ${at} -1 rest)
string(FIND "${rest}" "```\n" fence)
math(EXPR cut "${at} + ${fence} + 4")
string(SUBSTRING "${document}" 0 ${cut} before)
string(SUBSTRING "${document}" ${cut} -1 after)
file(WRITE ${SCRATCH}/ARCHITECTURE.md "${before}orchard_game_not_configured_yet  merged\n${after}")
run_check(result text)
file(WRITE ${SCRATCH}/ARCHITECTURE.md "${document}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A newer ARCHITECTURE.md beside the configured build fails the check:\n${text}")
endif()

math(EXPR below_top "${layer_count} - 1")
foreach(rank RANGE 1 ${below_top})
  math(EXPR above "${rank} + 1")
  list(GET layer_${above}_members 0 other)
  foreach(member IN LISTS layer_${rank}_members)
    expect_refused(${member} ${other})
  endforeach()
  list(LENGTH layer_${rank}_members members)
  if(members GREATER 1)
    list(GET layer_${rank}_members 0 first)
    list(GET layer_${rank}_members 1 second)
    expect_refused(${first} ${second})
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
