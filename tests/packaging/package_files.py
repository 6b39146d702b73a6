#!/usr/bin/env python3
"""Checks the files of an unpacked package against each other: the menu entry's icon is there at
every size (a PNG of that size) and as SVG, the AppStream file launches that entry, and every
screenshot it lists is in share/abjad/screenshots under the same name, as big as it says; the manual
page, the documents and the tour are there.
    package_files.py TREE        (TREE holds usr/ of the package)"""
import struct
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from urllib.parse import urlparse

SIZES = (48, 64, 128, 256, 512)


def png_size(path: Path) -> tuple[int, int]:
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return (0, 0)
    return struct.unpack(">II", head[16:24])


def desktop_keys(path: Path) -> dict[str, str]:
    keys = {}
    for line in path.read_text().splitlines():
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            keys[key.strip()] = value.strip()
    return keys


def problems(tree: Path) -> list[str]:
    share = tree / "usr/share"
    found = []
    entries = sorted((share / "applications").glob("*.desktop"))
    infos = sorted((share / "metainfo").glob("*.metainfo.xml"))
    if len(entries) != 1 or len(infos) != 1:
        return [f"want one desktop entry and one metainfo file, found {len(entries)} and {len(infos)}"]
    entry, info = entries[0], infos[0]
    icon = desktop_keys(entry).get("Icon", "")
    if not icon or "/" in icon:
        found.append(f"{entry.name}: Icon should be a theme name, not \"{icon}\"")
    for size in SIZES:
        png = share / f"icons/hicolor/{size}x{size}/apps/{icon}.png"
        if not png.is_file():
            found.append(f"no icon {png.relative_to(tree)}")
        elif png_size(png) != (size, size):
            found.append(f"{png.relative_to(tree)} is {png_size(png)}, not {size}x{size}")
    if not (share / f"icons/hicolor/scalable/apps/{icon}.svg").is_file():
        found.append(f"no scalable icon {icon}.svg")

    for needed in ("man/man6/abjad.6.gz", "doc/abjad/README.md", "doc/abjad/copyright", "abjad/tour"):
        if not (share / needed).exists():
            found.append(f"no usr/share/{needed}")

    root = ET.parse(info).getroot()
    launch = root.findtext("launchable[@type='desktop-id']")
    if launch != entry.name:
        found.append(f"{info.name} launches {launch}, the entry is {entry.name}")
    if root.findtext("id") != entry.name.removesuffix(".desktop"):
        found.append(f"{info.name} has the id {root.findtext('id')}, the entry is {entry.name}")
    images = root.findall("screenshots/screenshot/image")
    if len(images) < 3:
        found.append(f"{info.name} lists {len(images)} screenshots, fewer than 3")
    for image in images:
        name = Path(urlparse(image.text or "").path).name
        shot = share / "abjad/screenshots" / name
        if not shot.is_file():
            found.append(f"screenshot {name} is listed but not in the package")
        elif png_size(shot) != (int(image.get("width", 0)), int(image.get("height", 0))):
            found.append(f"screenshot {name} is {png_size(shot)}, the file says {image.get('width')}x{image.get('height')}")
    return found


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: package_files.py TREE")
    wrong = problems(Path(sys.argv[1]))
    for line in wrong:
        print(f"package: {line}", file=sys.stderr)
    sys.exit(1 if wrong else 0)
