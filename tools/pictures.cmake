# Pictures are SVG sources of ours (assets/pictures, its kata/ and assets/ui), copied next to the app
# (kata/ as the folder kata);
# tools/pictures/*.py regenerate the sources and are run by hand, not here.
file(GLOB abjad_picture_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/pictures/*.svg
  ${CMAKE_SOURCE_DIR}/assets/pictures/kata/*.svg
  ${CMAKE_SOURCE_DIR}/assets/ui/*.svg)
abjad_copy_to_assets(assets_pictures ${abjad_picture_sources})
add_dependencies(assets assets_pictures)

# The pictures of the first screens (splash, consent, menu) drawn by the build at the sizes they are
# shown on common screens, so a first start draws no SVG. The app draws other sizes itself (and so
# does the web build, which has no program of the build machine to run).
if(NOT EMSCRIPTEN AND TARGET engine_sdl)
  set(abjad_first_screen_pictures
    ui/bg_menu.svg ui/logo.svg ui/panel.svg ui/btn_play.svg ui/music_on.svg ui/star_on.svg
    ui/balloon_red.svg ui/btn_yes.svg ui/btn_no.svg ui/flag_id.svg ui/flag_en.svg)
  # 720 and 1080 high, the tablet's 2048 x 1536 and 1440 high.
  set(abjad_first_screen_sizes 1280x720,1920x1080,2048x1536,2560x1440)
  add_executable(draw_pictures ${CMAKE_CURRENT_LIST_DIR}/pictures/draw_pictures.cpp)
  target_link_libraries(draw_pictures PRIVATE engine_sdl)
  set(_drawn_sources ${abjad_first_screen_pictures})
  list(TRANSFORM _drawn_sources PREPEND ${CMAKE_SOURCE_DIR}/assets/)
  set(_drawn_stamp ${CMAKE_CURRENT_BINARY_DIR}/drawn_pictures.stamp)
  add_custom_command(OUTPUT ${_drawn_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ABJAD_ASSET_DIR}/drawn
    COMMAND draw_pictures ${CMAKE_SOURCE_DIR}/assets ${ABJAD_ASSET_DIR} ${abjad_first_screen_sizes} ${abjad_first_screen_pictures}
    COMMAND ${CMAKE_COMMAND} -E touch ${_drawn_stamp}
    DEPENDS draw_pictures ${_drawn_sources}
    COMMENT "Drawing the first screens' pictures"
    VERBATIM)
  add_custom_target(assets_drawn DEPENDS ${_drawn_stamp})
  add_dependencies(assets assets_drawn)
endif()
