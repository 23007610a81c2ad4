# The aircraft dialogs and their buttons, on the offscreen platform.
if(NAVIROX_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  navirox_prueba_qt(test_aeronaves_qt ${CMAKE_CURRENT_SOURCE_DIR}/DialogosAeronaveTest.cpp)
  target_link_libraries(test_aeronaves_qt PRIVATE Qt6::Test)
endif()
