# The music menu's tunes, composed into the program's Geluid folder.
if(NOT TARGET gen_tunes)
  return()
endif()

set(TALLIMORE_TUNES
  wilucome.mid ballet.mid highreel.mid furelise2.mid
  duits.mid singingrain.mid pipeswed.mid)
set(_tunes_dir ${TALLIMORE_PROGRAM_DIR}/Geluid)
list(TRANSFORM TALLIMORE_TUNES PREPEND ${_tunes_dir}/ OUTPUT_VARIABLE _tune_files)

add_custom_command(
  OUTPUT ${_tune_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_tunes_dir}
  COMMAND gen_tunes ${_tunes_dir}
  DEPENDS gen_tunes
  COMMENT "Composing the tunes into ${_tunes_dir}"
  VERBATIM)
add_custom_target(tallimore_tunes ALL DEPENDS ${_tune_files})
