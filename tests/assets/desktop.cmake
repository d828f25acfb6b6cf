# The desktop icon: the committed pictures are the ones its SVG source draws.
find_program(ORCHARD_RSVG_CONVERT rsvg-convert)
find_program(ORCHARD_OPTIPNG optipng)
if(ORCHARD_RSVG_CONVERT AND ORCHARD_OPTIPNG)
  add_test(NAME desktop_assets_regenerate
    COMMAND ${CMAKE_SOURCE_DIR}/tools/assets/check-regenerated desktop)
endif()
