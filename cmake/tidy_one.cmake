# Runs clang-tidy on one source file with the compile commands of a build
# tree (-D TIDY, BUILD, SOURCE). Quiet while the file passes; otherwise shows
# what was found and fails. The compiler's own warnings are left to the
# build: what clang-tidy finds does not depend on the tree's ZORVEX_WERROR or
# on options only GCC knows.
execute_process(
  COMMAND ${TIDY} --quiet -p ${BUILD} --extra-arg=-Wno-error --extra-arg=-Wno-unknown-warning-option
          ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message("${output}")
  message(FATAL_ERROR "clang-tidy: findings in ${SOURCE}")
endif()
