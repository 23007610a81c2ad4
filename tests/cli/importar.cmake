# navirox-cli importar on OurAirports files, into a folder given and into the
# user's data folder when none is given. The summary ends with the folder
# written and whether the window reads it. Included by CMakeLists.txt it adds the tests; run with -P it is the
# check itself.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME cli_importar_ourairports
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DFUENTE=${PROJECT_SOURCE_DIR}/tests/import/fixtures/ourairports
                   -DDIR=${CMAKE_CURRENT_BINARY_DIR}/importado -DCODIGO=0
                   "-DSALIDA=airports.txt: 2 filas\n    omitidos cerrados: 1\nnavaids.txt: 2 filas\n    omitidos de otro tipo: 1\n"
                   -DCARPETA=importado
                   "-DFINAL=importe sin --salida para que la lea la ventana[.]"
                   -DERRORES= -P ${CMAKE_CURRENT_LIST_FILE})
  add_test(NAME cli_importar_carpeta_usuario
           COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DFUENTE=${PROJECT_SOURCE_DIR}/tests/import/fixtures/ourairports
                   -DUSUARIO=${CMAKE_CURRENT_BINARY_DIR}/usuario -DCODIGO=0
                   "-DSALIDA=airports.txt: 2 filas\n    omitidos cerrados: 1\nnavaids.txt: 2 filas\n    omitidos de otro tipo: 1\n"
                   -DCARPETA=Navirox
                   "-DFINAL=esta carpeta al arrancar cuando tenga los cinco archivos; le faltan waypoints[.]txt, pueblos[.]txt, ats[.]txt[.]"
                   -DERRORES= -P ${CMAKE_CURRENT_LIST_FILE})
  # A folder where a file of the database goes stays as it was; the message
  # names it once.
  # NOTICE.txt, which an import reads first, as well.
  foreach(ocupado airports.txt NOTICE.txt)
    add_test(NAME cli_importar_carpeta_ocupada_${ocupado}
             COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:navirox-cli>
                     "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                     -DFUENTE=${PROJECT_SOURCE_DIR}/tests/import/fixtures/ourairports
                     -DOCUPADO=${ocupado} -DOCUPADA=${CMAKE_CURRENT_BINARY_DIR}/ocupada_${ocupado}
                     -P ${CMAKE_CURRENT_LIST_FILE})
  endforeach()
  # The per-user folder lives under %APPDATA% on Windows, under
  # $XDG_DATA_HOME elsewhere.
  if(WIN32)
    set_tests_properties(cli_importar_carpeta_usuario PROPERTIES
                         ENVIRONMENT "APPDATA=${CMAKE_CURRENT_BINARY_DIR}/usuario")
  else()
    set_tests_properties(cli_importar_carpeta_usuario PROPERTIES
                         ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/usuario")
  endif()
  return()
endif()

if(OCUPADA)
  file(REMOVE_RECURSE ${OCUPADA})
  file(WRITE ${OCUPADA}/${OCUPADO}/nota "mia")
  execute_process(COMMAND ${EMULADOR} ${EXE} importar --salida ${OCUPADA} --ourairports ${FUENTE}
                  RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
  string(REPLACE "\r\n" "\n" errores "${errores}")
  file(READ ${OCUPADA}/${OCUPADO}/nota nota)
  file(GLOB quedan RELATIVE ${OCUPADA} ${OCUPADA}/*)
  list(REMOVE_ITEM quedan .navirox-bloqueo)  # the writers' lock
  string(FIND "${errores}" "${OCUPADO}:" dosVeces)
  if(NOT codigo EQUAL 1 OR NOT dosVeces EQUAL -1 OR NOT nota STREQUAL "mia"
     OR NOT quedan STREQUAL "${OCUPADO}"
     OR NOT errores MATCHES "^[^\n]*ocupada_${OCUPADO}.${OCUPADO} es una carpeta: no se escribe en su lugar[.] [^\n]*\n$")
    message(FATAL_ERROR "codigo ${codigo}, quedan ${quedan}, errores:\n${errores}")
  endif()
  return()
endif()

if(DIR)
  file(REMOVE_RECURSE ${DIR})
  execute_process(COMMAND ${EMULADOR} ${EXE} importar --salida ${DIR} --ourairports ${FUENTE}
                  RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
else()
  file(REMOVE_RECURSE ${USUARIO})
  set(orden ${EMULADOR} ${EXE})
  if(EMULADOR)
    # Wine gives its programs the APPDATA of its own profile over the one in
    # the environment: the Windows shell sets the test's folder before the run.
    set(ENV{NAVIROX_APPDATA} "${USUARIO}")
    set(orden ${EMULADOR} cmd /c set APPDATA=%NAVIROX_APPDATA%&& ${EXE})
  endif()
  execute_process(COMMAND ${orden} importar --ourairports ${FUENTE}
                  RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
  set(DIR ${USUARIO}/Celestrovia/Navirox)
endif()
if(EMULADOR)
  # The Windows console's line end.
  string(REPLACE "\r\n" "\n" salida "${salida}")
  string(REPLACE "\r\n" "\n" errores "${errores}")
endif()
string(REPLACE "\\n" "\n" SALIDA "${SALIDA}")
string(FIND "${errores}" "${ERRORES}" pos)
# The summary, then the folder written and whether the window reads it.
string(LENGTH "${SALIDA}" largo)
string(LENGTH "${salida}" largoSalida)
if(largoSalida LESS largo)
  set(largo ${largoSalida})
endif()
string(SUBSTRING "${salida}" 0 ${largo} resumen)
string(SUBSTRING "${salida}" ${largo} -1 cola)
if(NOT cola MATCHES "^Carpeta escrita: [^\n]*${CARPETA}\n[^\n]*${FINAL}\n$")
  message(FATAL_ERROR "sin la carpeta escrita al final:\n${cola}")
endif()
if(NOT codigo STREQUAL CODIGO OR NOT resumen STREQUAL SALIDA OR pos EQUAL -1)
  message(FATAL_ERROR "codigo ${codigo} (esperado ${CODIGO})\n"
                      "salida:\n${salida}\nesperada:\n${SALIDA}\n"
                      "errores:\n${errores}\nesperados:\n${ERRORES}")
endif()
if(DIR)
  file(READ ${DIR}/airports.txt aeropuertos HEX)
  # "A|LEMD|ADOLFO SU" then the Windows-1252 capital A with acute (C1)
  string(FIND "${aeropuertos}" "417c4c454d447c41444f4c464f205355c1" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "airports.txt sin LEMD en Windows-1252: ${aeropuertos}")
  endif()
endif()
