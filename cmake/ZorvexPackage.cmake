# The Debian package: `cmake --build <build> --target package` (cpack in the
# build tree) makes zorvex_<version>_<architecture>.deb there from what
# `cmake --install` installs, laid out as Debian keeps it by
# packaging/debian/stage.cmake. Its dependencies are read from the programs'
# shared libraries by dpkg-shlibdeps. scripts/package.sh builds it from a
# Release build with Debian's build flags.
set(ZORVEX_PACKAGE_MAINTAINER "The Zorvex developers <developers@zorvex.org>" CACHE STRING
    "Maintainer field of the Debian package: a name and an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zorvex developers")
set(CPACK_PACKAGE_CONTACT "${ZORVEX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see a whole collection of chess games at a glance")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian/stage.cmake)
# What the staging script needs to know of this build.
set(CPACK_ZORVEX_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_ZORVEX_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_ZORVEX_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_ZORVEX_PRIVATE_DIR ${ZORVEX_PRIVATE_DIR})
set(CPACK_ZORVEX_STRIP ${CMAKE_STRIP})
include(CPack)
