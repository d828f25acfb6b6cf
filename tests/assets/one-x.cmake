# Which set a window loads, and the set itself: the 1x copies measure as the 2x pictures do.
orchard_test(assets_picture_set_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureSetTest.cpp
  LIBS orchard_game_core orchard_engine_render)

# The 1x set (publish/1x) is what assets-src/1x makes of the committed 2x pictures, byte for
# byte. The sanitizers change nothing here, so only the other builds run it.
if(NOT ORCHARD_SANITIZE)
  add_test(NAME assets_1x_regenerate
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/assets/check-regenerated 1x)
  set_tests_properties(assets_1x_regenerate PROPERTIES TIMEOUT 300)
endif()
