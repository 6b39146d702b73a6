# Pictures are hand-authored SVG sources (assets/pictures, assets/ui); the
# build only copies them next to the app. tools/pictures/*.py regenerate the
# sources and are run by hand, not here.
file(GLOB abjad_picture_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/pictures/*.svg
  ${CMAKE_SOURCE_DIR}/assets/ui/*.svg)

set(abjad_picture_outputs "")
foreach(src IN LISTS abjad_picture_sources)
  get_filename_component(folder ${src} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  get_filename_component(name ${src} NAME)
  set(out ${ABJAD_ASSET_DIR}/${folder}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ABJAD_ASSET_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
    DEPENDS ${src}
    COMMENT "Copying picture ${folder}/${name}"
    VERBATIM)
  list(APPEND abjad_picture_outputs ${out})
endforeach()

add_custom_target(assets_pictures DEPENDS ${abjad_picture_outputs})
add_dependencies(assets assets_pictures)
