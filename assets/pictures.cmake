# The folder Beeld: pictures drawn by tools/art/gen_pictures.
if(NOT TARGET gen_pictures)
  return()
endif()

set(TALLIMORE_BEELD_DIR ${TALLIMORE_PROGRAM_DIR}/Beeld)
set(TALLIMORE_PICTURES
  citroen.gif appel.gif druiven.gif kersen.gif perzik.gif aardbei.gif
  peer.gif sinaasappel.gif hond.gif
  goed.gif goed2.gif goed3.gif fout.gif fout2.gif
  schoolbord.gif schoolbord2.gif rekenmachine.gif jongen3.gif)
# The metafiles need our WMF writer.
if(TARGET wmfwriter)
  list(APPEND TALLIMORE_PICTURES boom.wmf bananen.wmf boom2.wmf plantenbak.wmf
    meisje.wmf meisje2.wmf meisje3.wmf meisje4.wmf meisje5.wmf meisje6.wmf
    jongen.wmf jongen2.wmf jongen4.wmf jongen5.wmf)
endif()
list(TRANSFORM TALLIMORE_PICTURES PREPEND ${TALLIMORE_BEELD_DIR}/ OUTPUT_VARIABLE TALLIMORE_PICTURE_FILES)

add_custom_command(
  OUTPUT ${TALLIMORE_PICTURE_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:gen_pictures> ${TALLIMORE_BEELD_DIR}
  DEPENDS gen_pictures
  COMMENT "Drawing the pictures for Beeld"
  VERBATIM)
add_custom_target(pictures ALL DEPENDS ${TALLIMORE_PICTURE_FILES})

# A mock-up of the menu and a contact sheet, to look at the drawings:
# cmake --build <dir> --target pictures_preview
add_custom_target(pictures_preview
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:gen_pictures> ${TALLIMORE_BEELD_DIR}
          --preview ${CMAKE_BINARY_DIR}/pictures_preview.png --zoom ${CMAKE_BINARY_DIR}/pictures_zoom.png
  DEPENDS gen_pictures
  VERBATIM)
