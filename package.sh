#!/usr/bin/env bash
# Builds the Debian package build/package/abjad_VERSION_ARCH.deb: a release build without the tests,
# installed into /usr by CPack. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh --package
dir=build/package
# Debian's hardening flags (stack protector, fortified calls, read-only relocations, immediate
# binding); the release build's -Os stays.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP="-g -O2" DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cmake --preset release -B "$dir" -DABJAD_TESTS=OFF \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
rm -f "$dir"/abjad_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$(pwd)/$dir"/abjad_*.deb
