#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh builds, as a user's apt
# would take it: its name and control fields, the dependencies read from the
# programs, exactly the files it should hold with Debian's owners and
# permissions (nothing of the build or source tree, not even a path inside a
# file), the versions of the programs, the changelog and the manual pages
# being one, lintian without an error or a warning, and the programs unpacked
# from it starting and replaying the bundled sample to its check line.
#
# usage: package_test.sh PACKAGE.deb
set -euo pipefail

[ -f "${1:-}" ] || { echo "FAIL: no package file ${1:-given}"; exit 1; }
package=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
app_id=org.zorvex.Zorvex
sample=openings-and-classics.pgn
sample_line=$(cat "$here/bundled_sample_check.txt")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
field() { dpkg-deb --field "$package" "$1"; }

echo "== dpkg-deb --info"
dpkg-deb --info "$package"

version=$(field Version)
architecture=$(field Architecture)
[ "$(field Package)" = zorvex ] || fail "Package: $(field Package)"
[ "$architecture" = "$(dpkg --print-architecture)" ] || fail "Architecture: $architecture"
[ "$(basename "$package")" = "zorvex_${version}_${architecture}.deb" ] ||
  fail "the package's file name $(basename "$package") is not zorvex_${version}_${architecture}.deb"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Installed-Size)" =~ ^[0-9]+$ ]] || fail "Installed-Size: $(field Installed-Size)"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "see a whole collection of chess games at a glance" ] ||
  fail "the description's summary: $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "the description has no long text"
! grep -Eq '&[a-z]+;' <<<"$description" || fail "the description holds an XML entity"

echo "== dpkg-deb --contents"
dpkg-deb --contents "$package" | tee "$scratch/contents" | awk '{ print $1, $2, $6 }' |
  sed 's|^\(.*\) \./|\1 |' >"$scratch/entries"

expected=(
  usr/games/zorvex
  usr/games/zorvex-cli
  usr/libexec/zorvex/zorvex-decoder.so
  usr/libexec/zorvex/zorvex-render
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/zorvex.1.gz
  usr/share/man/man1/zorvex-cli.1.gz
  "usr/share/zorvex/$sample"
  usr/share/doc/zorvex/copyright
  usr/share/doc/zorvex/changelog.gz
  usr/share/doc/zorvex/README.md.gz
  usr/share/doc/zorvex/docs/zorvex-window.png
  usr/share/lintian/overrides/zorvex
)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# The files are exactly the expected ones; the folders are exactly those that
# hold them.
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected-files"
for file in "${expected[@]}"; do
  folder=$(dirname "$file")
  while [ "$folder" != . ]; do
    echo "$folder/"
    folder=$(dirname "$folder")
  done
done | sort -u >"$scratch/expected-folders"
awk '$1 !~ /^d/ { print $3 }' "$scratch/entries" | sort >"$scratch/files"
awk '$1 ~ /^d/ && $3 != "" { print $3 }' "$scratch/entries" | sort >"$scratch/folders"
while read -r file; do fail "not in the package: $file"; done \
  < <(comm -23 "$scratch/expected-files" "$scratch/files")
while read -r file; do fail "not expected in the package: $file"; done \
  < <(comm -13 "$scratch/expected-files" "$scratch/files")
while read -r folder; do fail "folder not in the package: $folder"; done \
  < <(comm -23 "$scratch/expected-folders" "$scratch/folders")
while read -r folder; do fail "folder not expected in the package: $folder"; done \
  < <(comm -13 "$scratch/expected-folders" "$scratch/folders")

while read -r mode owner path; do
  case "$path" in
    */ | "") want=drwxr-xr-x ;;
    usr/libexec/zorvex/*.so) want=-rw-r--r-- ;;
    usr/games/* | usr/libexec/zorvex/*) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path is $mode, not $want"
  [ "$owner" = root/root ] || fail "$path belongs to $owner, not root/root"
done <"$scratch/entries"

echo "== unpacked with dpkg-deb -x"
root=$scratch/root
dpkg-deb -x "$package" "$root"
cli=$root/usr/games/zorvex-cli

# The dependencies are those of the libraries the programs load: each
# library a program names is in a package the package depends on.
depends=$(field Depends)
depended=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ :].*//')
for binary in "$root/usr/games/zorvex" "$cli" "$root/usr/libexec/zorvex/zorvex-render" \
  "$root/usr/libexec/zorvex/zorvex-decoder.so"; do
  program=$(basename "$binary")
  [ -x "$binary" ] || continue
  if ldd "$binary" | grep -q 'not found'; then
    fail "$program needs a library that is missing: $(ldd "$binary" | grep 'not found')"
  fi
  for library in $(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }'); do
    path=$(ldd "$binary" | awk -v name="$library" '$1 == name { print $3 }')
    owner=
    # A merged /usr has each library under /lib and /usr/lib; dpkg knows one.
    for candidate in "$path" "${path#/usr}" "/usr$path"; do
      owner=$(dpkg-query -S "$candidate" 2>/dev/null | sed -n '1s/[:,].*//p') || true
      if [ -n "$owner" ]; then break; fi
    done
    if [ -z "$owner" ]; then
      fail "$program needs $library, which no installed package holds"
    elif ! grep -qxF "$owner" <<<"$depended"; then
      fail "$program needs $library of $owner, which Depends does not name: $depends"
    fi
  done
done

# Nothing of the tree the package was built in, not even inside a file.
while IFS= read -r -d '' file; do
  if [[ "$file" == *.gz ]]; then reader="zcat"; else reader="cat"; fi
  if "$reader" "$file" | grep -aqF "$source_dir"; then
    fail "${file#"$root"/} holds the path $source_dir"
  fi
done < <(find "$root" -type f -print0)

cli_version=$("$cli" --version) || fail "unpacked zorvex-cli --version failed: $cli_version"
[ "$cli_version" = "zorvex-cli $version" ] ||
  fail "zorvex-cli --version prints \"$cli_version\"; the package's version is $version"
echo "zorvex-cli --version: $cli_version"

usage=$("$root/usr/games/zorvex" --help) || fail "unpacked zorvex --help failed: $usage"
grep -q '^usage: zorvex ' <<<"$usage" || fail "unpacked zorvex --help printed: $usage"

summary=$("$cli" check "$root/usr/share/zorvex/$sample" 2>&1) ||
  fail "unpacked zorvex-cli check failed: $summary"
[ "$summary" = "$sample_line" ] ||
  fail "unpacked zorvex-cli check of the sample: \"$summary\", not \"$sample_line\""
echo "zorvex-cli check $sample: $summary"

# zorvex-cli loads its decoder from the installed layout.
gzip -9nc "$root/usr/share/zorvex/$sample" >"$scratch/$sample.gz"
summary=$("$cli" check "$scratch/$sample.gz" 2>&1) || fail "unpacked zorvex-cli check of a .gz: $summary"
[ "$summary" = "$sample_line" ] ||
  fail "unpacked zorvex-cli check of the sample gzipped: \"$summary\", not \"$sample_line\""

# zorvex-cli starts its render program from the installed layout.
picture=$scratch/window.png
rendered=$(QT_QPA_PLATFORM=offscreen "$cli" render "$root/usr/share/zorvex/$sample" -o "$picture" 2>&1) ||
  fail "unpacked zorvex-cli render failed: $rendered"
[ "$(od -An -tx1 -N8 "$picture" 2>/dev/null | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "unpacked zorvex-cli render wrote no PNG picture"

doc=$root/usr/share/doc/zorvex
if zcat "$doc/changelog.gz" >"$scratch/changelog" 2>/dev/null; then
  changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version) ||
    fail "the changelog does not read as a Debian changelog"
  [ "${changelog_version:-}" = "$version" ] ||
    fail "the changelog's latest version is ${changelog_version:-none}, the package's $version"
else
  fail "changelog.gz is not a gzip file"
fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$doc/copyright" || fail "the copyright file is not in Debian's machine-readable format"
zcat "$doc/README.md.gz" | cmp -s - "$source_dir/README.md" ||
  fail "README.md.gz is not the README"

for page in zorvex zorvex-cli; do
  file=$root/usr/share/man/man1/$page.1.gz
  [ -s "$file" ] || continue
  title=$(zcat "$file" | sed -n '1{/^\.TH /p}')
  [[ "$title" == *"\"Zorvex $version\""* ]] || fail "$page.1 names another version: $title"
  warnings=$(zcat "$file" | groff -man -ww -z 2>&1) || fail "groff cannot format $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done

desktop=$root/usr/share/applications/$app_id.desktop
if [ -s "$desktop" ] && ! desktop-file-validate "$desktop"; then
  fail "desktop-file-validate $app_id.desktop"
fi
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
if [ -s "$metainfo" ] && ! appstreamcli validate --no-net "$metainfo" >"$scratch/appstream"; then
  cat "$scratch/appstream"
  fail "appstreamcli validate $app_id.metainfo.xml"
fi

echo "== lintian"
if ! lintian --fail-on error,warning --display-info --show-overrides "$package"; then
  fail "lintian found an error or a warning"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "$(basename "$package"): ${#expected[@]} files; all checks passed"
