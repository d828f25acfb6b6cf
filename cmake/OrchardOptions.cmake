# Warning and sanitizer flags shared by every target of the project.
add_library(orchard_options INTERFACE)
target_compile_options(orchard_options INTERFACE -Wall -Wextra)
# GCC 12's optimiser reports false -Wrestrict, -Wstringop-overflow, -Wfree-nonheap-object and
# -Warray-bounds inside the standard library (GCC bugs 105329, 106199, 105705 and friends) on
# std::string and std::variant code, and a false -Wuse-after-free on an inlined reference count
# that deletes its object (GCC bug 104215), which would fail every optimised build under
# -Werror. Unoptimised builds keep them all, and the sanitizer build checks real uses.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(orchard_options INTERFACE -Wno-restrict
    $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-free-nonheap-object -Wno-array-bounds
    -Wno-use-after-free>)
endif()
# rapidjson's iterators predate C++20's reversed comparison operators; clang flags every loop
# over a JSON object's members.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(orchard_options INTERFACE -Wno-ambiguous-reversed-operator)
endif()
if(ORCHARD_WERROR)
  target_compile_options(orchard_options INTERFACE -Werror)
endif()

if(ORCHARD_SANITIZE)
  set(ORCHARD_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${ORCHARD_SAN_FLAGS})
  add_link_options(${ORCHARD_SAN_FLAGS})
endif()

# In fuzz builds every library is instrumented, so the fuzzer steers by the coverage of the
# readers themselves and not only of the small target programs.
if(ORCHARD_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# orchard_library(NAME SOURCES ... DEPS ...): one static library per subsystem folder.
function(orchard_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC orchard_options ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
endfunction()

# orchard_subdirectories(DIR ...): builds exactly the listed folders of the current folder, in
# that order. A listed folder without a CMakeLists.txt stops the configure, and so does a
# folder with one that is not listed: nothing is skipped or forgotten quietly.
function(orchard_subdirectories)
  foreach(dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} is listed but has no CMakeLists.txt")
    endif()
  endforeach()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt AND NOT child IN_LIST ARGN)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${child} has a CMakeLists.txt but is not "
                          "listed in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
  foreach(dir ${ARGN})
    add_subdirectory(${dir})
  endforeach()
endfunction()
