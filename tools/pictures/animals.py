"""The children's animals, the sleeping animal of the rest screen and the parent button:
assets/ui/animal_<name>.svg, animal_sleep.svg, parent.svg.

Run: python3 tools/pictures/animals.py   (rewrites the files in place)
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
DEST = os.path.join(HERE, "..", "..", "assets", "ui")
WHITE = "#ffffff"
INK = "#2b2b2b"
PINK = "#f49ab0"


def eyes(y=250, gap=62, r=20, asleep=False):
    if asleep:
        return [paint(path("M %d %d q 22 18 44 0" % (256 - gap - 22, y)), "none", INK, 10),
                paint(path("M %d %d q 22 18 44 0" % (256 + gap - 22, y)), "none", INK, 10)]
    out = []
    for x in (256 - gap, 256 + gap):
        out += [paint(circle(x, y, r), INK), paint(circle(x + 7, y - 7, r * 0.35), WHITE)]
    return out


def smile(y=320):
    return [paint(path("M 226 %d q 30 26 60 0" % y), "none", INK, 9)]


def face(ears, head, colour, muzzle=None, extra=(), asleep=False):
    parts = [(s, c) for s, c in ears] + [(head, colour)]
    items = outlined(parts, 10)
    if muzzle:
        items.append(paint(muzzle, lighter_of(colour)))
    items += list(extra)
    items += eyes(asleep=asleep)
    items += [paint(ellipse(256, 296, 20, 14), INK)]
    items += smile()
    return document(512, 512, items)


def lighter_of(c):
    a = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (255 - x) * 0.55) for x in a)


def cat():
    c = "#f4a340"
    ears = [(poly([(120, 210), (150, 70), (240, 150)]), c), (poly([(392, 210), (362, 70), (272, 150)]), c)]
    whiskers = [paint(line([(150, 300), (60, 285)]), "none", INK, 6), paint(line([(362, 300), (452, 285)]), "none", INK, 6)]
    return face(ears, circle(256, 280, 170), c, ellipse(256, 320, 80, 55), whiskers)


def rabbit():
    c = "#e8e2f0"
    ears = [(ellipse(190, 110, 46, 110), c), (ellipse(322, 110, 46, 110), c)]
    inner = [paint(ellipse(190, 110, 20, 80), PINK), paint(ellipse(322, 110, 20, 80), PINK)]
    return face(ears, circle(256, 300, 160), c, ellipse(256, 330, 70, 50), inner)


def bear():
    c = "#9a6a40"
    ears = [(circle(130, 140, 62), c), (circle(382, 140, 62), c)]
    return face(ears, circle(256, 280, 170), c, ellipse(256, 320, 90, 65))


def elephant():
    c = "#9fb3c8"
    ears = [(ellipse(100, 260, 90, 120), c), (ellipse(412, 260, 90, 120), c)]
    trunk = [paint(path("M 256 300 q 0 120 -50 150"), "none", darker_of(c), 44)]
    return face(ears, circle(256, 260, 150), c, None, trunk)


def darker_of(c):
    a = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x * 0.8) for x in a)


def fish():
    c = "#3fa9f5"
    tail = [(poly([(430, 270), (500, 170), (500, 370)]), c)]
    fin = [paint(poly([(240, 120), (320, 150), (240, 180)]), darker_of(c))]
    return face(tail, ellipse(240, 270, 200, 140), c, None, fin)


def owl():
    c = "#8d6e63"
    ears = [(poly([(110, 180), (130, 70), (210, 130)]), c), (poly([(402, 180), (382, 70), (302, 130)]), c)]
    rings = [paint(circle(194, 250, 54), WHITE), paint(circle(318, 250, 54), WHITE)]
    beak = [paint(poly([(236, 290), (276, 290), (256, 330)]), "#ffb020")]
    return face(ears, ellipse(256, 280, 170, 180), c, None, rings + beak)


def frog():
    c = "#5cc45c"
    ears = [(circle(170, 150, 66), c), (circle(342, 150, 66), c)]
    return face(ears, ellipse(256, 300, 200, 150), c)


def lion():
    c = "#f2c14e"
    mane = [(path(scallop(256, 280, 190, 14, 18)), "#c8742a")]
    return face(mane, circle(256, 280, 150), c, ellipse(256, 320, 70, 50))


ANIMALS = {"cat": cat, "rabbit": rabbit, "bear": bear, "elephant": elephant,
           "fish": fish, "owl": owl, "frog": frog, "lion": lion}


def sleeping():
    """A bear asleep on a cushion under a moon: the rest screen."""
    c = "#9a6a40"
    items = [paint(circle(400, 100, 60), "#fff3b0"), paint(circle(425, 85, 52), "#1f2d4d")]
    items += outlined([(ellipse(256, 430, 220, 60), "#7e9fd8")], 8)
    items += outlined([(circle(150, 200, 50), c), (circle(362, 200, 50), c), (circle(256, 300, 140), c)], 10)
    items.append(paint(ellipse(256, 340, 75, 52), lighter_of(c)))
    items += [paint(path("M 186 280 q 22 18 44 0"), "none", INK, 10),
              paint(path("M 282 280 q 22 18 44 0"), "none", INK, 10),
              paint(ellipse(256, 325, 18, 12), INK)]
    for x, y, s in ((80, 120, 1.0), (120, 70, 0.7)):
        z = [(x, y), (x + 40 * s, y), (x, y + 40 * s), (x + 40 * s, y + 40 * s)]
        items.append(paint(line(z), "none", WHITE, 8))
    return document(512, 512, items)


def parent():
    """A round button with a grown-up's silhouette holding a small one's hand."""
    blue = "#5a6cc8"
    items = outlined([(circle(128, 136, 116), "#3d4a8c"), (circle(128, 124, 116), blue)], 6)
    items += [paint(circle(104, 78, 22), WHITE), paint(path(rounded_path([(74, 106), (134, 106), (134, 196), (74, 196)], 14)), WHITE),
              paint(circle(166, 120, 15), WHITE), paint(path(rounded_path([(148, 140), (184, 140), (184, 196), (148, 196)], 10)), WHITE),
              paint(line([(134, 150), (150, 156)]), "none", WHITE, 10)]
    return document(256, 256, items)


def main():
    os.makedirs(DEST, exist_ok=True)
    out = {"animal_" + name: draw() for name, draw in ANIMALS.items()}
    out["animal_sleep"] = sleeping()
    out["parent"] = parent()
    for name, text in out.items():
        write(os.path.join(DEST, name + ".svg"), text)


if __name__ == "__main__":
    main()
