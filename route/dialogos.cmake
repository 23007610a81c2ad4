# point, airway and coordinate dialogs, and the route buttons
if(NAVIROX_GUI)
  target_sources(navirox_qt PRIVATE ControlesRutaQt.cpp)
endif()
