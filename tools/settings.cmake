# The settings file ships with the assets; the build copies it next to the app.
file(GLOB abjad_settings_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/settings/*.txt)

set(abjad_settings_outputs "")
foreach(src IN LISTS abjad_settings_sources)
  get_filename_component(name ${src} NAME)
  set(out ${ABJAD_ASSET_DIR}/settings/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ABJAD_ASSET_DIR}/settings
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
    DEPENDS ${src}
    COMMENT "Copying settings/${name}"
    VERBATIM)
  list(APPEND abjad_settings_outputs ${out})
endforeach()

add_custom_target(assets_settings DEPENDS ${abjad_settings_outputs})
add_dependencies(assets assets_settings)
