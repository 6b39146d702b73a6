#!/usr/bin/env bash
# The site from a finished web build: the page, its script and wasm, the assets package (with the
# font cut to the app's characters), the manifest, icons and last the offline worker. The same
# build gives the same bytes: files go into the package in a fixed order and nothing records a time.
#   tools/web/make_site.sh BIN_FOLDER SITE_FOLDER
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BIN_FOLDER SITE_FOLDER" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
web=$root/engine/platform/web
# Debian's python, where its fontTools lives.
python=/usr/bin/python3

# Only a folder of ours is emptied: a built site (it has index.html) or an empty one.
if [ -n "$(ls -A "$out")" ] && [ ! -f "$out/index.html" ]; then
  echo "make_site: $out holds other files; refusing to empty it" >&2
  exit 2
fi
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$bin/abjad.js" "$bin/abjad.wasm" "$out/"
# The app's font travels with the assets (a browser has no /usr/share/fonts), only the characters
# its texts can use.
"$python" "$root/tools/web/font_subset.py" make /usr/share/fonts/truetype/andika/Andika-Regular.ttf "$work/Andika-Regular.ttf"
"$python" "$root/tools/web/font_subset.py" check "$work/Andika-Regular.ttf"
preload=()
while IFS= read -r file; do preload+=("$bin/assets/$file@/assets/$file"); done < <(cd "$bin/assets" && find . -type f -not -path './tour/*' | sed 's|^\./||' | LC_ALL=C sort)
preload+=("$work/Andika-Regular.ttf@/assets/fonts/Andika-Regular.ttf")
# Run in the site folder: the package's name in assets.js is the path it is given.
(cd "$out" && "$python" /usr/share/emscripten/tools/file_packager.py assets.data --preload "${preload[@]}" \
  --js-output=assets.js --no-node 2>&1 | grep -v "Remember to build the main file" || true)
# The packager names each package with a random id (used only by its own IndexedDB cache, which is
# off): the package's hash takes its place.
id=$(sha256sum "$out/assets.data" | cut -c1-32 | sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')
sed -i -E "s/\"package_uuid\": \"[0-9a-f-]+\"/\"package_uuid\": \"$id\"/" "$out/assets.js"

# The page learns the sizes its loading bar weighs: the wasm's and the package's.
sed -e "s/data-wasm=\"0\"/data-wasm=\"$(stat -c %s "$out/abjad.wasm")\"/" \
  -e "s/data-data=\"0\"/data-data=\"$(stat -c %s "$out/assets.data")\"/" "$bin/abjad.html" > "$out/index.html"

# Installable and offline: the page's script, the manifest, icons from the app's logo, and last the
# service worker, which lists (and hashes) every other file of the build.
cp "$web/page.js" "$out/page.js"
cp "$web/manifest.webmanifest" "$out/manifest.webmanifest"
"$python" "$root/tools/web/app_icons.py" "$out"
python3 "$root/tools/web/service_worker.py" "$out"
