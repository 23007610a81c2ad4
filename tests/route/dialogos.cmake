# tests of the point, airway and coordinate dialogs and the route buttons
navirox_prueba(test_ruta
  ${CMAKE_CURRENT_LIST_DIR}/BuscaPuntosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InsercionAeroviaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdicionRutaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoRutaTest.cpp)
if(NAVIROX_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  navirox_prueba_qt(test_ruta_qt
    ${CMAKE_CURRENT_LIST_DIR}/DialogosRutaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlesRutaTest.cpp)
  # mouse and key events sent to the widgets
  target_link_libraries(test_ruta_qt PRIVATE Qt6::Test)
endif()
