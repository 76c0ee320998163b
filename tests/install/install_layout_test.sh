#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs:
# both programs, the desktop entry and the metainfo (each passing its
# validator), the icon in the hicolor theme at every size, the manual pages and
# the sample collection, which the installed zorvex-cli replays without a bad
# game.
#
# usage: install_layout_test.sh CMAKE BUILD_DIR HAVE_PROGRAMS BINDIR DATADIR MANDIR PRIVATEDIR
# Exits 77 (skipped) when the build has not defined both programs.
set -euo pipefail

cmake=$1 build=$2 have_programs=$3 bindir=$4 datadir=$5 mandir=$6 privatedir=$7
app_id=org.zorvex.Zorvex
sample=openings-and-classics.pgn

if [ "$have_programs" != 1 ]; then
  echo "SKIPPED: this build defines no zorvex or no zorvex-cli target (ZORVEX_BUILD_GUI off?)"
  exit 77
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" ||
  { cat "$prefix/install.log"; echo "FAIL: cmake --install"; exit 1; }

expected=(
  "$bindir/zorvex"
  "$bindir/zorvex-cli"
  "$privatedir/zorvex-render"
  "$privatedir/zorvex-decoder.so"
  "$datadir/applications/$app_id.desktop"
  "$datadir/metainfo/$app_id.metainfo.xml"
  "$datadir/icons/hicolor/scalable/apps/$app_id.svg"
  "$mandir/man1/zorvex.1"
  "$mandir/man1/zorvex-cli.1"
  "$datadir/zorvex/$sample"
)
icon_sizes=(16 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
  expected+=("$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "not installed: $file"
done
for program in "$bindir/zorvex" "$bindir/zorvex-cli" "$privatedir/zorvex-render"; do
  [ -x "$prefix/$program" ] || fail "not executable: $program"
done

# Reads a 32-bit big-endian number at a byte offset of a file.
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }

for size in "${icon_sizes[@]}"; do
  png="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -s "$png" ] || continue
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || { fail "not a PNG: $png"; continue; }
  width=$(be32 "$png" 16) height=$(be32 "$png" 20)
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "icon ${size}x${size} is ${width}x${height}"
done

desktop="$prefix/$datadir/applications/$app_id.desktop"
if [ -s "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate $app_id.desktop"
  grep -qx 'Exec=zorvex %f' "$desktop" || fail "the desktop entry does not pass the file: Exec"
  grep -qx 'Actions=clean;' "$desktop" || fail "the desktop entry has no clean action"
  sed -n '/^\[Desktop Action clean\]$/,$p' "$desktop" | grep -qx 'Exec=zorvex --clean %f' ||
    fail "the clean action does not pass the file to --clean"
  grep -qx 'Name=Open without comments and variations' "$desktop" || fail "the clean action's name"
  grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "desktop entry Categories"
  # PGN files and the compressed forms the program opens.
  mime_types=$(sed -n 's/^MimeType=//p' "$desktop")
  for type in application/vnd.chess-pgn application/x-chess-pgn application/gzip \
    application/x-bzip application/x-bzip2 application/x-xz application/zstd application/zip; do
    [[ ";$mime_types" == *";$type;"* ]] || fail "desktop entry MimeType lacks $type"
  done
  grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry Icon"
fi

metainfo="$prefix/$datadir/metainfo/$app_id.metainfo.xml"
if [ -s "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $app_id.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed desktop entry"
fi

for page in zorvex zorvex-cli; do
  file="$prefix/$mandir/man1/$page.1"
  [ -s "$file" ] || continue
  warnings=$(groff -man -ww -z "$file" 2>&1) || fail "groff cannot format $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done

if [ -x "$prefix/$bindir/zorvex-cli" ] && [ -s "$prefix/$datadir/zorvex/$sample" ]; then
  summary=$("$prefix/$bindir/zorvex-cli" check "$prefix/$datadir/zorvex/$sample" 2>&1 | tail -n 1) ||
    fail "installed zorvex-cli check: $summary"
  case "$summary" in
    games\ *,\ bad\ 0,\ signature\ *) ;;
    *) fail "installed zorvex-cli check: $summary" ;;
  esac
fi

# The installed zorvex-cli finds its decoder and its render program.
if [ -x "$prefix/$bindir/zorvex-cli" ] && [ -s "$prefix/$datadir/zorvex/$sample" ]; then
  gzip -9nc "$prefix/$datadir/zorvex/$sample" >"$prefix/$sample.gz"
  plain=$("$prefix/$bindir/zorvex-cli" check "$prefix/$datadir/zorvex/$sample" 2>&1 | tail -n 1)
  gzipped=$("$prefix/$bindir/zorvex-cli" check "$prefix/$sample.gz" 2>&1 | tail -n 1)
  [ "$gzipped" = "$plain" ] || fail "installed zorvex-cli check of a .gz: $gzipped"
fi
if [ -x "$prefix/$bindir/zorvex-cli" ] && [ -s "$prefix/$datadir/zorvex/$sample" ]; then
  picture="$prefix/window.png"
  rendered=$(QT_QPA_PLATFORM=offscreen "$prefix/$bindir/zorvex-cli" render \
    "$prefix/$datadir/zorvex/$sample" -o "$picture" 2>&1) || fail "installed zorvex-cli render: $rendered"
  [ "$(od -An -tx1 -N8 "$picture" 2>/dev/null | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "installed zorvex-cli render wrote no PNG picture"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed"
  exit 1
fi
echo "installed ${#expected[@]} files under a scratch prefix; all checks passed"
