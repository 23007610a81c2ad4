# navirox-cli with names as the system writes them: the database folder as
# an absolute name with the system's separators (on Windows a drive letter
# and backslashes), and plan and report names with accented letters. Built
# for Windows it runs under Wine. Included by tests/cli/CMakeLists.txt to add
# the tests; the test runs this same file in script mode with -P.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME cli_nombres_del_sistema
           COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:navirox-cli>
                   "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DFIXTURES=${PROJECT_SOURCE_DIR}/tests/plan/fixtures
                   -DTRABAJO=${CMAKE_CURRENT_BINARY_DIR}/nombres -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()

file(REMOVE_RECURSE ${TRABAJO})
file(MAKE_DIRECTORY ${TRABAJO})
# "Ruta Cañada.PLA" and "Informe Cañada.txt"; this file is ASCII, the names UTF-8.
string(ASCII 195 177 _enye)
set(plan "${TRABAJO}/Ruta Ca${_enye}ada.PLA")
set(informe "Informe Ca${_enye}ada.txt")
file(COPY_FILE ${FIXTURES}/ejemplo_informe.PLA ${plan})
set(datos ${FIXTURES}/datos)
if(EMULADOR)
  # Wine shows the root of the Linux tree as drive Z:.
  string(REPLACE "/" "\\" datos "Z:${datos}")
  string(REPLACE "/" "\\" plan "Z:${plan}")
endif()
execute_process(COMMAND ${EMULADOR} ${CLI} informe ${plan} --datos ${datos} --salida ${informe}
                RESULT_VARIABLE rc ERROR_VARIABLE err WORKING_DIRECTORY ${TRABAJO})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "informe ${plan} --datos ${datos}: ${rc} ${err}")
endif()
# The report, CR LF and all, byte for byte, under the accented name.
file(READ "${TRABAJO}/${informe}" obtenido HEX)
file(READ ${FIXTURES}/plan_de_vuelo_ifr.txt esperado HEX)
if(NOT obtenido STREQUAL esperado)
  message(FATAL_ERROR "${TRABAJO}/${informe} no es plan_de_vuelo_ifr.txt")
endif()
