# navirox-cli datos without --datos, copied into a tree laid out as an
# install (prefix/bin, prefix/share/navirox) with no database beside it: it
# reads the installed sample and names it on stderr, and makes the user's
# copy of aeronaves.pln, which a second run keeps with the user's edits. Built
# for Windows it runs under Wine, whose %APPDATA% is its own: there only the
# folders named are checked.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME cli_datos_instalado
           COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DDATOS=${PROJECT_SOURCE_DIR}/data
                   -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/instalado -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()

file(REMOVE_RECURSE ${TRABAJO})
file(MAKE_DIRECTORY ${TRABAJO}/prefijo/bin ${TRABAJO}/prefijo/share)
file(COPY ${CLI} DESTINATION ${TRABAJO}/prefijo/bin)
file(COPY ${DATOS}/ DESTINATION ${TRABAJO}/prefijo/share/navirox)
get_filename_component(exe ${CLI} NAME)
set(usuario ${TRABAJO}/usuario/Celestrovia/Navirox)

function(datos_sin_carpeta)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${TRABAJO}/usuario
                          ${EMULADOR} ${TRABAJO}/prefijo/bin/${exe} datos
                  RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
  string(REPLACE "\r\n" "\n" errores "${errores}")
  if(NOT rc EQUAL 0 OR NOT salida MATCHES "Aeropuertos: 773")
    message(FATAL_ERROR "codigo ${rc}\n${salida}\n${errores}")
  endif()
  set(errores "${errores}" PARENT_SCOPE)
  set(salida "${salida}" PARENT_SCOPE)
endfunction()

datos_sin_carpeta()
string(ASCII 195 179 _o)  # the UTF-8 o with an accent
if(EMULADOR)
  string(REPLACE "/" "\\" instalada "Z:${TRABAJO}/prefijo/share/navirox/")
  set(aeronaves "[A-Z]:\\\\.*\\\\Celestrovia\\\\Navirox\\\\aeronaves\\.pln")
else()
  set(instalada "${TRABAJO}/prefijo/share/navirox/")
  set(aeronaves "${usuario}/aeronaves\\.pln")
endif()
string(FIND "${errores}" "Datos de navegaci${_o}n: ${instalada}\n" donde)
if(NOT donde EQUAL 0 OR NOT errores MATCHES "\nArchivo de aeronaves: ${aeronaves}\n$")
  message(FATAL_ERROR "errores:\n${errores}")
endif()
if(EMULADOR)
  return()
endif()

file(READ ${DATOS}/aeronaves.pln instalado)
file(READ ${usuario}/aeronaves.pln copia)
if(NOT copia STREQUAL instalado)
  message(FATAL_ERROR "${usuario}/aeronaves.pln no es la copia de la instalada")
endif()
# The user's edit (one aircraft more) survives the next start.
file(APPEND ${usuario}/aeronaves.pln "[PROPIA]\r\n;\r\n")
datos_sin_carpeta()
if(NOT salida MATCHES "Aeronaves: 6\n")
  message(FATAL_ERROR "la segunda vez:\n${salida}")
endif()
