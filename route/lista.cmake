# header checks and route list
if(NAVIROX_GUI)
  target_sources(navirox_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ModeloRutaQt.cpp)
endif()
