#!/usr/bin/env bash
# Builds the Debian package and proves it as a parent would meet it: lintian, the menu entry's and
# the AppStream file's validators, the files checked against each other, then installed with apt
# into a clean Debian root (debootstrap, kept in build/debian-root/base between runs), played there
# with /usr read-only by a plain user, and removed leaving no file behind. Needs root (chroot, mount).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
say() { echo "package test: $*"; }
fail() { echo "package test: FAILED: $*" >&2; exit 1; }
started=$SECONDS

deb=$(./package.sh | tail -n 1)
[ -f "$deb" ] || fail "package.sh made no package"
version=$(dpkg-deb -f "$deb" Version)
say "$(basename "$deb"), $(du -k "$deb" | cut -f1) KB, depends: $(dpkg-deb -f "$deb" Depends)"

# Lintian's errors fail; its warnings are shown.
lintian_status=0
lintian --fail-on error "$deb" >"$root/build/lintian.txt" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$root/build/lintian.txt" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

work=$root/build/package-test
rm -rf "$work/tree" "$work/broken"
mkdir -p "$work"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work"/tree/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  { appstreamcli validate --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml; fail "appstreamcli validate"; }
python3 tests/packaging/package_files.py "$work/tree" || fail "the package's files disagree"
# The check itself must see each kind of fault.
for breakage in "usr/share/icons/hicolor/64x64" "usr/share/abjad/screenshots/menu.png"; do
  rm -rf "$work/broken" && cp -a "$work/tree" "$work/broken" && rm -rf "${work:?}/broken/$breakage"
  if python3 tests/packaging/package_files.py "$work/broken" 2>/dev/null; then fail "no fault seen without $breakage"; fi
done
rm -rf "$work/broken"

# A clean root of the machine's own Debian release, made once.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
mirror=http://deb.debian.org/debian
cache=$root/build/debian-root
if [ ! -f "$cache/base.done" ] || [ "$(cat "$cache/base.done")" != "$suite" ]; then
  say "making a clean $suite root (once)"
  rm -rf --one-file-system "$cache/base"
  mkdir -p "$cache"
  debootstrap --variant=minbase "$suite" "$cache/base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log"; fail "debootstrap"; }
  echo "$suite" >"$cache/base.done"
fi

run=$work/root
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  mounts=()
}
trap cleanup EXIT
mount_at() { mount "$@"; mounts+=("${@: -1}"); }
rm -rf --one-file-system "$run"
cp -a "$cache/base" "$run"
mkdir -p "$cache/archives/partial"
mount_at --bind "$cache/archives" "$run/var/cache/apt/archives"
mount_at -t proc proc "$run/proc"
cp /etc/resolv.conf "$run/etc/resolv.conf"
cat >"$run/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
SOURCES
in_root() { chroot "$run" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq >/dev/null
in_root useradd -m -u 4242 child
cp "$deb" "$run/tmp/abjad.deb"

# First install: apt brings what the package depends on. Removed again, the root with those
# dependencies is what the second install and removal must leave as it was.
in_root apt-get install -y -qq --no-install-recommends /tmp/abjad.deb >"$work/apt.log" 2>&1 ||
  { tail -n 20 "$work/apt.log"; fail "apt could not install the package"; }
in_root dpkg --purge abjad >/dev/null
listing() {
  (cd "$run" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./home -o -path ./var/cache/apt -o \
    -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./root \) -prune -o -print | sort)
}
listing >"$work/before.txt"
in_root dpkg -i /tmp/abjad.deb >/dev/null

# The prefix read-only; a plain user runs the app; nothing outside the user's home and /tmp changes.
mount_at --bind "$run/usr" "$run/usr"
mount -o remount,bind,ro "$run/usr"
touch "$run/tmp/stamp"
as_child() {
  chroot --userspec=4242:4242 "$run" env -i PATH=/usr/bin:/bin HOME=/home/child SDL_AUDIODRIVER=dummy "$@"
}
got=$(as_child abjad --version)
[ "$got" = "abjad $version" ] || fail "abjad --version printed \"$got\", not \"abjad $version\""
as_child abjad --tour /tmp/tour >"$work/tour.out" 2>&1 || { tail -n 20 "$run/tmp/tour/tour.log"; fail "the installed tour"; }
[ -f "$run/tmp/tour/07_menu.png" ] || fail "the installed tour wrote no screenshot of the menu"
as_child abjad --headless --seconds 1 --screenshot /tmp/first.png >"$work/run.out" 2>&1 || fail "the installed app's plain run"
[ -d "$run/home/child/.local/share/abjad" ] || fail "the app kept no data in the user's XDG data folder"
[ -d "$run/home/child/.cache/abjad" ] || fail "the app kept no picture cache in the user's XDG cache folder"
changed=$(cd "$run" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./home/child \) -prune -o -newer tmp/stamp -print)
[ -z "$changed" ] || fail "the app wrote outside the user's home: $changed"
umount "$run/usr"
unset 'mounts[${#mounts[@]}-1]'

in_root dpkg --purge abjad >/dev/null
listing >"$work/after.txt"
if ! diff -u "$work/before.txt" "$work/after.txt" >"$work/left.diff"; then
  cat "$work/left.diff"
  fail "removing the package left files behind or took others away"
fi
if grep -i "abjad" "$work/before.txt"; then fail "files named after the app are left after removal"; fi
cleanup
rm -rf --one-file-system "$run"
say "ok: installed, played read-only and removed cleanly ($((SECONDS - started)) s)"
