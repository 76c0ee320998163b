# cmake -DZORVEX_SOURCE_DIR=<repository> -DWORK_DIR=<folder> -P tests/layers_check_test.cmake
#
# The layer check run on small trees of its own, laid out by the project's
# layer table: each case adds one file and expects the check to pass, or to
# fail naming the file, the line, the include and the rule.

cmake_minimum_required(VERSION 3.22)

include("${ZORVEX_SOURCE_DIR}/cmake/ZorvexLayers.cmake")
set(tree "${WORK_DIR}/layers_check_tree")

# Each case: the file, its text, and what the check must say ("" = it passes).
set(cases
  "src/chess/position.cpp|#include \"program/halt.h\"\n|"
  "src/chess/position.cpp|#include \"program/halt.h\"\n#include \"ui/windowing.h\"\n|src/chess/position.cpp:2: #include \"ui/windowing.h\" reaches src/ui, but src/chess may use only src/chess, src/text, src/program"
  "resources/dialog_templates.h|#include \"ui/windowing.h\"\n|resources/dialog_templates.h:1: #include \"ui/windowing.h\" reaches src/ui, but resources may use only resources, src/text, src/program"
  "tests/program/halt_test.cpp|#include \"support/halt_capture.h\"\n#include \"gamelist/game_list.h\"\n|tests/program/halt_test.cpp:2: #include \"gamelist/game_list.h\" reaches src/gamelist, but tests/program may use only tests/program, tests/support, src/text, src/program"
  "src/ui/main_window.cpp|#include \"ui/missing.h\"\n|src/ui/main_window.cpp:1: #include \"ui/missing.h\" is no file of the tree"
  "src/extra/thing.cpp||src/extra/thing.cpp: its folder is in no row of cmake/ZorvexLayers.cmake")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 text)
  list(GET parts 2 expected)

  file(REMOVE_RECURSE "${tree}")
  foreach(folder IN LISTS ZORVEX_LAYER_FOLDERS)
    if(folder MATCHES "\\.cpp$")
      file(WRITE "${tree}/${folder}" "")
    else()
      file(MAKE_DIRECTORY "${tree}/${folder}")
    endif()
  endforeach()
  file(COPY "${ZORVEX_SOURCE_DIR}/cmake/ZorvexLayers.cmake" DESTINATION "${tree}/cmake")
  foreach(header program/halt.h ui/windowing.h gamelist/game_list.h)
    file(WRITE "${tree}/src/${header}" "#pragma once\n")
  endforeach()
  file(WRITE "${tree}/tests/support/halt_capture.h" "#pragma once\n")
  file(WRITE "${tree}/${file}" "${text}")

  execute_process(
    COMMAND ${CMAKE_COMMAND} -DZORVEX_SOURCE_DIR=${tree}
            -P ${ZORVEX_SOURCE_DIR}/cmake/CheckLayers.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE said)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message("${file}: the check failed where it should pass:\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${said}" "${expected}\n" at)
    if(result EQUAL 0 OR at EQUAL -1)
      message("${file}: the check should have said\n  ${expected}\nbut said\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${tree}")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the layer check went wrong")
endif()
