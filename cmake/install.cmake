include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS zvofx EXPORT zvofx INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY src/zvofx TYPE INCLUDE FILES_MATCHING PATTERN *.h PATTERN *.inc)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zvofx)
install(EXPORT zvofx NAMESPACE zvofx:: FILE zvofx-targets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zvofx-config-version.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/zvofx-config.cmake ${PROJECT_BINARY_DIR}/zvofx-config-version.cmake DESTINATION ${package_dir})

# Paths relative to the .pc file stay right under `cmake --install --prefix` and when the tree is moved.
file(RELATIVE_PATH pc_includedir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zvofx.pc.in zvofx.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zvofx.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
