# The programs look for their data beside themselves: the assets folder, and the icons that the sources name.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

find_program(NODE NAMES node nodejs REQUIRED)
file(GLOB_RECURSE icon_users CONFIGURE_DEPENDS src/*.cpp src/*.h)
add_custom_command(
  OUTPUT icons.txt
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/extract_icons.js ${PROJECT_SOURCE_DIR}/src icons.txt
  DEPENDS tools/extract_icons.js package-lock.json ${icon_users}
  COMMENT "Extracting the icons in use")
add_custom_target(assets ALL DEPENDS icons.txt)

install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/tormalune)
install(FILES ${PROJECT_BINARY_DIR}/icons.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/tormalune)
