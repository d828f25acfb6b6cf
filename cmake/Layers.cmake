# The layer list of ARCHITECTURE.md, read by the configure (the libraries' links) and by the
# include check at build time, so the document is the one statement of the order.

# orchard_read_layers(DOC): reads the first code block under "## Layers" of DOC, one layer a
# line with the top layer first. A layer's members are the CMake libraries (orchard_...) and
# the folders (engine/..., app/...) named on its line. Sets in the caller's scope:
# layer_count; layer_<n>_members for n = 1 (the bottom) .. layer_count; layer_rank_<member>.
function(orchard_read_layers doc)
  file(READ ${doc} content)
  if(NOT content MATCHES "\n## Layers\n[^`]*```\n([^`]*)```")
    message(FATAL_ERROR "${doc} has no layer list (a code block under \"## Layers\")")
  endif()
  string(REPLACE "\n" ";" rows "${CMAKE_MATCH_1}")
  set(count 0)
  foreach(row IN LISTS rows)
    string(REGEX MATCHALL "orchard_[a-z0-9_]+|(engine|app)/[a-z*]+" members "${row}")
    if(members)
      # Lists cannot nest: each line's members go under its own name.
      math(EXPR count "${count} + 1")
      set(row_${count} ${members})
    endif()
  endforeach()
  set(layer_count ${count} PARENT_SCOPE)
  foreach(index RANGE 1 ${count})
    math(EXPR rank "${count} - ${index} + 1")
    set(layer_${rank}_members ${row_${index}} PARENT_SCOPE)
    foreach(member IN LISTS row_${index})
      set(layer_rank_${member} ${rank} PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()

# orchard_layer_folder(MEMBER OUT): the folder a folder member stands for ("engine/*" is all
# of engine/), or empty for a library.
function(orchard_layer_folder member out)
  if(member MATCHES "^orchard_")
    set(${out} "" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/\\*$" "" folder "${member}")
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()
