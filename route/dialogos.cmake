# point, airway and coordinate dialogs, and the route buttons
target_sources(navirox_core PRIVATE
  BuscaPuntos.cpp
  InsercionAerovia.cpp
  EdicionRuta.cpp
  PuntoCoordenadas.cpp
  TextoRuta.cpp
)
if(NAVIROX_GUI)
  target_sources(navirox_qt PRIVATE
    ControlesRutaQt.cpp
    EstiloDialogosQt.cpp
    TfBuscaVFR.cpp
    TfBuscaIFR.cpp
    TfBuscaATS.cpp
    TfNuevoCOR.cpp
  )
endif()

# Timing of the searches on a full database: cmake -DNAVIROX_BENCH=ON, then
# bench_busquedas DATA_FOLDER (see bench/busquedas.cpp).
option(NAVIROX_BENCH "Build the timing programs" OFF)
if(NAVIROX_BENCH)
  add_executable(bench_busquedas ${PROJECT_SOURCE_DIR}/bench/busquedas.cpp)
  target_link_libraries(bench_busquedas PRIVATE navirox_core)
endif()
