# navirox-cli mapa: the map of a saved plan over the sample database, written
# as a 650 x 650 Windows bitmap. Included by tests/cli/CMakeLists.txt to add
# the tests; each test runs this same file in script mode with -P.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(_base ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli>
            "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/mapa -DDATOS=${PROJECT_SOURCE_DIR}/data)
  if(NAVIROX_GUI)
    add_test(NAME cli_mapa_cinco_capas
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_capas -DPLAN=ruta.PLA
                     -DOPCIONES=--capas\;APT,VOR,NDB,FIX,POB\;--zoom\;-20 -DCODIGO=0
                     -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME cli_mapa_sin_capas
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_sin -DPLAN=ruta.PLA
                     -DCODIGO=0 -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME cli_mapa_coordenada_mala
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_mala -DPLAN=mala.PLA
                     -DCODIGO=1 "-DMENSAJE='' is not a valid integer value" -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME cli_mapa_capa_desconocida
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_capa -DPLAN=ruta.PLA
                     -DOPCIONES=--capas\;APT,XYZ -DCODIGO=2
                     "-DMENSAJE=capa desconocida en --capas: XYZ" -P ${CMAKE_CURRENT_LIST_FILE})
  else()
    add_test(NAME cli_mapa_sin_qt
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_sin_qt -DPLAN=ruta.PLA
                     -DCODIGO=1 -DMENSAJE=sin\ Qt -P ${CMAKE_CURRENT_LIST_FILE})
  endif()
  return()
endif()

file(REMOVE_RECURSE ${TRABAJO})
file(MAKE_DIRECTORY ${TRABAJO})
set(bmp ${TRABAJO}/mapa.bmp)
execute_process(COMMAND ${EMULADOR} ${CLI} mapa ${FIXTURES}/${PLAN} ${bmp} --datos ${DATOS} ${OPCIONES}
                RESULT_VARIABLE rc ERROR_VARIABLE err WORKING_DIRECTORY ${TRABAJO})
if(NOT rc EQUAL CODIGO)
  message(FATAL_ERROR "codigo ${rc} (esperado ${CODIGO}): ${err}")
endif()
if(CODIGO EQUAL 0)
  # 24-bit rows of 650 pixels padded to 1952 bytes, after a 54-byte header.
  file(SIZE ${bmp} tam)
  file(READ ${bmp} cabecera LIMIT 2)
  if(NOT cabecera STREQUAL "BM" OR NOT tam EQUAL 1268854)
    message(FATAL_ERROR "${bmp}: cabecera [${cabecera}], ${tam} bytes")
  endif()
else()
  string(FIND "${err}" "${MENSAJE}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "mensaje: [${err}]")
  endif()
  file(GLOB quedan ${TRABAJO}/*)
  if(quedan)
    message(FATAL_ERROR "quedan ficheros: ${quedan}")
  endif()
endif()
