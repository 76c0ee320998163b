# ZORVEX_SAMPLES_DIR: the folder of real game collections that some tests, the
# benchmarks, scripts/cli_figures.sh and scripts/fuzz.sh read. The tests that
# need it are skipped, naming the folder, when it is missing. Included by the
# program's project and by the fuzz project, so both have the same default.
get_filename_component(zorvex_default_samples "${CMAKE_CURRENT_LIST_DIR}/../../shared/samples" ABSOLUTE)
set(ZORVEX_SAMPLES_DIR "${zorvex_default_samples}" CACHE PATH
    "Folder of real game collections read by some tests, the benchmarks and scripts")
if(NOT IS_DIRECTORY "${ZORVEX_SAMPLES_DIR}")
  message(STATUS "ZORVEX_SAMPLES_DIR: ${ZORVEX_SAMPLES_DIR} is not a folder; "
    "the tests that read the real game collections will be skipped")
endif()
