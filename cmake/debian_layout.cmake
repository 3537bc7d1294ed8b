# Run by CPack on the staged files before the Debian package is built:
# gives them Debian's documentation layout, which `cmake --install` does
# not need. The copyright file is written from LICENSE in the machine-
# readable copyright format; the manual page and the changelog are
# compressed with gzip -9n, as Debian policy asks.
set(share "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share")
set(doc "${share}/doc/${CPACK_PACKAGE_NAME}")

file(READ "${doc}/LICENSE" licence)
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" licence "${licence}")  # the terms only
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE "${doc}/copyright"
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: VOLTARIX\n"
  "Upstream-Contact: ${CPACK_PACKAGE_CONTACT}\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 The VOLTARIX authors\n"
  "License: Expat\n"
  "Comment: The MIT licence.\n"
  "\n"
  "License: Expat\n"
  " ${licence}\n")
file(REMOVE "${doc}/LICENSE")  # its text is the copyright file now

file(COPY "${CPACK_VLX_DEBIAN_FILES}/changelog" DESTINATION "${doc}")
foreach(file "${doc}/changelog" "${share}/man/man1/voltarix.1")
  execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
