#!/usr/bin/env python3
"""Makes the web app's icons from the app's own logo: its first letter on the page's blue, as PNGs
drawn by rsvg-convert. OUT gets icon-192.png and icon-512.png (a rounded square), icon-maskable-512.png
(the whole square, the letter inside the middle 80 % that every mask keeps) and apple-touch-icon.png,
each then kept as a PNG of 128 colours (a few flat colours and their edges: a quarter of the bytes)."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(__file__).resolve().parents[2]
logo = root / "assets/ui/logo.svg"
blue = "#2b9fe0"
# The logo's "A" and its shadow centre near (125, 180) and span about 250 x 300 logo units.
letter_centre = (125, 186)


def letter() -> str:
    match = re.search(r"<g\b.*?</g>", logo.read_text(), re.S)
    if not match:
        sys.exit(f"app_icons: no letter group in {logo}")
    return match.group(0)


def icon_svg(size_of_letter: float, rounded: bool) -> str:
    scale = size_of_letter / 300
    dx, dy = 256 - letter_centre[0] * scale, 256 - letter_centre[1] * scale
    corner = ' rx="96"' if rounded else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            f'<rect width="512" height="512"{corner} fill="{blue}"/>'
            f'<circle cx="256" cy="256" r="{size_of_letter * 0.62:.0f}" fill="#ffd23f"/>'
            f'<g transform="translate({dx:.1f} {dy:.1f}) scale({scale:.4f})">{letter()}</g></svg>')


def main(out: Path) -> None:
    # Only the web's icons are cut to fewer colours: the desktop package draws from icon_svg alone
    # and needs no imaging library.
    from PIL import Image

    out.mkdir(parents=True, exist_ok=True)
    wanted = [("icon-192.png", 192, 300, True), ("icon-512.png", 512, 300, True),
              ("icon-maskable-512.png", 512, 240, False), ("apple-touch-icon.png", 180, 300, False)]
    with tempfile.TemporaryDirectory() as tmp:
        for name, pixels, size_of_letter, rounded in wanted:
            svg = Path(tmp) / (name + ".svg")
            svg.write_text(icon_svg(size_of_letter, rounded))
            drawn = Path(tmp) / name
            subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(pixels), "-o", str(drawn), str(svg)],
                           check=True)
            Image.open(drawn).convert("RGBA").quantize(colors=128, method=Image.Quantize.FASTOCTREE).save(
                out / name, "PNG", optimize=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: app_icons.py OUT_FOLDER")
    main(Path(sys.argv[1]))
