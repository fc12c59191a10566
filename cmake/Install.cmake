# Korvath installed as a Linux game: the launcher as bin/korvath, the game
# itself in libexec/korvath, the default data in share/korvath (the launcher
# finds both beside itself), the data checker, the desktop entry, the icon,
# the AppStream metainfo and the manual pages; and the Debian package of it
# all (cpack -G DEB in the build folder).

set(KORVATH_MAINTAINER "Korvath developers <korvath@example.org>"
  CACHE STRING "Maintainer of the Debian package (name <email>)")

# The launcher reaches these through ../libexec/korvath and ../share/korvath.
set(KORVATH_LIBEXEC_DIR libexec/korvath)
set(KORVATH_DATA_DIR share/korvath)
set(KORVATH_FILE_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(KORVATH_FOLDER_MODE OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

install(TARGETS korvath RUNTIME DESTINATION ${KORVATH_LIBEXEC_DIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/korvath-launcher
  DESTINATION bin RENAME korvath)
if(TARGET korvath-check)
  install(TARGETS korvath-check RUNTIME DESTINATION bin)
endif()

# The shipped campaign and pilots, read as they are found at install time;
# the players' own saves live in their working directory.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/
  DESTINATION ${KORVATH_DATA_DIR}
  OPTIONAL
  FILE_PERMISSIONS ${KORVATH_FILE_MODE}
  DIRECTORY_PERMISSIONS ${KORVATH_FOLDER_MODE}
  PATTERN "*~" EXCLUDE
  PATTERN "*.swp" EXCLUDE
  PATTERN "*.tmp" EXCLUDE
  PATTERN "Sounds" EXCLUDE)

# The sounds and music, rendered from the recipes of data/Sounds at build
# time by tools/synth: the WAV files, not their recipes.
if(TARGET korvath_sounds)
  get_target_property(sounds korvath_sounds KORVATH_SOUNDS_DIR)
  install(DIRECTORY ${sounds}/
    DESTINATION ${KORVATH_DATA_DIR}/Sounds
    OPTIONAL
    FILE_PERMISSIONS ${KORVATH_FILE_MODE}
    DIRECTORY_PERMISSIONS ${KORVATH_FOLDER_MODE}
    FILES_MATCHING PATTERN "*.wav")
endif()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/korvath.desktop
  DESTINATION share/applications PERMISSIONS ${KORVATH_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/korvath.metainfo.xml
  DESTINATION share/metainfo PERMISSIONS ${KORVATH_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/korvath.6 ${CMAKE_SOURCE_DIR}/packaging/korvath-check.6
  DESTINATION share/man/man6 PERMISSIONS ${KORVATH_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION share/doc/korvath PERMISSIONS ${KORVATH_FILE_MODE})

# The icon painted by tools/ at build time.
if(TARGET korvath_icon)
  get_target_property(svg korvath_icon KORVATH_ICON_SVG)
  get_target_property(pngs korvath_icon KORVATH_ICON_PNGS)
  install(FILES ${svg}
    DESTINATION share/icons/hicolor/scalable/apps PERMISSIONS ${KORVATH_FILE_MODE})
  while(pngs)
    list(POP_FRONT pngs size png)
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps
      RENAME korvath.png PERMISSIONS ${KORVATH_FILE_MODE})
  endwhile()
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvath)
set(CPACK_PACKAGE_VENDOR "Korvath developers")
set(CPACK_PACKAGE_CONTACT "${KORVATH_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade space shooter drawn in coloured text")
set(CPACK_PACKAGE_DESCRIPTION
  "Korvath is a single-player arcade space shooter in which every ship and every
shot is drawn as coloured characters of text. Ships are grids of armoured
cells that shots wear down; cells cut off from a ship's heart break away as
debris. Winning a planet grants a weapon, the shield or more CPU capacity.
.
Levels, ships and pilots are plain text files; korvath-check checks them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVATH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps, where it is installed, names the packages of every library
# the programs link (SDL 1.2, SDL_gfx, the C and C++ runtimes) with the
# versions the build needs; without it, SDL 1.2, SDL_gfx and SDL_mixer by
# their Debian package names.
find_program(KORVATH_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KORVATH_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl1.2debian (>= 1.2.15), libsdl-gfx1.2-5 (>= 2.0.25), libsdl-mixer1.2 (>= 1.2.12)")
endif()
include(CPack)
