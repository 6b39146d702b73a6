# The letters' stroke data ships with the assets; the build copies it next to the app.
file(GLOB abjad_letters_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/letters/*.txt)
abjad_copy_to_assets(assets_letters ${abjad_letters_sources})
add_dependencies(assets assets_letters)
