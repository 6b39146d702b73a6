#!/usr/bin/env python3
"""The web build's font cut down to the characters the app can show, and the check that it covers
every text of the app (the string literals of its sources and its settings file).
  font_subset.py make FONT OUT    writes the subset of FONT to OUT
  font_subset.py check FONT       fails, naming them, when a character of the app's texts is missing
                                  or the box drawn for a missing character has no outline
"""
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

root = Path(__file__).resolve().parents[2]
# Where the app's texts are written: its code, and the settings file shipped with it.
text_folders = ["app", "core", "navigation", "menus", "tracing", "matching", "games", "ads", "layout", "scenes",
                "engine"]
text_files = ["assets/settings/settings.txt"]

# Beyond what the texts use today: every letter and sign of Indonesian and English as typed (ASCII,
# Latin-1 for names and loanwords such as "café"), and the typographic quotes, dashes and ellipsis.
base = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                                            0x2026}

literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
escape = re.compile(rb"\\(x[0-9a-fA-F]{1,2}|[0-7]{1,3}|.)")


def decode(body: str) -> str:
    """A C++ literal's characters as the program sees them (its escapes read)."""
    def one(m):
        e = m.group(1)
        if e[:1] == b"x":
            return bytes([int(e[1:], 16)])
        if e[:1].isdigit():
            return bytes([int(e, 8) & 0xFF])
        return {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"0": b"\0"}.get(e, e)
    return escape.sub(one, body.encode()).decode("utf-8", "replace")


def app_texts() -> set:
    """Every character the app's texts may show (control characters aside)."""
    chars = set()
    for folder in text_folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                for m in literal.finditer(path.read_text(encoding="utf-8", errors="replace")):
                    chars |= {ord(c) for c in decode(m.group(1))}
    for name in text_files:
        chars |= {ord(c) for c in (root / name).read_text(encoding="utf-8")}
    return {c for c in chars if c >= 0x20 and c != 0x7F}


def make(font: Path, out: Path) -> None:
    options = subset.Options()
    # The box drawn for a character the font lacks keeps its outline.
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = True
    # SDL_ttf is built without HarfBuzz: the layout tables (and Graphite's) are never read.
    options.layout_features = []
    options.drop_tables += ["GPOS", "GSUB", "GDEF", "Silf", "Silt", "Sill", "Glat", "Gloc", "Feat"]
    subsetter = subset.Subsetter(options)
    # No time stamp of the moment it was made: the same font gives the same bytes.
    face = TTFont(font, recalcTimestamp=False)
    subsetter.populate(unicodes=sorted(base | app_texts()))
    subsetter.subset(face)
    face.save(out, reorderTables=True)


def check(font: Path) -> int:
    face = TTFont(font)
    cmap = face.getBestCmap()
    missing = sorted(c for c in app_texts() if c not in cmap)
    problems = []
    if missing:
        problems.append("missing " + " ".join(f"U+{c:04X} ({chr(c)})" for c in missing))
    notdef = face["glyf"][".notdef"] if "glyf" in face else None
    if notdef is None or notdef.numberOfContours == 0:
        problems.append("the box for a missing character has no outline")
    for problem in problems:
        print(f"font_subset: {font}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "make":
        make(Path(sys.argv[2]), Path(sys.argv[3]))
    elif len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(check(Path(sys.argv[2])))
    else:
        sys.exit(__doc__)
