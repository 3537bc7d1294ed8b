# Installation (cmake --install, make install) and the Debian package
# (make deb, through CPack's DEB generator).
include(GNUInstallDirs)
install(TARGETS voltarix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/voltarix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Installing and packaging need only the program: they must not wait for
# the tests and benchmarks to build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltarix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The VOLTARIX authors <voltarix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator and reference for electronics and electrical work")
set(CPACK_PACKAGE_DESCRIPTION
    "A keyboard-driven program on an 80 x 25 colour text screen: calculators\n"
    "(555 timer, attenuator pads, zener regulators, meter shunts and multipliers,\n"
    "decibels, Ohm's law, resonance, coils, power, motor speed, conductor size),\n"
    "reference tables (resistor colour codes, wire sizes, conduit fill, motor\n"
    "currents) and wiring diagrams of motors and transformer banks, shown as\n"
    "pixels or as braille text in the terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # voltarix_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # Depends from the binary, by dpkg-shlibdeps
# Debian's own layout of the documentation: the copyright file, a
# compressed manual page and changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake)
set(CPACK_VLX_DEBIAN_FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian)
include(CPack)

# The manual page formats cleanly; the package builds, unpacks and runs
# (for the plain build: the package never ships an instrumented one).
add_test(NAME package.man_page COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/man_page_test.sh
         ${CMAKE_CURRENT_SOURCE_DIR}/docs/voltarix.1)
set_tests_properties(package.man_page PROPERTIES SKIP_RETURN_CODE 77)
if(NOT VLX_SANITIZE AND NOT VLX_FUZZ)
  add_test(NAME package.deb COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/deb_test.sh
           ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR})
  set_tests_properties(package.deb PROPERTIES TIMEOUT 120)
endif()
