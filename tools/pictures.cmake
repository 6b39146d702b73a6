# Pictures are SVG sources of ours (assets/pictures, assets/ui); the build only copies them next to
# the app. tools/pictures/*.py regenerate the sources and are run by hand, not here.
file(GLOB abjad_picture_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/pictures/*.svg
  ${CMAKE_SOURCE_DIR}/assets/ui/*.svg)
abjad_copy_to_assets(assets_pictures ${abjad_picture_sources})
add_dependencies(assets assets_pictures)
