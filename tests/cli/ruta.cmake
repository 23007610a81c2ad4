# navirox-cli ruta, and exportar in each simulator format, on a small
# database that holds the example's beacon, fix and airway. Included by
# tests/cli/CMakeLists.txt to add the tests; each test runs this same file in
# script mode with -P to check one command.
if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE ${TRABAJO})
  file(MAKE_DIRECTORY ${TRABAJO})
  set(salida ${TRABAJO}/${ARCHIVO})
  string(REPLACE "|" ";" argumentos "${ARGUMENTOS}")
  string(REPLACE "@SALIDA@" "${salida}" argumentos "${argumentos}")
  execute_process(COMMAND ${EMULADOR} ${CLI} ${argumentos} --datos ${DATOS} RESULT_VARIABLE rc
                  ERROR_VARIABLE err WORKING_DIRECTORY ${TRABAJO})
  if(EMULADOR)
    string(REPLACE "\r\n" "\n" err "${err}")  # the Windows console's line end
  endif()
  if(ESPERADO)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "salida ${rc}: ${err}")
    endif()
    file(READ ${salida} obtenido HEX)
    file(READ ${ESPERADO} esperado HEX)
    if(NOT obtenido STREQUAL esperado)
      message(FATAL_ERROR "${salida} no es ${ESPERADO}")
    endif()
  else()
    # "@" stands for a line end of the message.
    string(REPLACE "@" "\n" mensaje "${MENSAJE}")
    if(NOT rc EQUAL ${CODIGO})
      message(FATAL_ERROR "salida ${rc}, no ${CODIGO}")
    endif()
    if(NOT err STREQUAL "${mensaje}\n")
      message(FATAL_ERROR "mensaje: [${err}]")
    endif()
    file(GLOB quedan ${TRABAJO}/*)
    if(quedan)
      message(FATAL_ERROR "se escribio ${quedan}")
    endif()
  endif()
  return()
endif()

set(_fixtures_cli ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
set(_fixtures_plan ${PROJECT_SOURCE_DIR}/tests/plan/fixtures)
# ARGUMENTOS: the command line with "|" between arguments and @SALIDA@ for
# the file written.
function(navirox_prueba_cli_ruta nombre archivo argumentos)
  add_test(NAME ${nombre}
           COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli> -DDATOS=${_fixtures_cli}/ruta
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/${nombre} -DARCHIVO=${archivo}
                   "-DARGUMENTOS=${argumentos}" ${ARGN} -P ${CMAKE_CURRENT_LIST_FILE})
endfunction()

navirox_prueba_cli_ruta(cli_ruta plan.PLA
  "ruta|LEMD/36L N0450F350 DCT CJN UN725 MAMES DCT LEBL|--salida|@SALIDA@|--aeronave|B737-800"
  -DESPERADO=${_fixtures_cli}/ruta_ifr.PLA)
navirox_prueba_cli_ruta(cli_ruta_desconocido plan.PLA "ruta|LEMD CJN ZZZZ UN725 ASTRO LEBL|--salida|@SALIDA@"
  "-DMENSAJE=No se ha podido leer toda la ruta.@Puntos o elementos desconocidos: ZZZZ@Aerovías que no enlazan con el punto anterior: UN725 de CJN a ASTRO"
  -DCODIGO=1)
navirox_prueba_cli_ruta(cli_ruta_aeronave plan.PLA "ruta|LEMD CJN LEBL|--salida|@SALIDA@|--aeronave|A320"
  "-DMENSAJE=No existe la aeronave A320 en aeronaves.pln" -DCODIGO=1)
# A plan needs both airports: an empty text or one without them writes nothing.
foreach(texto " " "CJN UN725 MAMES")
  string(MAKE_C_IDENTIFIER "cli_ruta_sin_aeropuertos_${texto}" nombre)
  navirox_prueba_cli_ruta(${nombre} plan.PLA "ruta|${texto}|--salida|@SALIDA@"
    "-DMENSAJE=La ruta tiene que empezar por el aeropuerto de salida y acabar por el de destino."
    -DCODIGO=1)
endforeach()
navirox_prueba_cli_ruta(cli_ruta_uso plan.PLA "ruta|LEMD CJN LEBL"
  "-DMENSAJE=falta --salida PLAN.PLA@uso: navirox-cli ruta [\"TEXTO\"] [--salida PLAN.PLA] [--desde FICHERO] [--automatica SALIDA DESTINO]@                      [--nivel FL] [--vfr] [--alternativas N] [--radio NM] [--factor-directo F]@                      [--cambio NM] [--tramo-maximo NM] [--datos DIR] [--aeronave NOMBRE]@Más detalles: navirox-cli ruta --ayuda" -DCODIGO=2)
# A plan of another program that cannot be used is named under its message.
navirox_prueba_cli_ruta(cli_ruta_desde_latitud_mala plan.PLA
  "ruta|--desde|${_fixtures_cli}/latitud_mala.fms|--salida|@SALIDA@"
  "-DMENSAJE=El punto 1 de la ruta del plan (GRANJA) tiene la latitud 300, más allá de 90 grados al norte o al sur.@No se ha cargado el plan ${_fixtures_cli}/latitud_mala.fms: corrija el archivo o vuelva a guardarlo con el programa que lo hizo."
  -DCODIGO=1)
# The format comes from --formato, else from the extension: .fms, .pln (any
# case) the XML plan, anything else the old plan.
navirox_prueba_cli_ruta(cli_exportar_pln_es_xml plan.PLN
  "exportar|${_fixtures_plan}/ejemplo_exportar.PLA|@SALIDA@"
  -DESPERADO=${_fixtures_plan}/ejemplo_ifr_xml.pln)
navirox_prueba_cli_ruta(cli_exportar_pln_antiguo plan.pln
  "exportar|${_fixtures_plan}/ejemplo_exportar.PLA|@SALIDA@|--formato|pln"
  -DESPERADO=${_fixtures_plan}/ejemplo_ifr.PLN)
navirox_prueba_cli_ruta(cli_exportar_xml plan.pln
  "exportar|${_fixtures_plan}/ejemplo_exportar.PLA|@SALIDA@|--formato|xml"
  -DESPERADO=${_fixtures_plan}/ejemplo_ifr_xml.pln)
navirox_prueba_cli_ruta(cli_exportar_fms plan.fms "exportar|${_fixtures_plan}/ejemplo_exportar.PLA|@SALIDA@"
  -DESPERADO=${_fixtures_plan}/ejemplo_ifr.fms)
navirox_prueba_cli_ruta(cli_exportar_formato_pln plan.fms
  "exportar|${_fixtures_plan}/ejemplo_exportar.PLA|@SALIDA@|--formato|pln"
  -DESPERADO=${_fixtures_plan}/ejemplo_ifr.PLN)
navirox_prueba_cli_ruta(cli_exportar_formato_malo plan.fms
  "exportar|${_fixtures_plan}/ejemplo_exportar.PLA|@SALIDA@|--formato|gpx"
  "-DMENSAJE=valor no válido para --formato: gpx@uso: navirox-cli exportar PLAN.PLA FICHERO [--formato pln|xml|fms] [--datos DIR]@Más detalles: navirox-cli exportar --ayuda" -DCODIGO=2)
navirox_prueba_cli_ruta(cli_exportar_fms_comprobacion plan.fms
  "exportar|${_fixtures_plan}/sin_altitud.PLA|@SALIDA@"
  "-DMENSAJE= No se introdujo altitud en último fijo" -DCODIGO=1)
# The automatic route on the sample database: the plan of the first route,
# and the text it prints read back with the same level, give the same file.
navirox_prueba_cli_ruta(cli_ruta_automatica plan.PLA
  "ruta|--automatica|LEMD|LEBL|--nivel|300|--salida|@SALIDA@"
  -DDATOS=${PROJECT_SOURCE_DIR}/data -DESPERADO=${_fixtures_cli}/ruta_automatica.PLA)
navirox_prueba_cli_ruta(cli_ruta_automatica_texto plan.PLA
  "ruta|LEMD BRA UW96 TOBAL UN975 BCN LEBL|--nivel|300|--salida|@SALIDA@"
  -DDATOS=${PROJECT_SOURCE_DIR}/data -DESPERADO=${_fixtures_cli}/ruta_automatica.PLA)
