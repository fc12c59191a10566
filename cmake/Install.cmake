# SPDX-License-Identifier: GPL-3.0-or-later
# Korvath installed as a Linux game: the launcher as games/korvath, the game
# itself in libexec/korvath, the default data in share/korvath (the launcher
# finds both beside itself), the data checker, the desktop entry, the icon,
# the AppStream metainfo and the manual pages; and the Debian package of it
# all (cpack -G DEB in the build folder).

set(KORVATH_MAINTAINER "Korvath developers <korvath@example.org>"
  CACHE STRING "Maintainer of the Debian package (name <email>)")
# Where the project lives, for the AppStream metainfo; each one left empty
# leaves its entries out. The screenshots are docs/*.png, put on the web by
# the packager: KORVATH_SCREENSHOT_BASE_URL is the web folder that holds them.
set(KORVATH_HOMEPAGE_URL "" CACHE STRING "Home page of the game, for the metainfo (empty: none)")
set(KORVATH_BUGTRACKER_URL "" CACHE STRING "Issue tracker of the game, for the metainfo (empty: none)")
set(KORVATH_SCREENSHOT_BASE_URL "" CACHE STRING
  "Web folder holding the pictures of docs/ (hangar.png, ...), for the metainfo (empty: none)")
option(KORVATH_HARDENING "Build the installed programs with Debian's hardening flags" ON)

# The launcher reaches these through ../libexec/korvath and ../share/korvath.
set(KORVATH_LIBEXEC_DIR libexec/korvath)
set(KORVATH_DATA_DIR share/korvath)
set(KORVATH_FILE_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(KORVATH_FOLDER_MODE OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

# The players' commands: Debian keeps a game's in games/ (/usr/games is on
# every player's PATH there); a home install may want bin/ instead. The
# launcher finds the game and the data the same way from either.
set(KORVATH_BIN_DIR games CACHE STRING "Folder of the installed commands, under the prefix (games or bin)")

install(TARGETS korvath RUNTIME DESTINATION ${KORVATH_LIBEXEC_DIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/korvath-launcher
  DESTINATION ${KORVATH_BIN_DIR} RENAME korvath)
if(TARGET korvath-check)
  install(TARGETS korvath-check RUNTIME DESTINATION ${KORVATH_BIN_DIR})
endif()

# The installed programs built as Debian builds its packages: fortified C
# library calls, a stack protector, and relocations read-only with every
# symbol bound at start. Only where the optimizer runs (fortifying needs it)
# and not under the sanitizers, which bring checks of their own.
if(KORVATH_HARDENING AND NOT KORVATH_SANITIZE)
  set(optimized $<NOT:$<CONFIG:Debug>>)
  foreach(target korvath_rules korvath_core korvath korvath_check korvath-check)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE
        "$<${optimized}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>" -fstack-protector-strong)
    endif()
  endforeach()
  foreach(target korvath korvath-check)
    if(TARGET ${target})
      target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
  endforeach()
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

# The metainfo and the manual pages carry the project's version and the
# packager's addresses: configured into the build folder, then installed.
set(KORVATH_CONFIGURED ${CMAKE_BINARY_DIR}/packaging)
set(KORVATH_SCREENSHOTS
  "hangar.png|The hangar: a planet, a ship and a pilot, and whether the pilot may fly it"
  "mission-Faiz.png|A wave of the blade ships of Faiz"
  "mission-DistantSite2016_UK.png|A busy wave over DistantSite2016_UK"
  "mission-Genii.png|The last planet, Genii")
set(KORVATH_METAINFO_URLS "")
if(KORVATH_HOMEPAGE_URL)
  string(APPEND KORVATH_METAINFO_URLS "  <url type=\"homepage\">${KORVATH_HOMEPAGE_URL}</url>\n")
endif()
if(KORVATH_BUGTRACKER_URL)
  string(APPEND KORVATH_METAINFO_URLS "  <url type=\"bugtracker\">${KORVATH_BUGTRACKER_URL}</url>\n")
endif()
set(KORVATH_METAINFO_SCREENSHOTS "")
if(KORVATH_SCREENSHOT_BASE_URL)
  string(REGEX REPLACE "/+$" "" base "${KORVATH_SCREENSHOT_BASE_URL}")
  string(APPEND KORVATH_METAINFO_SCREENSHOTS "  <screenshots>\n")
  set(kind " type=\"default\"")
  foreach(entry ${KORVATH_SCREENSHOTS})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 picture)
    list(GET entry 1 caption)
    string(APPEND KORVATH_METAINFO_SCREENSHOTS
      "    <screenshot${kind}>\n"
      "      <caption>${caption}</caption>\n"
      "      <image type=\"source\" width=\"1280\" height=\"720\">${base}/${picture}</image>\n"
      "    </screenshot>\n")
    set(kind "")
  endforeach()
  string(APPEND KORVATH_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
# Each on the line of its placeholder.
string(REGEX REPLACE "\n$" "" KORVATH_METAINFO_URLS "${KORVATH_METAINFO_URLS}")
string(REGEX REPLACE "\n$" "" KORVATH_METAINFO_SCREENSHOTS "${KORVATH_METAINFO_SCREENSHOTS}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/korvath.metainfo.xml
  ${KORVATH_CONFIGURED}/korvath.metainfo.xml @ONLY NEWLINE_STYLE UNIX)
install(FILES ${KORVATH_CONFIGURED}/korvath.metainfo.xml
  DESTINATION share/metainfo PERMISSIONS ${KORVATH_FILE_MODE})

# The manual pages, compressed as Debian ships them when gzip is there.
find_program(KORVATH_GZIP gzip)
set(KORVATH_MAN_PAGES "")
foreach(page korvath.6 korvath-check.6)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${page} ${KORVATH_CONFIGURED}/${page}
    @ONLY NEWLINE_STYLE UNIX)
  if(KORVATH_GZIP)
    add_custom_command(OUTPUT ${KORVATH_CONFIGURED}/${page}.gz
      COMMAND ${KORVATH_GZIP} -9nc ${KORVATH_CONFIGURED}/${page} > ${KORVATH_CONFIGURED}/${page}.gz
      DEPENDS ${KORVATH_CONFIGURED}/${page}
      COMMENT "Compressing the manual page ${page}")
    list(APPEND KORVATH_MAN_PAGES ${KORVATH_CONFIGURED}/${page}.gz)
  else()
    list(APPEND KORVATH_MAN_PAGES ${KORVATH_CONFIGURED}/${page})
  endif()
endforeach()
# The French manual page, where man finds it for a French locale.
set(KORVATH_FR_MAN_PAGES "")
foreach(page korvath.6)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/fr/${page} ${KORVATH_CONFIGURED}/fr/${page}
    @ONLY NEWLINE_STYLE UNIX)
  if(KORVATH_GZIP)
    add_custom_command(OUTPUT ${KORVATH_CONFIGURED}/fr/${page}.gz
      COMMAND ${KORVATH_GZIP} -9nc ${KORVATH_CONFIGURED}/fr/${page} > ${KORVATH_CONFIGURED}/fr/${page}.gz
      DEPENDS ${KORVATH_CONFIGURED}/fr/${page}
      COMMENT "Compressing the French manual page ${page}")
    list(APPEND KORVATH_FR_MAN_PAGES ${KORVATH_CONFIGURED}/fr/${page}.gz)
  else()
    list(APPEND KORVATH_FR_MAN_PAGES ${KORVATH_CONFIGURED}/fr/${page})
  endif()
endforeach()
add_custom_target(korvath_man_pages ALL DEPENDS ${KORVATH_MAN_PAGES} ${KORVATH_FR_MAN_PAGES})
install(FILES ${KORVATH_MAN_PAGES}
  DESTINATION share/man/man6 PERMISSIONS ${KORVATH_FILE_MODE})
install(FILES ${KORVATH_FR_MAN_PAGES}
  DESTINATION share/man/fr/man6 PERMISSIONS ${KORVATH_FILE_MODE})

# The documents: the README with the pictures it shows, the modding guide,
# the changes of each version and the machine-readable copyright file (which
# points at the GPL text every Debian system has, rather than a copy).
set(KORVATH_DOC_DIR share/doc/korvath)
install(FILES ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${KORVATH_DOC_DIR} PERMISSIONS ${KORVATH_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
  DESTINATION ${KORVATH_DOC_DIR} PERMISSIONS ${KORVATH_FILE_MODE})
# Debian's changelog of a native package, made from CHANGELOG.md: an entry
# per version with its items, compressed. CHANGELOG.md gives days only; an
# entry is signed at noon, and an hour earlier than the entry above it when
# both fall on the same day, since Debian wants every entry later than the
# one before.
function(korvath_debian_changelog changes out)
  file(STRINGS ${changes} lines)
  # The days of the week, for the dates of the entries (Sakamoto's method).
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  set(text "")
  set(signature "")
  set(last_date "")
  set(hour 12)
  set(in_item FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)")
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      math(EXPR month "${CMAKE_MATCH_3}")
      math(EXPR day "${CMAKE_MATCH_4}")
      set(y ${year})
      if(month LESS 3)
        math(EXPR y "${y} - 1")
      endif()
      math(EXPR m "${month} - 1")
      list(GET offsets ${m} offset)
      math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
      list(GET days ${weekday} weekday)
      list(GET months ${m} month_name)
      if("${year}-${month}-${day}" STREQUAL "${last_date}")
        math(EXPR hour "${hour} - 1")
      else()
        set(hour 12)
      endif()
      set(last_date "${year}-${month}-${day}")
      if(day LESS 10)
        set(day "0${day}")
      endif()
      if(hour LESS 10)
        set(hour "0${hour}")
      endif()
      string(APPEND text "${signature}korvath (${version}) unstable; urgency=medium\n\n")
      set(signature
        "\n -- ${KORVATH_MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} ${hour}:00:00 +0000\n\n")
      set(in_item FALSE)
    elseif(signature AND line MATCHES "^- (.*)")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
      set(in_item TRUE)
    elseif(in_item AND line MATCHES "^  +(.*)")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    else()
      set(in_item FALSE)
    endif()
  endforeach()
  string(APPEND text "${signature}")
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
korvath_debian_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md ${KORVATH_CONFIGURED}/changelog)
if(KORVATH_GZIP)
  add_custom_command(OUTPUT ${KORVATH_CONFIGURED}/changelog.gz
    COMMAND ${KORVATH_GZIP} -9nc ${KORVATH_CONFIGURED}/changelog > ${KORVATH_CONFIGURED}/changelog.gz
    DEPENDS ${KORVATH_CONFIGURED}/changelog
    COMMENT "Compressing Debian's changelog")
  add_custom_target(korvath_changelog ALL DEPENDS ${KORVATH_CONFIGURED}/changelog.gz)
  install(FILES ${KORVATH_CONFIGURED}/changelog.gz
    DESTINATION ${KORVATH_DOC_DIR} PERMISSIONS ${KORVATH_FILE_MODE})
endif()
foreach(doc CHANGELOG.md docs/modding.md)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${doc})
    install(FILES ${CMAKE_SOURCE_DIR}/${doc}
      DESTINATION ${KORVATH_DOC_DIR} PERMISSIONS ${KORVATH_FILE_MODE})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/
  DESTINATION ${KORVATH_DOC_DIR}/docs
  FILE_PERMISSIONS ${KORVATH_FILE_MODE}
  DIRECTORY_PERMISSIONS ${KORVATH_FOLDER_MODE}
  FILES_MATCHING PATTERN "*.png"
  PATTERN "example-mod" EXCLUDE
  PATTERN "example-mods" EXCLUDE)
# The example mods: a data folder's copy, and a mod of the mods folder.
foreach(example example-mod example-mods)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/${example}
    DESTINATION ${KORVATH_DOC_DIR}
    OPTIONAL
    FILE_PERMISSIONS ${KORVATH_FILE_MODE}
    DIRECTORY_PERMISSIONS ${KORVATH_FOLDER_MODE})
endforeach()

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
