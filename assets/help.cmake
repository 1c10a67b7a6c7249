# The folder Data: the help file, one page with the program's pictures inside,
# made by tools/help/gen_help from the page in Data.
set(_help_source ${CMAKE_CURRENT_SOURCE_DIR}/Data/Tallimore.html)
set(_help_file ${TALLIMORE_PROGRAM_DIR}/Data/Tallimore.html)

add_custom_command(
  OUTPUT ${_help_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLIMORE_PROGRAM_DIR}/Data
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:gen_help> ${_help_source} ${TALLIMORE_PROGRAM_DIR} ${_help_file}
  DEPENDS ${_help_source} gen_help ${TALLIMORE_PICTURE_FILES}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Making the help page with its pictures"
  VERBATIM)
add_custom_target(help_file ALL DEPENDS ${_help_file})
foreach(part pictures kater)
  if(TARGET ${part})
    add_dependencies(help_file ${part})
  endif()
endforeach()
