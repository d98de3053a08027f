# Fails unless the shared library exports exactly the thirteen SW functions.
execute_process(COMMAND nm -D --defined-only ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* +[A-Za-z] +" "" name "${line}")
  list(APPEND names "${name}")
endforeach()
list(SORT names)
set(expected SWGetBandEst SWGetFullWaveDirSpectrum SWGetMeanBurstCurrent SWGetSwellworksVer
  SWGetWavePar SWGetWaveSpectrum SWPreProcess SWProcess SWProcessReturnInt SWSetInstrumentConfig
  SWSetProcPar SWSetWaveHeader SWSetWaveSample)
# The version node of the linker script is no function; drop it if present.
list(FILTER names EXCLUDE REGEX "^\\(|^$")
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exported symbols differ:\n got: ${names}\n want: ${expected}")
endif()
