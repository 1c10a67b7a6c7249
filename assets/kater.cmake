# The folder Beeld2: the animated cat drawn by tools/art/gen_kater.
if(NOT TARGET gen_kater)
  return()
endif()

set(TALLIMORE_KATER ${TALLIMORE_PROGRAM_DIR}/Beeld2/kater.gif)
add_custom_command(
  OUTPUT ${TALLIMORE_KATER}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:gen_kater> ${TALLIMORE_PROGRAM_DIR}/Beeld2
  DEPENDS gen_kater
  COMMENT "Drawing the cat for Beeld2"
  VERBATIM)
add_custom_target(kater ALL DEPENDS ${TALLIMORE_KATER})
