# The folder Data: the help file, copied beside the program.
set(_help_source ${CMAKE_CURRENT_SOURCE_DIR}/Data/Tallimore.html)
set(_help_file ${TALLIMORE_PROGRAM_DIR}/Data/Tallimore.html)

add_custom_command(
  OUTPUT ${_help_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLIMORE_PROGRAM_DIR}/Data
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_help_source} ${_help_file}
  DEPENDS ${_help_source}
  COMMENT "Copying the help file into Data"
  VERBATIM)
add_custom_target(help_file ALL DEPENDS ${_help_file})
