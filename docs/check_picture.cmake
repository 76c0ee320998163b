# Draws the README picture again and compares it, pixel for pixel, with the
# one committed in docs/. Run with -D CLI, COMPARE, SAMPLE, OPTIONS, PICTURE
# and DRAWN (see CMakeLists.txt).
get_filename_component(folder ${DRAWN} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${DRAWN})
execute_process(COMMAND ${CLI} render ${SAMPLE} -o ${DRAWN} ${OPTIONS}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zorvex-cli render ended with ${status}:\n${errors}")
endif()
execute_process(COMMAND ${COMPARE} ${PICTURE} ${DRAWN}
  RESULT_VARIABLE same OUTPUT_VARIABLE difference ERROR_VARIABLE difference)
if(NOT same EQUAL 0)
  message(FATAL_ERROR
    "docs/zorvex-window.png is not what the program draws now (${difference}).\n"
    "Draw it again with `cmake --build <build> --target update-window-picture` and "
    "commit docs/zorvex-window.png.")
endif()
