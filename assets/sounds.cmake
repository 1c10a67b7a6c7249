# The calculators' sound effects, synthesised into the program's Geluid folder.
if(NOT TARGET gen_sounds)
  return()
endif()

set(_sounds_dir ${TALLIMORE_PROGRAM_DIR}/Geluid)
set(_sound_files ${_sounds_dir}/whoosh.wav ${_sounds_dir}/cashregister.wav)

add_custom_command(
  OUTPUT ${_sound_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_sounds_dir}
  COMMAND gen_sounds ${_sounds_dir}
  DEPENDS gen_sounds
  COMMENT "Synthesising the sound effects into ${_sounds_dir}"
  VERBATIM)
add_custom_target(tallimore_sounds ALL DEPENDS ${_sound_files})
