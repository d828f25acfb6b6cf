# The sounds, the music, the particle systems and the preload list.
find_package(ZLIB REQUIRED)
orchard_test(assets_sound_effects_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SoundNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticleNamesTest.cpp
  LIBS orchard_game_battle_view orchard_engine_anim ZLIB::ZLIB)

# Regenerating the two domains into a scratch folder gives the committed files, and the
# sounds measure inside their loudness bands with clean loop seams.
add_test(NAME assets_sound_effects_regenerate
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/assets/check-regenerated sound effects)
set_tests_properties(assets_sound_effects_regenerate PROPERTIES TIMEOUT 300)
add_test(NAME assets_sound_levels
  COMMAND python3 ${CMAKE_SOURCE_DIR}/assets-src/sound/measure.py --check
    ${CMAKE_SOURCE_DIR}/publish/soundAndMusic)
set_tests_properties(assets_sound_levels PROPERTIES TIMEOUT 120)
