# Turns the tree that CPack has installed for the Debian package into the
# layout Debian asks for, before the package is made from it. Runs inside
# CPack (CPACK_PRE_BUILD_SCRIPTS), with the CPACK_ variables of the build.
#
# - The programs move to /usr/games, where Debian keeps games and the tools of
#   board games (the package's section is games), stripped as Debian strips
#   programs: without the .comment and .note sections; so are zorvex-cli's
#   private files (its render program and its decoder module), which stay in
#   their folder.
# - The manual pages and the larger documents are compressed with gzip -9n
#   (no name and no time stamp, so the same files give the same bytes).
# - /usr/share/doc/zorvex gets the copyright file, the changelog and the
#   README with its picture; /usr/share/lintian/overrides the package's
#   lintian overrides, each with its reason.
# - Every folder is 0755, every file 0644 and every program 0755, whatever the
#   umask of the build was.
# The package's version is the program's: a changelog whose latest entry
# names another version stops the packaging.

set(root "${CPACK_TEMPORARY_DIRECTORY}")
set(prefix "${root}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(debian "${CPACK_ZORVEX_SOURCE_DIR}/packaging/debian")
set(doc "${prefix}/share/doc/${CPACK_PACKAGE_NAME}")

function(zorvex_gzip input output)
  execute_process(COMMAND gzip -9nc INPUT_FILE "${input}" OUTPUT_FILE "${output}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${input}: ${status}")
  endif()
endfunction()

file(STRINGS "${debian}/changelog" latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\) ")
  message(FATAL_ERROR "${debian}/changelog does not begin with an entry of ${CPACK_PACKAGE_NAME}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "${debian}/changelog begins with version ${CMAKE_MATCH_1}, "
    "the program's version is ${CPACK_PACKAGE_VERSION}: add an entry for it")
endif()

function(zorvex_strip program)
  execute_process(COMMAND "${CPACK_ZORVEX_STRIP}" --remove-section=.comment
    --remove-section=.note "${program}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CPACK_ZORVEX_STRIP} ${program}: ${status}")
  endif()
endfunction()

set(bindir "${prefix}/${CPACK_ZORVEX_BINDIR}")
file(GLOB programs LIST_DIRECTORIES true "${bindir}/*")
file(MAKE_DIRECTORY "${prefix}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  zorvex_strip("${program}")
  file(RENAME "${program}" "${prefix}/games/${name}")
endforeach()
# What zorvex-cli starts and loads stays among the private files, at the
# same depth below the prefix as the folder of the programs.
file(GLOB private_files "${prefix}/${CPACK_ZORVEX_PRIVATE_DIR}/*")
foreach(file IN LISTS private_files)
  zorvex_strip("${file}")
endforeach()
file(REMOVE_RECURSE "${bindir}")

file(GLOB_RECURSE pages "${prefix}/${CPACK_ZORVEX_MANDIR}/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    zorvex_gzip("${page}" "${page}.gz")
    file(REMOVE "${page}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${doc}/docs")
file(COPY_FILE "${debian}/copyright" "${doc}/copyright")
zorvex_gzip("${debian}/changelog" "${doc}/changelog.gz")
zorvex_gzip("${CPACK_ZORVEX_SOURCE_DIR}/README.md" "${doc}/README.md.gz")
file(COPY_FILE "${CPACK_ZORVEX_SOURCE_DIR}/docs/zorvex-window.png" "${doc}/docs/zorvex-window.png")
set(overrides "${prefix}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${debian}/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}")

file(CHMOD_RECURSE "${root}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
file(GLOB programs "${prefix}/games/*" "${prefix}/${CPACK_ZORVEX_PRIVATE_DIR}/zorvex-*")
list(FILTER programs EXCLUDE REGEX "\\.so$")
file(CHMOD ${programs} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                   WORLD_READ WORLD_EXECUTE)
