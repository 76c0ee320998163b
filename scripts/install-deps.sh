#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Zorvex
# needs. Does nothing when all of them are there. Works as root or via sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev
  libxcb1-dev libxcb-xinput-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  # compressed and zipped game files; the tools make the tests' copies
  libarchive-dev zlib1g-dev libzstd-dev gzip bzip2 xz-utils zstd zip
  pgn-extract
  xvfb xauth
  clang-format clang-tidy
  desktop-file-utils appstream groff-base
  # the Debian package: CPack's DEB generator, its dependencies and its checks
  dpkg-dev fakeroot file lintian
  # the yardstick of scripts/cli_figures.sh
  pgn-extract
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
