# Voice lines (espeak-ng + sox), sound effects and music (our own synthesiser), all written into
# ${ABJAD_ASSET_DIR}/voice, /sfx and /music at build time, all compressed as Ogg Vorbis by sox.

set(_audio_dir ${CMAKE_CURRENT_LIST_DIR}/audio)
set(_lines ${CMAKE_CURRENT_LIST_DIR}/../assets/voice/lines.tsv)
cmake_path(NORMAL_PATH _lines)

find_program(ABJAD_ESPEAK espeak-ng)
find_program(ABJAD_SOX sox)
find_program(ABJAD_SOXI soxi)
find_package(Python3 COMPONENTS Interpreter)

if(NOT ABJAD_ESPEAK OR NOT ABJAD_SOX OR NOT ABJAD_SOXI OR NOT Python3_Interpreter_FOUND)
  # Configure still works (someone may only want the engine), but building the app's sounds fails.
  message(WARNING "espeak-ng, sox or python3 is missing: the sounds cannot be made. Run tools/deps.sh.")
  add_custom_target(assets_audio
    COMMAND ${CMAKE_COMMAND} -E echo "ERROR: espeak-ng, sox and python3 are needed to make the sounds; run tools/deps.sh"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  add_dependencies(assets assets_audio)
  return()
endif()

# The voice files are named after the ids in lines.tsv; a new line re-runs the configure.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_lines})
file(STRINGS ${_lines} _rows ENCODING UTF-8)
set(_voice_out ${ABJAD_ASSET_DIR}/voice/lines.tsv)
foreach(_row IN LISTS _rows)
  if(_row MATCHES "^([A-Za-z0-9_]+)\t")
    list(APPEND _voice_out ${ABJAD_ASSET_DIR}/voice/${CMAKE_MATCH_1}.ogg)
  endif()
endforeach()

cmake_host_system_information(RESULT _jobs QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_command(
  OUTPUT ${_voice_out}
  COMMAND bash ${_audio_dir}/voice.sh ${_lines} ${ABJAD_ASSET_DIR}/voice ${_jobs}
  COMMAND ${CMAKE_COMMAND} -E copy ${_lines} ${ABJAD_ASSET_DIR}/voice/lines.tsv
  DEPENDS ${_lines} ${_audio_dir}/voice.sh ${_audio_dir}/level.py
  COMMENT "Speaking the voice lines"
  VERBATIM)

set(_effects button salah terpasang bintang komplit korek
             letter_done stroke_done stroke_left try_again locked bubble star)
set(_sfx_wav_dir ${CMAKE_CURRENT_BINARY_DIR}/sfx_wav)
set(_sfx_out "")
set(_sfx_encode "")
set(_sfx_stale "")
foreach(_name IN LISTS _effects)
  list(APPEND _sfx_out ${ABJAD_ASSET_DIR}/sfx/${_name}.ogg)
  list(APPEND _sfx_stale ${ABJAD_ASSET_DIR}/sfx/${_name}.wav)
  list(APPEND _sfx_encode COMMAND ${ABJAD_SOX} -R ${_sfx_wav_dir}/${_name}.wav -C 3 ${ABJAD_ASSET_DIR}/sfx/${_name}.ogg)
endforeach()
add_custom_command(
  OUTPUT ${_sfx_out}
  COMMAND ${Python3_EXECUTABLE} ${_audio_dir}/synth.py sfx ${_sfx_wav_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ABJAD_ASSET_DIR}/sfx
  ${_sfx_encode}
  # An older build's uncompressed effects must not be installed beside the new ones.
  COMMAND ${CMAKE_COMMAND} -E rm -f ${_sfx_stale}
  DEPENDS ${_audio_dir}/synth.py
  COMMENT "Synthesising the sound effects"
  VERBATIM)

# One command per piece so that they render side by side.
set(_music_out "")
set(_pieces menu game)  # music index 0, 1
foreach(_name IN LISTS _pieces)
  list(FIND _pieces ${_name} _index)
  set(_out ${ABJAD_ASSET_DIR}/music/${_name}.ogg)
  set(_wav ${CMAKE_CURRENT_BINARY_DIR}/music_${_name}.wav)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ABJAD_ASSET_DIR}/music
    COMMAND ${Python3_EXECUTABLE} ${_audio_dir}/synth.py music ${_index} ${_wav}
    COMMAND ${ABJAD_SOX} -R ${_wav} -C 3 ${_out}
    # An older build's uncompressed piece must not be installed beside the new one.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ABJAD_ASSET_DIR}/music/${_name}.wav
    DEPENDS ${_audio_dir}/synth.py
    COMMENT "Composing the ${_name} music"
    VERBATIM)
  list(APPEND _music_out ${_out})
endforeach()

add_custom_target(assets_audio DEPENDS ${_voice_out} ${_sfx_out} ${_music_out})
add_dependencies(assets assets_audio)
