# tests of the route list's model
if(NAVIROX_GUI)
  navirox_prueba_qt(test_ruta_lista ${CMAKE_CURRENT_LIST_DIR}/ModeloRutaTest.cpp)
endif()
