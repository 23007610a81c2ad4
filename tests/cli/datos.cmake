# navirox-cli datos on a small database and on a missing folder. Included by
# CMakeLists.txt it adds the tests; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME cli_datos_basico
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DDIR=${PROJECT_SOURCE_DIR}/tests/core/fixtures/basico -DCODIGO=0
                   "-DSALIDA=Aeropuertos: 3\nRadioayudas: 5\nPoblaciones: 2\nAerovias: 2\nAeronaves: 2\nAirac: 1310 · SEP 2013\n"
                   -DERRORES= -P ${CMAKE_CURRENT_LIST_FILE})
  # A fixed message keeps its first line; the second names the file and what to do.
  set(_no_existe ${CMAKE_CURRENT_BINARY_DIR}/no-existe)
  add_test(NAME cli_datos_sin_carpeta
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DDIR=${_no_existe} -DCODIGO=1 -DSALIDA=
                   "-DERRORES=File not found\nNo se encuentra el archivo ${_no_existe}/airports.txt: compruebe que existe y que su nombre y su carpeta están bien escritos.\n"
                   -P ${CMAKE_CURRENT_LIST_FILE})
  # A data folder without its aircraft file says where one comes from.
  set(_sin_aeronaves ${CMAKE_CURRENT_BINARY_DIR}/sin-aeronaves)
  add_test(NAME cli_datos_sin_aeronaves
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DDIR=${_sin_aeronaves} -DCODIGO=1 -DSALIDA=
                   -DCOPIA=${PROJECT_SOURCE_DIR}/tests/core/fixtures/basico
                   "-DERRORES=File not found\nLa carpeta ${_sin_aeronaves} no tiene aeronaves.pln, el archivo de las aeronaves: copie en ella el de ejemplo que trae Navirox (en share/navirox de la instalación o en data/ de las fuentes) o el de otra carpeta de datos.\n"
                   -P ${CMAKE_CURRENT_LIST_FILE})
  # A change folder that is a link to another folder (no import of ours
  # leaves one) is refused and neither it nor what it leads to is touched.
  if(NOT WIN32)
    set(_enlazada ${CMAKE_CURRENT_BINARY_DIR}/cambio-enlazado)
    add_test(NAME cli_datos_cambio_enlazado
             COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                     -DDIR=${_enlazada}/datos -DCODIGO=1 -DSALIDA= -DENLACE=${_enlazada}/afuera
                     -DCOPIA=${PROJECT_SOURCE_DIR}/tests/core/fixtures/basico -DCON_AERONAVES=1
                     "-DERRORES=No se toca la importación que quedó a medias en ${_enlazada}/datos: ${_enlazada}/datos/.navirox-cambio~ es un enlace, no una carpeta. Si no la dejó Navirox, compruebe los archivos de la base de datos, borre a mano la carpeta ${_enlazada}/datos/.navirox-cambio~ y vuelva a importar.\n"
                     -P ${CMAKE_CURRENT_LIST_FILE})
  endif()
  return()
endif()

# COPIA: DIR is made as a copy of that folder without its aeronaves.pln
# (with it when CON_AERONAVES).
if(COPIA)
  file(REMOVE_RECURSE ${DIR})
  if(CON_AERONAVES)
    file(COPY ${COPIA}/ DESTINATION ${DIR})
  else()
    file(COPY ${COPIA}/ DESTINATION ${DIR} PATTERN aeronaves.pln EXCLUDE)
  endif()
endif()
# ENLACE: a folder with one file, linked as DIR's change folder; checked
# whole after the run.
if(ENLACE)
  file(REMOVE_RECURSE ${ENLACE})
  file(WRITE ${ENLACE}/importante.txt "de otro")
  file(CREATE_LINK ${ENLACE} ${DIR}/.navirox-cambio~ SYMBOLIC)
endif()

execute_process(COMMAND ${EMULADOR} ${EXE} datos --datos ${DIR}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(EMULADOR)
  # The Windows console's line end.
  string(REPLACE "\r\n" "\n" salida "${salida}")
  string(REPLACE "\r\n" "\n" errores "${errores}")
  string(REPLACE "\\" "/" errores "${errores}")  # the separator the program adds
endif()
string(REPLACE "\\n" "\n" SALIDA "${SALIDA}")
string(REPLACE "\\n" "\n" ERRORES "${ERRORES}")
if(ENLACE)
  file(GLOB _queda RELATIVE ${ENLACE} ${ENLACE}/*)
  file(READ ${ENLACE}/importante.txt _texto)
  if(NOT _queda STREQUAL "importante.txt" OR NOT _texto STREQUAL "de otro"
     OR NOT IS_SYMLINK ${DIR}/.navirox-cambio~)
    message(FATAL_ERROR "la carpeta enlazada ha cambiado: ${_queda}")
  endif()
endif()
if(NOT codigo STREQUAL CODIGO OR NOT salida STREQUAL SALIDA OR NOT errores STREQUAL ERRORES)
  message(FATAL_ERROR "codigo ${codigo} (esperado ${CODIGO})\n"
                      "salida:\n${salida}\nesperada:\n${SALIDA}\n"
                      "errores:\n${errores}\nesperados:\n${ERRORES}")
endif()
