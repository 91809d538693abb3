#!/usr/bin/env bash
# Installs every Debian package Hillhop needs to build, run and test, when it is missing.
# Usage: scripts/setup.sh [--web] [--package] [--test]
#   --web      adds the browser build's toolchain (Debian's emscripten) and what builds its libraries
#   --package  adds Debian's packaging tools, which build and check the game's .deb
#   --test     adds what only the test suite needs, the browser build, a browser to test it in,
#              the packaging tools with a manual reader for the package test, and the virtual
#              display the idle benchmark runs the game on
set -euo pipefail

packages=(
  build-essential cmake pkg-config git gettext
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-sil-andika fonts-dejavu-core
  libopenal-dev libvorbis-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
web_packages=(emscripten tcl xz-utils python3 vorbis-tools brotli)
package_packages=(debhelper dpkg-dev lintian)
for_tests=0
for option in "$@"; do
  case "$option" in
    --web) packages+=("${web_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --test) for_tests=1
            packages+=(mono-mcs clang libclang-rt-14-dev locales desktop-file-utils appstream "${web_packages[@]}"
                       chromium chromium-driver python3-selenium "${package_packages[@]}" man-db
                       xvfb) ;;
    *) echo "setup.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The date tests read and write a German machine's dates, so the test set-up needs that locale.
need_locale=0
if [[ $for_tests -eq 1 ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  need_locale=1
fi

if [[ ${#missing[@]} -eq 0 && $need_locale -eq 0 ]]; then
  exit 0
fi

locale_command="localedef -i de_DE -f UTF-8 de_DE.UTF-8"
if [[ $(id -u) -ne 0 ]]; then
  if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Hillhop needs these Debian packages, which are not installed:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  fi
  if [[ $need_locale -eq 1 ]]; then
    echo "The tests need the German locale:  sudo $locale_command" >&2
  fi
  echo "Run that (as root) and start again." >&2
  exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [[ $need_locale -eq 1 ]]; then
  echo "Adding the de_DE.UTF-8 locale"
  $locale_command
fi
