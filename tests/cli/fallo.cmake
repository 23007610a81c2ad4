# Included in script mode by the command tests: a command that was to fail
# said MENSAJE on stderr (in `err`) and left no file in TRABAJO.
string(FIND "${err}" "${MENSAJE}" donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "mensaje: [${err}]")
endif()
file(GLOB quedan ${TRABAJO}/*)
if(quedan)
  message(FATAL_ERROR "quedan ficheros: ${quedan}")
endif()
