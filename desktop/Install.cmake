# Installing the desktop game: `cmake --install build --prefix P` puts, under the usual FHS and XDG
# places of P,
#   bin/quarvelin-zantor                                  the program
#   share/quarvelin-zantor/resources/                     its resources (found from the program's folder)
#   share/applications/QZ_APP_ID.desktop                  the desktop entry
#   share/metainfo/QZ_APP_ID.metainfo.xml                 what software centres show
#   share/icons/hicolor/NxN/apps/QZ_APP_ID.png            the icon, 16 to 512 pixels
# The game keeps its data in $XDG_DATA_HOME/quarvelin-zantor, as from the checkout. The install
# writes the list of what it put where to build/install_manifest.txt (README: uninstalling).
include_guard(GLOBAL)
include(GNUInstallDirs)

install(TARGETS quarvelin-zantor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The resource tree as the build staged it (fonts and their licences included); README.md is the
# developers' note on it.
install(DIRECTORY "${QZ_RESOURCE_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/quarvelin-zantor/resources"
        PATTERN "README.md" EXCLUDE)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/install/${QZ_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The metainfo's release is the version of project() (CMakeLists.txt), of the day below: a new
# version gets its day here.
set(QZ_RELEASE_DATE "2026-12-31")
configure_file("${CMAKE_CURRENT_LIST_DIR}/install/${QZ_APP_ID}.metainfo.xml.in" "${CMAKE_CURRENT_BINARY_DIR}/${QZ_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QZ_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# Each size the art generator draws (tools/art/GameIcon.h), as the icon theme names it.
file(GLOB QZ_ICON_FILES CONFIGURE_DEPENDS "${QZ_RESOURCE_DIR}/icons/icon-*.png")
foreach(icon IN LISTS QZ_ICON_FILES)
  string(REGEX REPLACE ".*/icon-([0-9]+)\\.png$" "\\1" size "${icon}")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${QZ_APP_ID}.png")
endforeach()
