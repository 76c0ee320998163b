# cmake -DZORVEX_SOURCE_DIR=<repository> -P cmake/CheckLayers.cmake
#
# Fails when an #include "..." of a C++ file in the tree reaches a folder that
# the layer table (cmake/ZorvexLayers.cmake) does not let the file's folder
# use, naming the file, the line, the include and the rule. An include is
# found as the compiler finds it: beside the file, then (for tests) in the
# test folders above it and in tests/, then in src/ and the repository root.

cmake_minimum_required(VERSION 3.22)

if(NOT ZORVEX_SOURCE_DIR)
  message(FATAL_ERROR "Give the repository: -DZORVEX_SOURCE_DIR=<folder>")
endif()
set(root "${ZORVEX_SOURCE_DIR}")
include("${root}/cmake/ZorvexLayers.cmake")

# The row of the longest table folder that holds the file; empty when none.
function(row_of path out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS ZORVEX_LAYER_FOLDERS)
    string(FIND "${path}/" "${folder}/" at)
    string(LENGTH "${folder}" length)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The folders a row may include: its own, those it uses, and what the used
# layers may use in turn.
function(allowed_of folder out)
  set(allowed "${folder}")
  set(pending ${ZORVEX_LAYER_USES_${folder}})
  while(pending)
    list(POP_FRONT pending used)
    if(used IN_LIST allowed)
      continue()
    endif()
    list(APPEND allowed "${used}")
    if(ZORVEX_LAYER_TARGET_${used})
      list(APPEND pending ${ZORVEX_LAYER_USES_${used}})
    endif()
  endwhile()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# The places an include of a file in `dir` is looked for, first to last.
function(search_path dir out)
  set(places "${dir}")
  if(dir MATCHES "^tests(/|$)")
    set(up "${dir}")
    while(up MATCHES "/")
      get_filename_component(up "${up}" DIRECTORY)
      list(APPEND places "${up}")
    endwhile()
  endif()
  list(APPEND places src .)
  set(${out} "${places}" PARENT_SCOPE)
endfunction()

set(broken 0)
macro(report text)
  message("${text}")
  math(EXPR broken "${broken} + 1")
endmacro()

foreach(folder IN LISTS ZORVEX_LAYER_FOLDERS)
  if(NOT EXISTS "${root}/${folder}")
    report("cmake/ZorvexLayers.cmake: ${folder} does not exist")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${root}"
  "${root}/src/*.h" "${root}/src/*.cpp" "${root}/resources/*.h" "${root}/resources/*.cpp"
  "${root}/tests/*.h" "${root}/tests/*.cpp" "${root}/fuzz/*.h" "${root}/fuzz/*.cpp"
  "${root}/bench/*.h" "${root}/bench/*.cpp")
list(SORT files)

foreach(file IN LISTS files)
  row_of("${file}" row)
  if(NOT row)
    report("${file}: its folder is in no row of cmake/ZorvexLayers.cmake")
    continue()
  endif()
  allowed_of("${row}" allowed)
  get_filename_component(dir "${file}" DIRECTORY)
  search_path("${dir}" places)
  file(STRINGS "${root}/${file}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(found "")
    foreach(place IN LISTS places)
      if(EXISTS "${root}/${place}/${name}")
        file(RELATIVE_PATH found "${root}" "${root}/${place}/${name}")
        break()
      endif()
    endforeach()
    if(NOT found)
      report("${file}:${number}: #include \"${name}\" is no file of the tree")
      continue()
    endif()
    row_of("${found}" reached)
    if(NOT reached IN_LIST allowed)
      list(JOIN allowed ", " rule)
      report("${file}:${number}: #include \"${name}\" reaches ${reached}, but ${row} may use only ${rule}")
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} place(s) break the layers of cmake/ZorvexLayers.cmake")
endif()
list(LENGTH files count)
message(STATUS "${count} files keep to the layers of cmake/ZorvexLayers.cmake")
