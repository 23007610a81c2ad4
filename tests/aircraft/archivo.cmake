# The aircraft file and table; the aircraft list on the offscreen platform.
navirox_prueba(test_aeronaves ${CMAKE_CURRENT_SOURCE_DIR}/AeronavesTest.cpp)
if(NAVIROX_GUI)
  navirox_prueba_qt(test_lista_aeronaves_qt ${CMAKE_CURRENT_SOURCE_DIR}/ListaAeronavesQtTest.cpp)
endif()
