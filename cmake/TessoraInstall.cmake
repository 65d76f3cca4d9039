# What `cmake --install` puts under the prefix, and the Debian package made of the same files:
#   bin/tessora-cad                 the program
#   lib/tessora/                    the host library and the modules the program loads
#   share/tessora/图框/             the title blocks that --setup copies into an installation folder
#   share/man/man1/tessora-cad.1    the manual page
# The program finds lib/tessora and share/tessora beside its own folder, so any prefix works.

set(TESSORA_INSTALL_LIBDIR lib/tessora)

set_target_properties(tessora-cad PROPERTIES INSTALL_RPATH "$ORIGIN/../${TESSORA_INSTALL_LIBDIR}")
# The add-on finds its helper library and both find the host library in their own folder.
set_target_properties(KestArxBase tessoraInit PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS tessora-cad RUNTIME DESTINATION bin)
install(TARGETS tessora_host KestArxBase tessoraInit LIBRARY DESTINATION ${TESSORA_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/图框 DESTINATION share/tessora)
install(FILES ${PROJECT_SOURCE_DIR}/docs/tessora-cad.1 DESTINATION share/man/man1)

set(CPACK_PACKAGE_NAME tessora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tessora developers <tessora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "CAD host for Linux with a site-plan drafting add-on")
set(CPACK_PACKAGE_DESCRIPTION "tessora-cad opens DXF drawings, runs commands on them from scripts or a terminal and saves DXF R2000. Its add-on draws site plans to Chinese drafting conventions: drawing settings, sheet frames with title blocks, site coordinate systems, coordinate grids and layer tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The host library is the package's own: dpkg-shlibdeps finds it here instead of in another package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Dialogs, drawings and pictures show Chinese texts; without a CJK font they show boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-zenhei | fonts-arphic-uming")
set(CPACK_GENERATOR DEB)
include(CPack)
