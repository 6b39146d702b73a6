#!/usr/bin/env python3
"""Makes the desktop icons from the app's own logo, as the web app's icons are made: OUT gets the
hicolor layout, SIZExSIZE/apps/ID.png for each size and scalable/apps/ID.svg."""
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools/web"))
from app_icons import icon_svg  # noqa: E402  (the web icons' drawing, so both look the same)

SIZES = (48, 64, 128, 256, 512)


def main(out: Path, app_id: str) -> None:
    shutil.rmtree(out, ignore_errors=True)  # icons of an earlier id would be installed too
    scalable = out / "scalable/apps"
    scalable.mkdir(parents=True, exist_ok=True)
    svg = scalable / f"{app_id}.svg"
    svg.write_text(icon_svg(300, True) + "\n")
    for pixels in SIZES:
        folder = out / f"{pixels}x{pixels}/apps"
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(pixels), "-o", str(folder / f"{app_id}.png"),
                        str(svg)], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: icons.py OUT_FOLDER APP_ID")
    main(Path(sys.argv[1]), sys.argv[2])
