#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when something is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config libgtest-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev zlib1g-dev
  fonts-sil-andika fonts-dejavu-core
  espeak-ng sox libsox-fmt-base python3 libstb-dev librsvg2-bin
  xvfb xauth
)
# --package: also what building and checking the Debian package needs (./package.sh, its test).
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev fakeroot file lintian desktop-file-utils appstream debootstrap)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
