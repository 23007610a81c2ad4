# navirox-cli informe --pdf: the briefing of a saved plan over the sample
# database, written as a PDF; a plan that cannot be read leaves no file.
# Included by tests/cli/CMakeLists.txt to add the tests; each test runs this
# same file in script mode with -P.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(NAVIROX_PDFTOTEXT pdftotext)
  set(_base ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli>
            "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPDFTOTEXT=${NAVIROX_PDFTOTEXT}
            -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/mapa -DDATOS=${PROJECT_SOURCE_DIR}/data)
  if(NAVIROX_GUI)
    add_test(NAME cli_briefing_pdf
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/briefing_pdf -DPLAN=ruta.PLA
                     -DCODIGO=0 -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME cli_briefing_plan_malo
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/briefing_malo -DPLAN=mala.PLA
                     -DCODIGO=1 "-DMENSAJE='' is not a valid integer value"
                     -P ${CMAKE_CURRENT_LIST_FILE})
  else()
    add_test(NAME cli_briefing_sin_qt
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/briefing_sin_qt -DPLAN=ruta.PLA
                     -DCODIGO=1 -DMENSAJE=sin\ Qt -P ${CMAKE_CURRENT_LIST_FILE})
  endif()
  return()
endif()

file(REMOVE_RECURSE ${TRABAJO})
file(MAKE_DIRECTORY ${TRABAJO})
set(pdf ${TRABAJO}/briefing.pdf)
execute_process(COMMAND ${EMULADOR} ${CLI} informe ${FIXTURES}/${PLAN} --pdf ${pdf} --datos ${DATOS}
                RESULT_VARIABLE rc ERROR_VARIABLE err WORKING_DIRECTORY ${TRABAJO})
if(NOT rc EQUAL CODIGO)
  message(FATAL_ERROR "codigo ${rc} (esperado ${CODIGO}): ${err}")
endif()
if(CODIGO EQUAL 0)
  file(READ ${pdf} cabecera LIMIT 5 HEX)
  if(NOT cabecera STREQUAL "255044462d")  # %PDF-
    message(FATAL_ERROR "${pdf}: cabecera [${cabecera}]")
  endif()
  # The text report is not written in its place.
  if(EXISTS ${TRABAJO}/plan_de_vuelo.txt)
    message(FATAL_ERROR "se escribi\u00f3 plan_de_vuelo.txt")
  endif()
  if(PDFTOTEXT)
    execute_process(COMMAND ${PDFTOTEXT} -layout ${pdf} - OUTPUT_VARIABLE texto RESULT_VARIABLE rc)
    foreach(esperado LEMD LEBL CJN PUNTO "(FPL-" "-LEMD")
      string(FIND "${texto}" "${esperado}" donde)
      if(rc OR donde EQUAL -1)
        message(FATAL_ERROR "no est\u00e1 ${esperado} en el briefing:\n${texto}")
      endif()
    endforeach()
  endif()
else()
  include(${CMAKE_CURRENT_LIST_DIR}/fallo.cmake)
endif()
