# Run as a test: cmake -DROOT=<source dir> "-DLAYERS=engine;platform;..." -P CheckIncludes.cmake
# Each folder under src/ includes only the folders listed before it in
# LAYERS (and itself); a file that includes a later one is named, with the
# line, and the test fails.
set(violations "")
set(index 0)
foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE files ${ROOT}/src/${layer}/*.h ${ROOT}/src/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" folder "${line}")
      list(FIND LAYERS ${folder} at)
      if(at GREATER_EQUAL index AND NOT folder STREQUAL layer)
        file(RELATIVE_PATH shown ${ROOT} ${file})
        string(APPEND violations "  ${shown}: ${line}\n")
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
if(violations)
  message(FATAL_ERROR "These includes point up the layers (${LAYERS}):\n${violations}")
endif()
