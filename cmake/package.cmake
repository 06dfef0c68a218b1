# What is installed, and the Debian package of it.

install(TARGETS vorn DESTINATION bin)
install(DIRECTORY ${VORN_BAKED_DIR} DESTINATION share)
install(FILES packaging/vorn.desktop DESTINATION share/applications)
install(FILES content/sprites/title/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vorn.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Vorn team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twin-stick 3D action shooter")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fight through five sectors of skeletons, zombies and siege engines.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened at run time, and so is not among the linked libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-league-spartan, fonts-nanum, libegl1, libgl1-mesa-dri")
include(CPack)
