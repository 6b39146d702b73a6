# The letters' stroke data ships with the assets; the build copies it next to the app.
file(GLOB abjad_letters_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/letters/*.txt)
abjad_copy_to_assets(assets_letters ${abjad_letters_sources})
add_dependencies(assets assets_letters)

# tools/letters/letter_sheet draws a letter file as a PNG sheet for checking by eye; not part of the app.
if(TARGET engine_sdl AND TARGET abjad_app)
  add_executable(letter_sheet ${CMAKE_SOURCE_DIR}/tools/letters/letter_sheet.cpp)
  target_link_libraries(letter_sheet PRIVATE abjad_app engine_sdl engine)
  target_include_directories(letter_sheet PRIVATE ${CMAKE_SOURCE_DIR})
endif()
