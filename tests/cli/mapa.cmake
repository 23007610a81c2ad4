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
    # Inland Spain and the sea off Valencia: white on the map alone, land and
    # water with the world under it.
    add_test(NAME cli_mapa_sin_capas
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_sin -DPLAN=ruta.PLA
                     -DCODIGO=0 -DPIXELES=100,300,ffffff\;600,600,ffffff
                     -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME cli_mapa_fondo
             COMMAND ${_base} -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/mapa_fondo -DPLAN=ruta.PLA
                     -DOPCIONES=--fondo -DCODIGO=0 -DPIXELES=100,300,f6f3e8\;600,600,d6e8f6
                     -P ${CMAKE_CURRENT_LIST_FILE})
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
  # PIXELES: X,Y,RRGGBB of the picture (rows stored bottom up, BGR).
  foreach(p ${PIXELES})
    string(REPLACE "," ";" p "${p}")
    list(GET p 0 x)
    list(GET p 1 y)
    list(GET p 2 esperado)
    math(EXPR donde "54 + (649 - ${y}) * 1952 + 3 * ${x}")
    file(READ ${bmp} bgr OFFSET ${donde} LIMIT 3 HEX)
    string(SUBSTRING "${bgr}" 0 2 b)
    string(SUBSTRING "${bgr}" 2 2 g)
    string(SUBSTRING "${bgr}" 4 2 r)
    if(NOT "${r}${g}${b}" STREQUAL "${esperado}")
      message(FATAL_ERROR "pixel ${x},${y}: ${r}${g}${b} (esperado ${esperado})")
    endif()
  endforeach()
else()
  include(${CMAKE_CURRENT_LIST_DIR}/fallo.cmake)
endif()
