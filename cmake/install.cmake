# Installation (cmake --install, make install, and the Debian package in
# debian/, which installs through it): the program, its manual page, the
# README with its pictures and the licence (the package keeps its copyright
# file instead).
include(GNUInstallDirs)
install(TARGETS voltarix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' notes in .comment say nothing a user needs.
# (\${CMAKE_INSTALL_PREFIX} is the prefix given to cmake --install.)
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/voltarix\"
                COMMAND_ERROR_IS_FATAL ANY)")
install(FILES docs/voltarix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB VLX_README_PICTURES CONFIGURE_DEPENDS docs/*.png)
install(FILES ${VLX_README_PICTURES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# Shell completion, where each shell looks: bash-completion's folder, zsh's
# (vendor-completions is the one Debian's zsh reads under /usr, site-functions
# elsewhere) and fish's.
install(FILES completions/voltarix.bash RENAME voltarix
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL /usr)  # the prefix as given to cmake --install
    set(zsh_folder vendor-completions)
  else()
    set(zsh_folder site-functions)
  endif()
  file(INSTALL \"${CMAKE_CURRENT_SOURCE_DIR}/completions/_voltarix\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${zsh_folder}\")")
install(FILES completions/voltarix.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

# Installing needs only the program: it must not wait for the tests and
# benchmarks to build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(BUILD_TESTING)
  # The manual page formats cleanly; the source package builds, passes
  # lintian, and its installed program passes its own tests (for the plain
  # build: the package never ships an instrumented one).
  add_test(NAME package.completion COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/completions/completion_test.sh
           $<TARGET_FILE:voltarix> ${CMAKE_CURRENT_SOURCE_DIR}/completions)
  add_test(NAME package.man_page COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/man_page_test.sh
           ${CMAKE_CURRENT_SOURCE_DIR}/docs/voltarix.1)
  if(NOT VLX_SANITIZE AND NOT VLX_FUZZ)
    add_test(NAME package.deb COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/deb_test.sh
             ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    set_tests_properties(package.deb PROPERTIES TIMEOUT 900)
  endif()
endif()
