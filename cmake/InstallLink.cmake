# tav_install_link(LINK TARGET [COMPONENT component]): `cmake --install` makes LINK a symbolic
# link to TARGET, both paths relative to the installation prefix. The link is relative, so the
# installed tree works wherever it is unpacked or moved.
function(tav_install_link link target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "COMPONENT" "")
  if(NOT arg_COMPONENT)
    set(arg_COMPONENT ${CMAKE_INSTALL_DEFAULT_COMPONENT_NAME})
  endif()
  cmake_path(GET link PARENT_PATH link_dir)
  file(RELATIVE_PATH relative_target "/${link_dir}" "/${target}")
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
    message(STATUS \"Installing: \${link} -> ${relative_target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link_dir}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"${relative_target}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${link}\")
  " COMPONENT ${arg_COMPONENT})
endfunction()
