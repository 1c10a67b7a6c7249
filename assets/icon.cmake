# The program's icon for the desktop's menu, drawn by tools/icon/gen_icon at
# the icon theme's usual sizes and installed under hicolor.
if(NOT TARGET gen_icon)
  return()
endif()

set(_icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
set(_icon_files)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND _icon_files ${_icon_dir}/${size}x${size}/apps/tallimore.png)
endforeach()

add_custom_command(
  OUTPUT ${_icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:gen_icon> ${_icon_dir}
  DEPENDS gen_icon
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(tallimore_icon ALL DEPENDS ${_icon_files})

include(GNUInstallDirs)
install(DIRECTORY ${_icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
