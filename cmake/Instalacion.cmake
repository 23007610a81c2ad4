# cmake --install and the packages: the programs in bin/, the sample database,
# the world under the map (mundo.bin) and their licences in share/navirox/, and on Linux the menu entry, the
# AppStream data and the icon. cpack makes a .deb on Linux and an NSIS
# installer on Windows.
include(GNUInstallDirs)

set(NAVIROX_ID es.celestrovia.Navirox)
set(CPACK_PACKAGE_CONTACT "Celestrovia <navirox@celestrovia.es>")

# The installed program finds the sample database from its own folder, so
# the install can be moved to any prefix.
file(RELATIVE_PATH _datos_desde_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/navirox)
target_compile_definitions(navirox_core PRIVATE NAVIROX_DATOS_DESDE_BIN="${_datos_desde_bin}")

install(TARGETS navirox-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET navirox-dibujo)
  # The drawing module (the map and briefing commands): beside the program on Windows, in the library
  # folder elsewhere, where navirox-cli looks for it.
  if(WIN32)
    install(TARGETS navirox-dibujo LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    install(TARGETS navirox-dibujo LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/navirox)
  endif()
endif()
if(NAVIROX_GUI)
  install(TARGETS navirox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
list(TRANSFORM NAVIROX_DATOS PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE _datos)
install(FILES ${_datos} DESTINATION ${CMAKE_INSTALL_DATADIR}/navirox)

if(UNIX AND NOT APPLE)
  set(_dist ${PROJECT_SOURCE_DIR}/dist)
  install(FILES ${_dist}/${NAVIROX_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_dist}/${NAVIROX_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The PNGs are made from the SVG with
  #   rsvg-convert -w N -h N dist/es.celestrovia.Navirox.svg -o dist/es.celestrovia.Navirox-N.png
  # and kept in the tree, so that building needs no SVG renderer.
  install(FILES ${_dist}/${NAVIROX_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(_lado 48 256)
    install(FILES ${_dist}/${NAVIROX_ID}-${_lado}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_lado}x${_lado}/apps
            RENAME ${NAVIROX_ID}.png)
  endforeach()
  # The manual pages, made by the build from navirox-cli's own help.
  if(NAVIROX_MANUALES)
    install(FILES ${NAVIROX_MANUALES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  # The package's documentation, where Debian keeps it: the README, the
  # licences of the program and of the data (Debian's machine-readable
  # copyright file) and the changelog of this native package, dated by SOURCE_DATE_EPOCH
  # when that is set, so that the same sources give the same package.
  set(_doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/navirox)
  string(TIMESTAMP NAVIROX_FECHA_PAQUETE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${_dist}/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
  find_program(NAVIROX_GZIP gzip REQUIRED)
  execute_process(COMMAND ${NAVIROX_GZIP} -9nf ${PROJECT_BINARY_DIR}/doc/changelog
                  COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${_dist}/copyright
                ${PROJECT_BINARY_DIR}/doc/changelog.gz
          DESTINATION ${_doc})
endif()

# Windows with Qt: windeployqt copies the Qt libraries and plugins beside
# navirox.exe in the install (and so in the installer).
if(WIN32 AND NAVIROX_GUI)
  get_target_property(_qmake Qt6::qmake IMPORTED_LOCATION)
  get_filename_component(_qt_bin "${_qmake}" DIRECTORY)
  find_program(NAVIROX_WINDEPLOYQT windeployqt HINTS "${_qt_bin}")
  if(NAVIROX_WINDEPLOYQT)
    install(CODE "execute_process(COMMAND \"${NAVIROX_WINDEPLOYQT}\" --translations es
                  --compiler-runtime \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/navirox.exe\"
                  COMMAND_ERROR_IS_FATAL ANY)")
  endif()
endif()

set(CPACK_PACKAGE_NAME navirox)
set(CPACK_PACKAGE_VENDOR Celestrovia)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Planificador de vuelos VFR e IFR para el simulador")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/dist/descripcion.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Navirox)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME navirox)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NAVIROX_GUI)
  # Qt's libraries alone cannot open a window: the platform plugins are apart.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
# Qt's own texts (buttons, file dialogs) in Spanish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(WIN32)
  set(CPACK_GENERATOR NSIS)
  set(CPACK_NSIS_PACKAGE_NAME Navirox)
  set(CPACK_NSIS_DISPLAY_NAME Navirox)
  set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\navirox.exe")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # A Start menu entry for the window program; the aircraft file and an
  # imported database live in %APPDATA%\Celestrovia\Navirox, which neither
  # an upgrade nor the uninstaller touches.
  set(CPACK_PACKAGE_EXECUTABLES navirox Navirox)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
