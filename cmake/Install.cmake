# --- The installed app -------------------------------------------------------------------
# `cmake --install` puts the programs in bin/ and their data in share/tarnvale/ (the
# committed assets and the ones generated at build time, searched in that order), with
# the desktop entry, the icons of the hicolor theme and the AppStream metainfo where a
# desktop looks for them. An installed program finds its data from its own place (the
# way from bin/ to share/tarnvale/ is compiled in), so an install runs from any prefix it
# is copied to; a program run from the build tree keeps using the source tree's assets
# and the build's generated ones. The Debian package (cpack -G DEB) is that install
# under /usr.
include(GNUInstallDirs)

set(TARNVALE_DESKTOP_ID org.tarnvale.Tarnvale)
set(TARNVALE_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarnvale)
file(RELATIVE_PATH TARNVALE_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tarnvale)
target_compile_definitions(tarnvale_engine PRIVATE TARNVALE_INSTALLED_DATA_DIR="${TARNVALE_INSTALLED_DATA_DIR}")

# The icon at the sizes of the desktop's theme, and the window's own picture among the
# generated resources (where the app loads it from, installed or not).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TARNVALE_ICON_SVG ${CMAKE_SOURCE_DIR}/desktop/icons/${TARNVALE_DESKTOP_ID}.svg)
set(TARNVALE_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
set(TARNVALE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(TARNVALE_WINDOW_ICON ${TARNVALE_GENERATED_ASSETS_DIR}/icons/window.png)
set(TARNVALE_WINDOW_ICON_SIZE 128)
set(icon_outputs ${TARNVALE_WINDOW_ICON})
add_custom_command(
  OUTPUT ${TARNVALE_WINDOW_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNVALE_GENERATED_ASSETS_DIR}/icons
  COMMAND ${RSVG_CONVERT} -w ${TARNVALE_WINDOW_ICON_SIZE} -h ${TARNVALE_WINDOW_ICON_SIZE} -o ${TARNVALE_WINDOW_ICON}
          ${TARNVALE_ICON_SVG}
  DEPENDS ${TARNVALE_ICON_SVG}
  COMMENT "Drawing the window's icon"
  VERBATIM)
foreach(size IN LISTS TARNVALE_ICON_SIZES)
  set(folder ${TARNVALE_ICON_THEME}/${size}x${size}/apps)
  add_custom_command(
    OUTPUT ${folder}/${TARNVALE_DESKTOP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/${TARNVALE_DESKTOP_ID}.png ${TARNVALE_ICON_SVG}
    DEPENDS ${TARNVALE_ICON_SVG}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND icon_outputs ${folder}/${TARNVALE_DESKTOP_ID}.png)
endforeach()
add_custom_target(tarnvale_icons ALL DEPENDS ${icon_outputs})
add_dependencies(tarnvale tarnvale_icons)

install(TARGETS tarnvale tarnvale-puzzle tarnvale-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The toy's own clips, where a developer dropped them into assets/Signal/, go too.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TARNVALE_INSTALL_DATA_DIR}/assets PATTERN .gitignore
        EXCLUDE)
install(DIRECTORY ${TARNVALE_GENERATED_ASSETS_DIR}/ DESTINATION ${TARNVALE_INSTALL_DATA_DIR}/generated-assets
        PATTERN *.stamp EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${TARNVALE_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${TARNVALE_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TARNVALE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${TARNVALE_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarnvale)

# The Debian package. The libraries the programs link (SDL2 and its image and font
# libraries, libpulse, fontconfig, Box2D, ...) become its dependencies through
# dpkg-shlibdeps; the fonts the texts are set in are found through fontconfig at run
# time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion app of a toy robot dragon, driven by sound")
# The long description, under the summary line; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarnvale drives a toy robot dragon with short sounds played through the
loudspeaker: live remote control, programs of up to six blocks, and twenty
coding puzzles that need no toy. It speaks nine languages, keeps progress on
the computer only and warns when headphones are in or the volume is low.")
set(CPACK_PACKAGE_CONTACT "Tarnvale developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
include(CPack)

# The tests that install the app and build the package run the build tree's own tools.
if(TARGET tarnvale_desktop_tests)
  target_compile_definitions(
    tarnvale_desktop_tests
    PRIVATE TARNVALE_BUILD_DIR="${CMAKE_BINARY_DIR}" TARNVALE_CMAKE="${CMAKE_COMMAND}"
            TARNVALE_CPACK="${CMAKE_CPACK_COMMAND}" TARNVALE_DESKTOP_ID="${TARNVALE_DESKTOP_ID}"
            TARNVALE_PACKAGE_FILE="${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}")
  add_dependencies(tarnvale_desktop_tests tarnvale_icons tarnvale-puzzle tarnvale-script)
endif()
# -----------------------------------------------------------------------------------------
