# Puts the pictures, sounds and fonts where the program looks for them: beside it in the build tree,
# and in the data directory when it is installed.

set(font_folders /usr/share/fonts /usr/local/share/fonts)
set(font_subfolders truetype/liberation truetype/liberation2 liberation liberation-sans TTF)
find_file(REGULAR_FONT LiberationSans-Regular.ttf
          PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
find_file(BOLD_FONT LiberationSans-Bold.ttf
          PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
# The fonts' licence asks to go with every copy of them. The packages of the first font folders
# above come first, so that the licence is that of the fonts found.
find_file(FONT_LICENSE NAMES copyright LICENSE OFL.txt COPYING
          PATHS /usr/share/doc /usr/share/licenses /usr/local/share/doc /usr/local/share/licenses
          PATH_SUFFIXES fonts-liberation fonts-liberation2 liberation-fonts-common
                        liberation-sans-fonts liberation-fonts ttf-liberation
          NO_DEFAULT_PATH DOC "The licence of the Liberation Sans fonts, installed beside them")
if(NOT EXISTS "${FONT_LICENSE}" OR IS_DIRECTORY "${FONT_LICENSE}")
  message(FATAL_ERROR "Cannot find the licence of the fonts ${REGULAR_FONT} and ${BOLD_FONT}, "
                      "which must be installed with them: set FONT_LICENSE to its file.")
endif()

file(GLOB resource_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/*")
list(APPEND resource_files "${REGULAR_FONT}" "${BOLD_FONT}")

set(built_resources "${PROJECT_BINARY_DIR}/resources")
list(TRANSFORM resource_files REPLACE ".*/" "${built_resources}/" OUTPUT_VARIABLE copies)
add_custom_command(
  OUTPUT ${copies}
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${built_resources}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${built_resources}"
  COMMAND "${CMAKE_COMMAND}" -E copy ${resource_files} "${built_resources}"
  DEPENDS ${resource_files}
  COMMENT "Copying the resources"
  VERBATIM)
add_custom_target(game_resources DEPENDS ${copies})

install(FILES ${copies} DESTINATION "${CMAKE_INSTALL_DATADIR}/three-anchors")
install(FILES "${FONT_LICENSE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/three-anchors"
        RENAME LiberationSans-LICENSE)
# Relative to the program, so that an installation can be moved.
file(RELATIVE_PATH INSTALLED_RESOURCES
     "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/three-anchors")
