# Copies content files next to the app: each source goes to ${ABJAD_ASSET_DIR}/<its folder's
# name>/<its name>. Makes `target`, which the caller hangs on whatever needs the files.
function(abjad_copy_to_assets target)
  set(outputs "")
  foreach(src IN LISTS ARGN)
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(folder ${dir} NAME)
    get_filename_component(name ${src} NAME)
    set(out ${ABJAD_ASSET_DIR}/${folder}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ABJAD_ASSET_DIR}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
      DEPENDS ${src}
      COMMENT "Copying ${folder}/${name}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()
