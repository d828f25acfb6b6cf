# The Debian package of the installed game (app/desktop's install rules):
# `cmake --build --preset release --target package` writes orchard_<version>_amd64.deb into
# the build tree. Its dependencies are read off the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orchard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Orchard developers <orchard@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fruit match-three puzzle game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "On a board of nine by nine the player swaps neighbouring fruits; lines of\n"
    "three or more of one colour are removed, longer lines and L or T shapes leave\n"
    "special fruits. Levels carry obstacles, a target and a limit, and open one\n"
    "after another by stars on a scrolling world map.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linker sees: SDL opens EGL at run time, EGL needs Mesa's drivers to draw, and the
# game's font is a link to Debian's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orchard.example.org/")
# Only what the install rules name; the build tree's own files stay out.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
