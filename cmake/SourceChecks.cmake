# Checks of the sources, run by the test command:
#   format        formats the sources by .clang-format
#   check-format  fails while a source is not formatted by .clang-format
#   tidy          runs clang-tidy by .clang-tidy on the core libraries, with
#                 this build tree's compile commands; fails on any finding
# Included after the libraries are defined: tidy takes their source lists.

file(GLOB_RECURSE zorvex_checked_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
  ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h
  ${PROJECT_SOURCE_DIR}/resources/*.cpp ${PROJECT_SOURCE_DIR}/resources/*.h
  ${PROJECT_SOURCE_DIR}/docs/*.cpp ${PROJECT_SOURCE_DIR}/docs/*.h)

find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
  add_custom_target(format COMMAND ${CLANG_FORMAT} -i ${zorvex_checked_sources}
    COMMENT "Formatting the sources" VERBATIM)
  add_custom_target(check-format COMMAND ${CLANG_FORMAT} --dry-run -Werror ${zorvex_checked_sources}
    COMMENT "Checking the formatting of the sources" VERBATIM)
endif()

# One command per source file, so that the build tool runs them side by side;
# they have no output file, so each run checks again.
find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY)
  set(tidy_runs "")
  foreach(module program text chess movetext pgn colours collection selection gamelist)
    get_target_property(sources zorvex_${module} SOURCES)
    foreach(source ${sources})
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
      set(run ${PROJECT_BINARY_DIR}/tidy/${name})
      add_custom_command(OUTPUT ${run}
        COMMAND ${CMAKE_COMMAND} -D TIDY=${CLANG_TIDY} -D BUILD=${PROJECT_BINARY_DIR}
                -D SOURCE=${source} -P ${CMAKE_CURRENT_LIST_DIR}/tidy_one.cmake
        COMMENT "clang-tidy ${name}" VERBATIM)
      set_source_files_properties(${run} PROPERTIES SYMBOLIC TRUE)
      list(APPEND tidy_runs ${run})
    endforeach()
  endforeach()
  add_custom_target(tidy DEPENDS ${tidy_runs})
endif()
