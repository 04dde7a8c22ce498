# usage: cmake -DCHECKER=check_layers.cmake -DSCRATCH=folder -P check_layers_test.cmake
# Two layers, of which `high` links `low`. Every spelling of an include that climbs from low to
# high fails with the same line, and none that points down or stays in its layer.

cmake_minimum_required(VERSION 3.25)

set(root "${SCRATCH}/src")
file(REMOVE_RECURSE "${SCRATCH}")
function(put file)  # and its lines
  list(JOIN ARGN "\n" text)
  file(WRITE "${root}/${file}" "${text}\n")
endfunction()

put(low/low.h "#pragma once" "#include <string>" "#include \"missing.h\"")
put(low/fine.cpp "#include \"low.h\"" "#include \"low/low.h\"" "#include <low/low.h>")
put(high/high.h "#pragma once" "#include \"../low/low.h\"" "#include <low/low.h>")
put(high/fine.cpp "#include \"high.h\"" "#include \"low/low.h\"" "#include \"./../high/high.h\"")
put(low/quoted.cpp "#include \"high/high.h\"")
put(low/climbing.cpp "#include \"../high/high.h\"")
put(low/angled.cpp "#include <high/high.h>")
put(low/winding.h "  #  include\t\"./../low/../high//high.h\"  // a comment")

file(WRITE "${SCRATCH}/layers.txt" "low|${root}/low/*.cpp,${root}/low/*.h|low\n"
                                   "high|${root}/high/*.cpp,${root}/high/*.h|high,low\n")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DRULES=${SCRATCH}/layers.txt -DROOT=${root} -P "${CHECKER}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

set(faults "")
if(status EQUAL 0)
  list(APPEND faults "the check passed")
endif()
foreach(file IN ITEMS quoted.cpp climbing.cpp angled.cpp winding.h)
  set(line "src/low/${file}: includes \"high/high.h\" of high, which it does not link")
  string(FIND "${output}" "${line}" found)
  if(found EQUAL -1)
    list(APPEND faults "it did not say: ${line}")
  endif()
endforeach()
string(REGEX MATCHALL "which it does not link" lines "${output}")
list(LENGTH lines count)
if(NOT count EQUAL 4)
  list(APPEND faults "it named ${count} includes, not 4")
endif()

if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}\nWhat it said:\n${output}")
endif()
