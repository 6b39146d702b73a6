# The settings file ships with the assets; the build copies it next to the app.
file(GLOB abjad_settings_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/settings/*.txt)
abjad_copy_to_assets(assets_settings ${abjad_settings_sources})
add_dependencies(assets assets_settings)
