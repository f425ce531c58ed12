# Compiles cmake/refus/Possession.cpp once per case: the control must compile, every other case
# must be refused by the compiler. Called by CTest with -DCOMPILATEUR, -DSOURCE, -DINCLUDES
# (folders separated by "|") and -DCAS (case macros separated by "|").
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
string(REPLACE "|" ";" CAS "${CAS}")
set(_drapeaux -std=c++20 -fsyntax-only -fPIC -Werror -Wall)
foreach(i IN LISTS INCLUDES)
  list(APPEND _drapeaux "-I${i}")
endforeach()

execute_process(COMMAND "${COMPILATEUR}" ${_drapeaux} "${SOURCE}"
                RESULT_VARIABLE _r OUTPUT_VARIABLE _o ERROR_VARIABLE _e)
if(NOT _r EQUAL 0)
  message(FATAL_ERROR "the control case does not compile:\n${_e}")
endif()

foreach(c IN LISTS CAS)
  execute_process(COMMAND "${COMPILATEUR}" ${_drapeaux} "-D${c}" "${SOURCE}"
                  RESULT_VARIABLE _r OUTPUT_VARIABLE _o ERROR_VARIABLE _e)
  if(_r EQUAL 0)
    message(FATAL_ERROR "${c} compiles, it must be refused")
  endif()
  message(STATUS "${c}: refused")
endforeach()
