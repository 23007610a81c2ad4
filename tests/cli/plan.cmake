# navirox-cli informe / exportar on a small database and saved plans.
# Included by tests/cli/CMakeLists.txt to add the tests; each test runs this
# same file in script mode with -P to check one command.
if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE ${TRABAJO})
  file(MAKE_DIRECTORY ${TRABAJO})
  set(salida ${TRABAJO}/salida)
  if(ANTERIOR)
    file(WRITE ${salida} "anterior")
  endif()
  if(ORDEN STREQUAL "informe")
    set(argumentos informe ${FIXTURES}/${PLAN} --datos ${FIXTURES}/datos --salida ${salida})
  else()
    set(argumentos exportar ${FIXTURES}/${PLAN} ${salida} --datos ${FIXTURES}/datos)
  endif()
  execute_process(COMMAND ${EMULADOR} ${CLI} ${argumentos} RESULT_VARIABLE rc ERROR_VARIABLE err
                  WORKING_DIRECTORY ${TRABAJO})
  if(EMULADOR)
    string(REPLACE "\r\n" "\n" err "${err}")  # the Windows console's line end
  endif()
  if(ESPERADO)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "salida ${rc}: ${err}")
    endif()
    file(READ ${salida} obtenido HEX)
    file(READ ${FIXTURES}/${ESPERADO} esperado HEX)
    if(NOT obtenido STREQUAL esperado)
      message(FATAL_ERROR "${salida} no es ${ESPERADO}")
    endif()
  else()
    if(rc EQUAL 0)
      message(FATAL_ERROR "debia fallar")
    endif()
    string(REPLACE "@" "\n" MENSAJE "${MENSAJE}")  # a line end of the message
    if(NOT err STREQUAL "${MENSAJE}\n")
      message(FATAL_ERROR "mensaje: [${err}]")
    endif()
    file(GLOB quedan ${TRABAJO}/*)
    if(ANTERIOR)
      file(READ ${salida} obtenido)
      if(NOT obtenido STREQUAL "anterior" OR NOT quedan STREQUAL "${salida}")
        message(FATAL_ERROR "el archivo anterior cambio: ${quedan}")
      endif()
    elseif(quedan)
      message(FATAL_ERROR "se escribio ${quedan}")
    endif()
  endif()
  return()
endif()

set(_fixtures_plan ${PROJECT_SOURCE_DIR}/tests/plan/fixtures)
function(navirox_prueba_cli_plan nombre)
  add_test(NAME ${nombre}
           COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli> -DFIXTURES=${_fixtures_plan}
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/${nombre} ${ARGN}
                   -P ${CMAKE_CURRENT_LIST_FILE})
endfunction()

navirox_prueba_cli_plan(cli_informe -DORDEN=informe -DPLAN=ejemplo_informe.PLA
                        -DESPERADO=plan_de_vuelo_ifr.txt)
navirox_prueba_cli_plan(cli_exportar -DORDEN=exportar -DPLAN=ejemplo_exportar.PLA
                        -DESPERADO=ejemplo_ifr.PLN)
# A failed check writes nothing; its message reaches the terminal in UTF-8.
navirox_prueba_cli_plan(cli_exportar_comprobacion -DORDEN=exportar -DPLAN=sin_altitud.PLA
                        "-DMENSAJE= No se introdujo altitud en último fijo")
# A failure leaves an earlier report as it was.
navirox_prueba_cli_plan(cli_informe_division -DORDEN=informe -DPLAN=division.PLA -DANTERIOR=1
                        "-DMENSAJE=Floating point division by zero")
# A fixed message keeps its first line; the second names the field and what to do.
navirox_prueba_cli_plan(cli_informe_conversion -DORDEN=informe -DPLAN=sin_altitud.PLA -DANTERIOR=1
                        "-DMENSAJE='' is not a valid integer value@El campo «Altitud último Fix» está vacío: escriba la altitud del último punto de la ruta en pies (por ejemplo 3000) y vuelva a intentarlo.")
navirox_prueba_cli_plan(cli_informe_elevacion -DORDEN=informe -DPLAN=elevacion_mala.PLA -DANTERIOR=1
                        "-DMENSAJE='1 998' is not a valid integer value@La elevación del aeropuerto de salida «LEMD» no es un número entero: escriba su elevación en pies en la fila de LEMD de airports.txt, elija de nuevo el aeropuerto y vuelva a intentarlo.")
# A plan that cannot be read is named under the fixed message.
navirox_prueba_cli_plan(cli_informe_plan_malo -DORDEN=informe -DPLAN=linea5_mala.PLA -DANTERIOR=1
                        "-DMENSAJE='uno' is not a valid integer value@No se ha cargado el plan ${_fixtures_plan}/linea5_mala.PLA: corrija el archivo o vuelva a guardarlo con el programa que lo hizo.")
navirox_prueba_cli_plan(cli_exportar_sin_plan -DORDEN=exportar -DPLAN=no_existe.PLA
                        "-DMENSAJE=File not found@No se encuentra el archivo ${_fixtures_plan}/no_existe.PLA: compruebe que existe y que su nombre y su carpeta están bien escritos.")
