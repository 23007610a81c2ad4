# navirox-cli's help and command-line mistakes: the help on stdout with code
# 0, a mistake on stderr with code 2 and nothing on stdout. Included by
# tests/cli/CMakeLists.txt to add the tests; each runs this file with -P.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # ARGUMENTOS: the command line with "|" between words; SALIDA and ERRORES:
  # the start of what stdout and stderr must hold ("@" a line end).
  function(navirox_prueba_cli_uso nombre argumentos codigo)
    add_test(NAME ${nombre}
             COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli>
                     "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}" "-DARGUMENTOS=${argumentos}"
                     -DCODIGO=${codigo} ${ARGN} -P ${CMAKE_CURRENT_LIST_FILE})
  endfunction()
  navirox_prueba_cli_uso(cli_sin_orden "" 2 "-DERRORES=uso: navirox-cli datos [--datos DIR]@")
  navirox_prueba_cli_uso(cli_ayuda "--ayuda" 0 "-DSALIDA=uso: navirox-cli datos [--datos DIR]@")
  navirox_prueba_cli_uso(cli_version "--version" 0 "-DSALIDA=navirox-cli ${PROJECT_VERSION}@")
  navirox_prueba_cli_uso(cli_orden_desconocida "dato" 2
                         "-DERRORES=orden desconocida: dato@uso: navirox-cli datos")
  navirox_prueba_cli_uso(cli_ayuda_informe "informe|--ayuda" 0
                         "-DSALIDA=uso: navirox-cli informe PLAN.PLA [--datos DIR] [--salida FICHERO] [--pdf FICHERO.pdf]@@")
  # The map command's help comes from the program, without the drawing module.
  navirox_prueba_cli_uso(cli_ayuda_mapa "mapa|--datoz|--ayuda" 0
                         "-DSALIDA=uso: navirox-cli mapa PLAN.PLA FICHERO.bmp")
  navirox_prueba_cli_uso(cli_opcion_desconocida "datos|--datoz|x" 2
                         "-DERRORES=opción desconocida: --datoz@uso: navirox-cli datos [--datos DIR]@Más detalles: navirox-cli datos --ayuda@")
  navirox_prueba_cli_uso(cli_opcion_repetida "informe|a.PLA|--datos|x|--datos|y" 2
                         "-DERRORES=--datos aparece dos veces@")
  navirox_prueba_cli_uso(cli_falta_argumento "informe|--datos|x" 2 "-DERRORES=falta PLAN.PLA@")
  navirox_prueba_cli_uso(cli_importar_sin_fuente "importar|--salida|x" 2
                         "-DERRORES=falta una fuente: --xplane, --ourairports o --pueblos@")
  navirox_prueba_cli_uso(cli_importar_zona_mala "importar|--ourairports|x|--zona|50|40|0|1" 2
                         "-DERRORES=valor no válido para --zona: 50 40 0 1@")
  # Values out of range are refused before any data is read: no --datos.
  navirox_prueba_cli_uso(cli_ruta_nivel_malo "ruta|LEMD CJN LEBL|--salida|p.PLA|--nivel|-5" 2
                         "-DERRORES=valor no válido para --nivel: -5; el nivel va de 1 a 999, en cientos de pies@uso: navirox-cli ruta")
  navirox_prueba_cli_uso(cli_ruta_nivel_alto "ruta|--automatica|LEMD|LEBL|--nivel|1000" 2
                         "-DERRORES=valor no válido para --nivel: 1000; el nivel va de 1 a 999, en cientos de pies@")
  navirox_prueba_cli_uso(cli_ruta_radio_grande "ruta|--automatica|LEMD|LEBL|--nivel|300|--radio|1e9" 2
                         "-DERRORES=El radio no puede pasar de 10829 millas, media vuelta a la Tierra.@")
  navirox_prueba_cli_uso(cli_ruta_tramo_grande "ruta|--automatica|LEMD|LEBL|--vfr|--tramo-maximo|501" 2
                         "-DERRORES=El tramo máximo no puede pasar de 500 millas.@")
  return()
endif()

string(REPLACE "|" ";" argumentos "${ARGUMENTOS}")
execute_process(COMMAND ${EMULADOR} ${CLI} ${argumentos}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
string(REPLACE "\r\n" "\n" salida "${salida}")  # the Windows console's line end
string(REPLACE "\r\n" "\n" errores "${errores}")
string(REPLACE "@" "\n" SALIDA "${SALIDA}")
string(REPLACE "@" "\n" ERRORES "${ERRORES}")
string(FIND "${salida}" "${SALIDA}" en_salida)
string(FIND "${errores}" "${ERRORES}" en_errores)
set(mal FALSE)
if(NOT codigo STREQUAL CODIGO OR NOT en_salida EQUAL 0 OR NOT en_errores EQUAL 0)
  set(mal TRUE)
endif()
# A mistake prints nothing on stdout; the help nothing on stderr.
if((CODIGO EQUAL 2 AND NOT salida STREQUAL "") OR (CODIGO EQUAL 0 AND NOT errores STREQUAL ""))
  set(mal TRUE)
endif()
if(mal)
  message(FATAL_ERROR "codigo ${codigo} (esperado ${CODIGO})\n"
                      "salida:\n${salida}\nesperada al principio:\n${SALIDA}\n"
                      "errores:\n${errores}\nesperados al principio:\n${ERRORES}")
endif()
