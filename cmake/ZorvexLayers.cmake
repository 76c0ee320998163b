# The layers of the program: the one table of which folder may use which.
#
# zorvex_layer(<folder> [TARGET <library>] USES <folder>...)
#
# A file may include the headers of its own folder, of the folders its row
# USES and of every folder that a used layer may use in turn. A row with a
# TARGET is a layer of the program: its library links the libraries of the
# layers it uses (cmake/ZorvexModule.cmake), and it is used through. A row
# without one (programs, tests, fuzz targets, benchmarks) only includes: the
# test helpers, for instance, serve tests of every layer without handing on
# what they use. A file belongs to the row of the longest folder that holds
# it; a row may also name a single file.
#
# The test `layers` (cmake/CheckLayers.cmake) checks every #include "..." of
# the tree against this table.

macro(zorvex_layer folder)
  cmake_parse_arguments(_layer "" "TARGET" "USES" ${ARGN})
  list(APPEND ZORVEX_LAYER_FOLDERS ${folder})
  set(ZORVEX_LAYER_TARGET_${folder} "${_layer_TARGET}")
  set(ZORVEX_LAYER_USES_${folder} "${_layer_USES}")
endmacro()

set(ZORVEX_LAYER_FOLDERS)

# The core: the standard library only.
# The program's console, report dialog, error reports and halt: where every
# failure path ends.
zorvex_layer(src/program TARGET zorvex_program)
# Text files and text routines.
zorvex_layer(src/text TARGET zorvex_text USES src/program)
zorvex_layer(src/chess TARGET zorvex_chess USES src/text)
zorvex_layer(src/movetext TARGET zorvex_movetext USES src/chess)
zorvex_layer(src/pgn TARGET zorvex_pgn USES src/movetext)
# The colour and key of a position, ply by ply.
zorvex_layer(src/colours TARGET zorvex_colours USES src/chess)
# The one source of games for every reader of a collection: block reading,
# chunks, batches, the ordered parallel pipeline and the whole-file runs.
zorvex_layer(src/collection TARGET zorvex_collection USES src/pgn src/colours)
# The selection of games: its criteria, the judging of one game by them and
# the choice in file order.
zorvex_layer(src/selection TARGET zorvex_selection USES src/collection)
zorvex_layer(src/gamelist TARGET zorvex_gamelist USES src/selection)
# The menu and the dialog templates, as data.
zorvex_layer(resources TARGET zorvex_resources USES src/text)
# The decoding of compressed game files, over an outside library: given to
# the text layer by the programs, never used by the core.
zorvex_layer(src/archive TARGET zorvex_archive USES src/text)
# Window logic against the windowing interface; the Qt layer; the programs.
zorvex_layer(src/ui TARGET zorvex_ui USES src/gamelist resources)
zorvex_layer(src/ui/qt TARGET zorvex_qt USES src/ui src/archive)
zorvex_layer(src/cli TARGET zorvex_cli USES src/ui src/archive)
zorvex_layer(src/cli/qt TARGET zorvex_cli_qt USES src/cli src/ui/qt)
# The programs: zorvex, and zorvex-cli with the render command when the Qt
# layer is built.
zorvex_layer(src/app USES src/ui/qt)
zorvex_layer(src/cli/main.cpp USES src/cli/qt)

# Tests, fuzz targets and benchmarks: each sees the layer it exercises and
# the shared test helpers.
zorvex_layer(tests/support USES src/ui)
zorvex_layer(tests/support/chess USES tests/support src/chess)
# The Qt test programs' main(), their script at the windows and the whole
# program as a fixture.
zorvex_layer(tests/support/qt USES tests/support src/ui/qt)
zorvex_layer(tests/program USES tests/support src/text)
zorvex_layer(tests/text USES tests/support src/text)
zorvex_layer(tests/archive USES tests/support src/archive)
zorvex_layer(tests/chess USES tests/support tests/support/chess src/chess)
zorvex_layer(tests/movetext USES tests/support tests/support/chess src/movetext)
zorvex_layer(tests/pgn USES tests/support tests/support/chess src/pgn)
zorvex_layer(tests/colours USES tests/support tests/support/chess src/colours)
zorvex_layer(tests/collection USES tests/support tests/support/chess src/collection)
zorvex_layer(tests/selection USES tests/support tests/support/chess src/selection)
zorvex_layer(tests/gamelist USES tests/support tests/support/chess src/gamelist)
# The window tests build game lists with the game-list tests' builder.
zorvex_layer(tests/ui USES tests/support tests/gamelist src/ui)
zorvex_layer(tests/ui/qt USES tests/support tests/support/qt src/ui/qt)
zorvex_layer(tests/cli USES tests/support src/cli)
zorvex_layer(tests/cli/qt USES tests/support tests/support/qt src/cli/qt)
zorvex_layer(tests/install USES tests/support src/ui)
zorvex_layer(fuzz USES src/ui src/archive)
zorvex_layer(tests/hostile USES tests/support tests/support/chess fuzz src/ui)
zorvex_layer(bench USES src/ui/qt)
