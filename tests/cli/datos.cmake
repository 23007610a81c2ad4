# navirox-cli datos on a small database and on a missing folder. Included by
# CMakeLists.txt it adds the tests; run with -P it is the check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME cli_datos_basico
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DDIR=${PROJECT_SOURCE_DIR}/tests/core/fixtures/basico -DCODIGO=0
                   "-DSALIDA=Aeropuertos: 3\nRadioayudas: 5\nPoblaciones: 2\nAerovias: 2\nAeronaves: 2\nAirac: 1310 · SEP 2013\n"
                   -DERRORES= -P ${CMAKE_CURRENT_LIST_FILE})
  add_test(NAME cli_datos_sin_carpeta
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/no-existe -DCODIGO=1
                   -DSALIDA= "-DERRORES=File not found\n" -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()

execute_process(COMMAND ${EMULADOR} ${EXE} datos --datos ${DIR}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(EMULADOR)
  # The Windows console's line end.
  string(REPLACE "\r\n" "\n" salida "${salida}")
  string(REPLACE "\r\n" "\n" errores "${errores}")
endif()
string(REPLACE "\\n" "\n" SALIDA "${SALIDA}")
string(REPLACE "\\n" "\n" ERRORES "${ERRORES}")
if(NOT codigo STREQUAL CODIGO OR NOT salida STREQUAL SALIDA OR NOT errores STREQUAL ERRORES)
  message(FATAL_ERROR "codigo ${codigo} (esperado ${CODIGO})\n"
                      "salida:\n${salida}\nesperada:\n${SALIDA}\n"
                      "errores:\n${errores}\nesperados:\n${ERRORES}")
endif()
