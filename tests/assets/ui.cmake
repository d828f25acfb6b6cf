# The assets of the interface: names the screens ask for, layouts that fit every window shape,
# and sources that regenerate the committed files.
orchard_test(ui_assets_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UiNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UiLayoutFitTest.cpp
  LIBS orchard_layout_fit orchard_engine_render)

find_program(ORCHARD_RSVG_CONVERT rsvg-convert)
find_program(ORCHARD_OPTIPNG optipng)
if(ORCHARD_RSVG_CONVERT AND ORCHARD_OPTIPNG)
  add_test(NAME ui_assets_regenerate
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/regenerates-ui.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(ui_assets_regenerate PROPERTIES TIMEOUT 300)
endif()

# Every layout drawn through OpenGL ES in windows of the three shapes (Xvfb, or SDL's
# offscreen driver), checked for widgets that leave the window and for blank screens.
if(TARGET layout-shot)
  add_test(NAME ui_layouts_on_screen
    COMMAND ${CMAKE_SOURCE_DIR}/tools/layout-shot/all-layouts.sh
      ${CMAKE_CURRENT_BINARY_DIR}/layout-shots $<TARGET_FILE:layout-shot>)
  set_tests_properties(ui_layouts_on_screen PROPERTIES TIMEOUT 300
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endif()
