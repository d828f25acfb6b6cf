# Fails unless the committed data file equals the build's encoding of the source.
# Usage: cmake -DENCODED=FILE -DCOMMITTED=FILE -P CompareCommitted.cmake
if(NOT EXISTS "${ENCODED}")
  message(FATAL_ERROR "${ENCODED} is missing: build the orchard_prototype_data target first")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ENCODED}" "${COMMITTED}"
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "publish/data/Prototype.data is not the encoding of "
    "assets-src/data/Prototype.json; regenerate it with `tools/assets/regenerate data` "
    "(or `orchard-data encode assets-src/data/Prototype.json publish/data/Prototype.data`) "
    "and commit it")
endif()
