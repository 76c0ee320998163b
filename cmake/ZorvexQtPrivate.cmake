# zorvex_check_qt_private(<result> <source> [LIBRARIES <targets>...])
# Sets <result> (cached, like CMake's other checks) to TRUE when <source>, a
# program on Qt's private or platform headers, compiles and links here with
# Qt6::GuiPrivate and the given targets. A Qt install may leave those headers
# out (Debian ships them apart), and they change with Qt's minor versions.
# Qt6::GuiPrivate is then known in the calling folder and those below it.
function(zorvex_check_qt_private result source)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  # Qt6::GuiPrivate comes with Gui, and from Qt 6.9 as a package of its own.
  find_package(Qt6 QUIET COMPONENTS Gui GuiPrivate)
  if(NOT TARGET Qt6::GuiPrivate)
    set(${result} FALSE PARENT_SCOPE)
    return()
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LIBRARIES Qt6::GuiPrivate ${ARG_LIBRARIES})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${source}" ${result})
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()
