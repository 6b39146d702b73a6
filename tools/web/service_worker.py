#!/usr/bin/env python3
"""Writes SITE/sw.js from the service worker's template: the build named by the hash of every file
in SITE (names and contents, sw.js aside), and each file with the hash of its contents; the page
itself (index.html) is listed as the folder, the address it is visited at."""
import hashlib
import json
import sys
from pathlib import Path

root = Path(__file__).resolve().parents[2]
template = root / "engine/platform/web/service_worker.js"


def main(site: Path) -> None:
    files = sorted(p.name for p in site.iterdir() if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    hashes = {}
    for name in files:
        body = (site / name).read_bytes()
        digest.update(name.encode() + b"\0" + body + b"\0")
        hashes["./" if name == "index.html" else name] = hashlib.sha256(body).hexdigest()
    build = digest.hexdigest()[:16]
    text = template.read_text().replace("@BUILD@", build).replace("@FILES@", json.dumps(hashes, indent=0, sort_keys=True))
    (site / "sw.js").write_text(text)
    print(f"web: offline build {build}, {len(files)} files")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: service_worker.py SITE_FOLDER")
    main(Path(sys.argv[1]))
