# The battle's pictures and every skeletal animation, and the contact sheet of them.
orchard_test(assets_pictures_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureNamesTest.cpp
  LIBS orchard_engine_anim)

# Regenerating the domain into a scratch folder gives the committed files, byte for byte.
add_test(NAME assets_pictures_regenerate
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/assets/check-regenerated pictures)
set_tests_properties(assets_pictures_regenerate PROPERTIES TIMEOUT 300)

# The contact sheet drawn through OpenGL ES: no picture or film strip comes out empty.
if(TARGET orchard_asset_sheet)
  add_executable(assets_sheet_screen_tests ${CMAKE_CURRENT_LIST_DIR}/SheetScreenTest.cpp)
  target_include_directories(assets_sheet_screen_tests PRIVATE ${CMAKE_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(assets_sheet_screen_tests PRIVATE orchard_options orchard_asset_sheet
    orchard_engine_platform_desktop orchard_test_support GTest::gtest)
  find_program(ORCHARD_XVFB_RUN xvfb-run)
  if(ORCHARD_XVFB_RUN)
    add_test(NAME assets_sheet_screen_tests
      COMMAND ${ORCHARD_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
        $<TARGET_FILE:assets_sheet_screen_tests>)
  else()
    add_test(NAME assets_sheet_screen_tests COMMAND assets_sheet_screen_tests)
    set_property(TEST assets_sheet_screen_tests APPEND PROPERTY ENVIRONMENT
      SDL_VIDEODRIVER=offscreen)
  endif()
  set_property(TEST assets_sheet_screen_tests APPEND PROPERTY ENVIRONMENT
    ORCHARD_SOURCE_DIR=${CMAKE_SOURCE_DIR} "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  set_tests_properties(assets_sheet_screen_tests PROPERTIES WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    TIMEOUT 300 SKIP_RETURN_CODE ${ORCHARD_SKIPPED_EXIT_CODE})
endif()
