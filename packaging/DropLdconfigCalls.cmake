# Run by CPack after it has written the Debian package (CPACK_POST_BUILD_SCRIPTS).
#
# CPack's Debian generator gives a package maintainer scripts that call ldconfig as soon as it
# holds a shared object below /usr/lib. Ours is tav-cli's private PDF plugin in /usr/lib/tav,
# which the dynamic linker's cache never looks at: the package needs no maintainer script at
# all, so the two are taken out and the package is written again with dpkg-deb.

find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND "${DPKG_DEB}" --raw-extract "${package}" "${tree}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  execute_process(
    COMMAND "${DPKG_DEB}" --root-owner-group -Zxz --build "${tree}" "${package}"
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
