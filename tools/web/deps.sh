#!/usr/bin/env bash
# Installs what the web build and its browser tests need, only when something is missing: the
# Emscripten toolchain, Chromium, and a deb-src entry so that apt-get source can fetch the
# libraries' Debian sources.
set -euo pipefail
packages=(emscripten node-acorn chromium dpkg-dev xz-utils python3 librsvg2-bin python3-fonttools python3-pil)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

src_file=/etc/apt/sources.list.d/abjad-web-src.sources
need_update=0
if [ ! -f "$src_file" ]; then
  # The same archives the machine installs from, as sources.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > /tmp/abjad-web-src.$$
  else
    cat > /tmp/abjad-web-src.$$ <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  fi
  "${sudo_cmd[@]}" install -m 644 /tmp/abjad-web-src.$$ "$src_file"
  rm -f /tmp/abjad-web-src.$$
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
