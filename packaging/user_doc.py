#!/usr/bin/env python3
"""Writes the README's part for the people who install and run the app: its opening, "Install"
and "Running the app" (the rest is for those who build and change it)."""
import re
import sys
from pathlib import Path

KEPT = ("Install", "Running the app")


def user_part(readme: str) -> str:
    sections = re.split(r"(?m)^(?=## )", readme)
    kept = [sections[0]] + [s for s in sections[1:] if s.splitlines()[0][3:].strip() in KEPT]
    missing = [name for name in KEPT if not any(s.startswith(f"## {name}\n") for s in kept)]
    if missing:
        sys.exit(f"user_doc: the README has no section {', '.join(missing)}")
    return "".join(kept).rstrip() + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: user_doc.py README.md OUT")
    Path(sys.argv[2]).write_text(user_part(Path(sys.argv[1]).read_text()))
