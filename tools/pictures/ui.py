"""Buttons, flags, stars, balloons, panels and backgrounds: assets/ui/<name>.svg.

Run: python3 tools/pictures/ui.py   (rewrites the files in place)
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
DEST = os.path.join(HERE, "..", "..", "assets", "ui")
WHITE = "#ffffff"

PALETTE = {
    "red": "#e63946", "orange": "#ff8c1a", "yellow": "#ffd23a",
    "green": "#43b84a", "blue": "#2f86e6", "purple": "#9b5de5",
}


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(a, b))


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


# ---- round buttons ---------------------------------------------------------

def round_button(colour, icon):
    items = outlined([(circle(128, 136, 116), darker(colour, 0.28)), (circle(128, 124, 116), colour)], 6)
    items.append(paint(ellipse(128, 58, 72, 26), WHITE, fill_opacity=0.3))
    items += icon(colour)
    return document(256, 256, items)


def icon_play(c):
    return [paint(path(rounded_path([(98, 70), (184, 124), (98, 178)], 16)), WHITE)]


def icon_back(c):
    arrow = [(64, 124), (124, 66), (124, 100), (188, 100), (188, 148), (124, 148), (124, 182)]
    return [paint(path(rounded_path(arrow, 10)), WHITE)]


def chevron(points):
    return [paint(line(points), "none", WHITE, 34)]


def icon_home(c):
    return [paint(path(rounded_path([(128, 56), (198, 120), (180, 120), (180, 186), (76, 186), (76, 120), (58, 120)], 8)), WHITE),
            paint(rect(112, 136, 32, 50, 8), c)]


def icon_speaker(c):
    body = [(62, 104), (92, 104), (132, 68), (132, 180), (92, 144), (62, 144)]
    return [paint(path(rounded_path(body, 8)), WHITE),
            paint(path("M154 98Q172 124 154 150"), "none", WHITE, 16),
            paint(path("M174 76Q210 124 174 172"), "none", WHITE, 16)]


def icon_help(c):
    return [paint(path("M94 96C94 52 164 52 164 96C164 126 128 124 128 152"), "none", WHITE, 28),
            paint(circle(128, 188, 17), WHITE)]


def icon_cross(c):
    return [paint(path("M84 80L172 168M172 80L84 168"), "none", WHITE, 32)]


def icon_trash(c):
    return [paint(rect(70, 72, 116, 20, 8), WHITE),
            paint(path("M108 72L112 56L144 56L148 72"), "none", WHITE, 12),
            paint(path(rounded_path([(78, 100), (178, 100), (168, 192), (88, 192)], 10)), WHITE),
            paint(path("M108 116L110 176M128 116L128 176M148 116L146 176"), "none", c, 9)]


def icon_reset(c):
    a0, a1, r = -60, 230, 56
    p0 = polar(128, 126, r, a0)
    p1 = polar(128, 126, r, a1)
    arc = "M%s %sA%d %d 0 1 1 %s %s" % (num(p0[0]), num(p0[1]), r, r, num(p1[0]), num(p1[1]))
    head = [polar(128, 126, r + 30, a0 - 6), polar(128, 126, r - 30, a0 - 6), polar(128, 126, r, a0 + 34)]
    return [paint(path(arc), "none", WHITE, 26), paint(path(rounded_path(head, 6)), WHITE)]


def icon_yes(c):
    return [paint(line([(76, 128), (112, 164), (180, 88)]), "none", WHITE, 34)]


def note(c):
    return [paint(ellipse(94, 170, 26, 20, -20), WHITE), paint(ellipse(166, 154, 26, 20, -20), WHITE),
            paint(rect(106, 70, 14, 102), WHITE), paint(rect(178, 56, 14, 100), WHITE),
            paint(path("M106 70L192 50L192 84L106 104Z"), WHITE)]


def icon_music_off(c):
    return note(c) + [paint(line([(62, 62), (196, 196)]), "none", WHITE, 30),
                      paint(line([(62, 62), (196, 196)]), "none", "#e63946", 16)]


BUTTONS = {
    "btn_play": ("#3cc04a", icon_play),
    "btn_back": ("#ff9a2e", icon_back),
    "btn_home": ("#3d8bff", icon_home),
    "btn_speaker": ("#9b5de5", icon_speaker),
    "btn_help": ("#1fb5a8", icon_help),
    "btn_next": ("#2fa5e6", lambda c: chevron([(106, 72), (158, 124), (106, 176)])),
    "btn_prev": ("#2fa5e6", lambda c: chevron([(150, 72), (98, 124), (150, 176)])),
    "btn_close": ("#ff5c7a", icon_cross),
    "btn_trash": ("#e0564f", icon_trash),
    "btn_reset": ("#ffb21f", icon_reset),
    "btn_yes": ("#3cc04a", icon_yes),
    "btn_no": ("#e63946", icon_cross),
    "music_on": ("#3d8bff", note),
    "music_off": ("#a3a9b1", icon_music_off),
}


# ---- flags, stars, lock, hand ------------------------------------------------

def flag_id():
    box = rounded_rect_points(6, 6, 288, 188, 18)
    items = [paint(poly(box), WHITE), paint(poly(clip([(0, 0), (300, 0), (300, 100), (0, 100)], box)), "#e70011"),
             paint(poly(box), "none", OUT, 6)]
    return document(300, 200, items)


def flag_en():
    box = rounded_rect_points(6, 6, 288, 188, 18)

    def band(p, q, w):
        dx, dy = q[0] - p[0], q[1] - p[1]
        l = math.hypot(dx, dy)
        nx, ny = -dy / l * w / 2, dx / l * w / 2
        return clip([(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny), (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)], box)

    items = [paint(poly(box), "#1f3f99")]
    for p, q in (((0, 0), (300, 200)), ((300, 0), (0, 200))):
        items.append(paint(poly(band(p, q, 40)), WHITE))
    for p, q in (((0, 0), (300, 200)), ((300, 0), (0, 200))):
        items.append(paint(poly(band(p, q, 14)), "#d7263d"))
    items.append(paint(poly(band((150, 0), (150, 200), 62)), WHITE))
    items.append(paint(poly(band((0, 100), (300, 100), 62)), WHITE))
    items.append(paint(poly(band((150, 0), (150, 200), 34)), "#d7263d"))
    items.append(paint(poly(band((0, 100), (300, 100), 34)), "#d7263d"))
    items.append(paint(poly(box), "none", OUT, 6))
    return document(300, 200, items)


def star(fill, edge, inner):
    outer = path(rounded_path(star_points(128, 136, 120, 56), 14))
    items = [paint(outer, fill, edge, 12),
             paint(path(rounded_path(star_points(128, 136, 78, 38), 8)), inner)]
    items.append(paint(ellipse(92, 96, 18, 10, -35), WHITE, fill_opacity=0.6))
    return document(256, 256, items)


def lock():
    items = outlined([(path("M80 120L80 88C80 24 176 24 176 88L176 120"), None, "#aab4be", 26),
                      (rect(44, 112, 168, 128, 28), "#ffc62a")], 6)
    items.append(paint(rect(58, 124, 140, 18, 9), WHITE, fill_opacity=0.35))
    items.append(paint(circle(128, 166, 18), OUT))
    items.append(paint(path("M120 172L136 172L142 210L114 210Z"), OUT))
    return document(256, 256, items)


def cover():
    items = [paint(rect(6, 6, 244, 244, 44), "#eef6ff", WHITE, 8, fill_opacity=0.55, stroke_opacity=0.9),
             paint(rect(24, 20, 208, 40, 20), WHITE, fill_opacity=0.35)]
    return document(256, 256, items)


def hand():
    skin, sleeve = "#ffd3a8", "#3d8bff"
    parts = [(rect(104, 14, 46, 140, 23), skin),
             (rect(82, 112, 130, 112, 40), skin),
             (ellipse(80, 160, 22, 44, -30), skin),
             (rect(92, 214, 116, 40, 12), sleeve)]
    items = outlined(parts, 7)
    for y in (124, 154, 184):
        items.append(paint(path("M160 %dQ214 %d 200 %d" % (y, y + 4, y + 28)), "none", "#e0a070", 7))
    items.append(paint(rect(114, 24, 26, 30, 12), "#ffe8d2"))
    items.append(paint(path("M108 150Q130 170 152 158"), "none", "#e0a070", 6))
    items.append(paint(line([(100, 232), (200, 232)]), "none", darker(sleeve), 6))
    return document(256, 256, items)


def pencil(colour):
    dark, light = darker(colour, 0.2), lighter(colour, 0.3)
    parts = [(poly([(60, 14), (98, 112), (22, 112)]), "#f3cf9a"),
             (rect(22, 110, 76, 222), colour), (rect(22, 330, 76, 28), "#b8c2cc"), (rect(22, 354, 76, 36, 14), "#ff9bb0")]
    items = outlined(parts, 6)
    items.append(paint(poly([(60, 14), (74, 50), (46, 50)]), colour))
    items.append(paint(rect(22, 110, 22, 222), dark))
    items.append(paint(rect(76, 110, 22, 222), light))
    items.append(paint(path("M22 112L34 100L46 112L60 100L74 112L86 100L98 112"), "none", "#d9a866", 5))
    items.append(paint(path("M26 340H94M26 348H94"), "none", "#8d99a6", 4))
    return document(120, 400, items)


def card_frame():
    items = [paint(rect(8, 8, 304, 384, 40), "#ffb703", OUT, 6),
             paint(rect(24, 24, 272, 352, 28), "#fffdf6"),
             paint(rect(36, 36, 248, 328, 20), "none", "#ffe3a0", 4)]
    return document(320, 400, items)


def card_ring():
    # The matching cards' frame: wider than tall, so "B  b" fits on one line, and open in the
    # middle, so the card's fill and picture sit under it.
    items = [paint(rect(16, 16, 388, 268, 32), "none", "#ffb703", 16),
             paint(rect(8, 8, 404, 284, 40), "none", OUT, 6),
             paint(rect(24, 24, 372, 252, 24), "none", OUT, 3),
             paint(rect(36, 36, 348, 228, 20), "none", "#ffe3a0", 4)]
    return document(420, 300, items)


def arrow_head():
    # Points up; white with a lighter rim, so a tint gives the pencil's colour with a darker edge.
    tip = [(50, 6), (94, 90), (50, 70), (6, 90)]
    return document(100, 100, [paint(path(rounded_path(tip, 6)), WHITE, "#b0b0b0", 5)])


def level_dot(on):
    if on:
        items = [paint(circle(32, 32, 26), "#ffc62a", OUT, 5), paint(ellipse(24, 22, 9, 5, -30), WHITE, fill_opacity=0.7)]
    else:
        items = [paint(circle(32, 32, 22), "#dde1e6", "#a8aeb5", 5)]
    return document(64, 64, items)


def logo():
    top, bot, mid = 70, 290, 176
    glyphs = []

    def A(x):
        return ["M%d %dL%d %dL%d %d" % (x + 10, bot, x + 80, top, x + 150, bot), "M%d %dL%d %d" % (x + 42, bot - 70, x + 118, bot - 70)]

    def B(x):
        return ["M%d %dL%d %dL%d %dC%d %d %d %d %d %dL%d %dM%d %dC%d %d %d %d %d %dL%d %d" % (
            x + 24, bot, x + 24, top, x + 86, top, x + 146, top, x + 146, mid, x + 86, mid, x + 24, mid,
            x + 86, mid, x + 160, mid, x + 160, bot, x + 86, bot, x + 24, bot)]

    def J(x):
        return ["M%d %dL%d %d" % (x + 50, top, x + 150, top),
                "M%d %dL%d %dC%d %d %d %d %d %d" % (x + 112, top, x + 112, bot - 60, x + 112, bot + 14, x + 22, bot + 14, x + 22, bot - 52)]

    def D(x):
        return ["M%d %dL%d %dL%d %dC%d %d %d %d %d %dZ" % (x + 24, bot, x + 24, top, x + 70, top, x + 176, top, x + 176, bot, x + 70, bot)]

    letters = [(A, "#e63946", -6), (B, "#ff8c1a", 4), (J, "#43b84a", -4), (A, "#2f86e6", 5), (D, "#9b5de5", -5)]
    items = []
    for i, (fn, col, rot) in enumerate(letters):
        x = 40 + i * 184
        cx = x + 85
        lift = -14 if i % 2 else 8
        g = '<g transform="translate(0 %d) rotate(%d %d 180)">' % (lift, rot, cx)
        ds = fn(x)
        items.append(g)
        items += [paint(path(d), "none", "#000000", 62, stroke_opacity=0.15, transform="translate(8 12)") for d in ds]
        items += [paint(path(d), "none", OUT, 62) for d in ds]
        items += [paint(path(d), "none", col, 42) for d in ds]
        items += [paint(path(d), "none", WHITE, 8, stroke_opacity=0.35, transform="translate(-6 -8)") for d in ds]
        items.append("</g>")
    for x, y, r in ((30, 60, 22), (985, 70, 26), (960, 320, 16)):
        items.append(paint(path(rounded_path(star_points(x, y, r, r * 0.45), 3)), "#ffcc2a", OUT, 4))
    return document(1000, 360, items)


def balloon(colour):
    body = path("M128 18C212 18 242 90 238 150C232 230 172 280 128 292C84 280 24 230 18 150C14 90 44 18 128 18Z")
    knot = path(rounded_path([(128, 288), (144, 310), (112, 310)], 4))
    items = [paint(path("M128 310C108 340 150 362 126 396"), "none", OUT, 4)]
    items += outlined([(knot, darker(colour, 0.15)), (body, colour)], 6)
    items.append(paint(ellipse(66, 84, 16, 36, 28), WHITE, fill_opacity=0.55))
    items.append(paint(path("M200 214Q180 252 140 270"), "none", darker(colour, 0.2), 8, stroke_opacity=0.5))
    return document(256, 400, items)


def panel():
    items = [paint(rect(8, 8, 784, 584, 56), "#ffb703", OUT, 8),
             paint(rect(30, 30, 740, 540, 40), "#fff8e7"),
             paint(rect(48, 44, 704, 26, 13), WHITE, fill_opacity=0.6)]
    return document(800, 600, items)


def tile():
    # A button back made to be tinted: white inside a light grey rim and the shared outline, so any
    # tint gives a button of that colour with a darker edge of the same hue.
    items = [paint(rect(8, 8, 784, 584, 56), "#c4c4c4", OUT, 8),
             paint(rect(30, 30, 740, 540, 40), WHITE)]
    return document(800, 600, items)


def button_wide():
    items = outlined([(rect(8, 22, 464, 120, 60), "#2f9a3a"), (rect(8, 8, 464, 120, 60), "#43c14a")], 6)
    items.append(paint(rect(48, 20, 384, 30, 15), WHITE, fill_opacity=0.3))
    return document(480, 150, items)


def progress(fill):
    if fill:
        g = [gradient("pf", "linear", [(0, "#8fe36a"), (1, "#35a83a")], x1=0, y1=0, x2=0, y2=1)]
        items = [paint(rect(4, 4, 592, 56, 28), "url(#pf)", OUT, 6), paint(rect(24, 12, 552, 14, 7), WHITE, fill_opacity=0.45)]
        return document(600, 64, items, g)
    items = [paint(rect(4, 4, 592, 56, 28), "#e9e3d6", OUT, 6), paint(rect(16, 14, 568, 12, 6), "#d6cdbb")]
    return document(600, 64, items)


# ---- backgrounds, 1920x1080, light so the foreground reads ----------------

def cloud(x, y, s):
    return "".join(paint(circle(x + dx * s, y + dy * s, r * s), WHITE, fill_opacity=0.92)
                   for dx, dy, r in ((0, 0, 60), (60, -30, 70), (130, 0, 60), (65, 20, 55)))


def sky(gid, top, bottom):
    return gradient(gid, "linear", [(0, top), (1, bottom)], x1=0, y1=0, x2=0, y2=1)


def hills(colours, base=1080):
    out = []
    for i, col in enumerate(colours):
        y = 820 + i * 90
        out.append(paint(path("M0 %dC320 %d 640 %d 960 %dC1280 %d 1600 %d 1920 %dL1920 %dL0 %dZ" % (
            y, y - 120 + i * 40, y + 60, y - 20, y - 100, y + 40 - i * 30, y - 40, base, base)), col))
    return out


def bg(name):
    rnd = random.Random(name)
    defs, items = [], []
    if name in ("bg_menu", "bg_balloon", "bg_shadow"):
        defs.append(sky("sky", "#a9dcff" if name != "bg_shadow" else "#cfeeff", "#f0faff"))
        items.append(paint(rect(0, 0, 1920, 1080), "url(#sky)"))
        items.append(paint(circle(1660, 190, 160), "#fff7c2", fill_opacity=0.5))
        items.append(paint(circle(1660, 190, 100), "#fff0a0"))
        for x, y, s in ((180, 200, 1.2), (760, 120, 0.9), (1180, 260, 1.1), (1500, 520, 0.7), (380, 520, 0.8)):
            items.append(cloud(x, y, s))
        if name == "bg_menu":
            items += hills(["#cdeebb", "#b5e39e", "#a2d98a"])
            for _ in range(40):
                x, y = rnd.uniform(40, 1880), rnd.uniform(960, 1060)
                items.append(paint(circle(x, y, 7), rnd.choice(["#ffffff", "#ffe46a", "#ffb3c8"])))
        elif name == "bg_balloon":
            items += hills(["#d8f1c8"], 1080)
        else:
            items.append(paint(path("M0 700C600 660 1300 740 1920 690L1920 1080L0 1080Z"), "#dff3c6"))
            items.append(paint(path("M0 860C500 820 1200 900 1920 850L1920 1080L0 1080Z"), "#cdebb0"))
            for x in (140, 520, 1380, 1780):
                items.append(paint(path(scallop(x, 720, 60, 7, 12)), "#bfe3a0"))
    elif name == "bg_games":
        defs.append(sky("warm", "#fff1cf", "#ffe2bf"))
        items.append(paint(rect(0, 0, 1920, 1080), "url(#warm)"))
        for i, col in enumerate(["#ff8a8a", "#ffc46a", "#fff07a", "#9be58a", "#8ac8ff", "#c29bff"]):
            items.append(paint(path("M160 1080A800 760 0 0 1 1760 1080" if i == 0 else "M%d 1080A%d %d 0 0 1 %d 1080" % (
                160 + i * 44, 800 - i * 44, 760 - i * 44, 1760 - i * 44)), "none", col, 44, stroke_opacity=0.35))
        items += hills(["#ffe9c9", "#ffdcb0"])
    elif name == "bg_intro":
        items.append(paint(rect(0, 0, 1920, 1080), "#fff9ee"))
        for _ in range(70):
            x, y = rnd.uniform(0, 1920), rnd.uniform(0, 1080)
            col = rnd.choice(["#ffb3b3", "#ffd68a", "#b6e8a4", "#a8d4ff", "#d4b8ff"])
            if rnd.random() < 0.5:
                items.append(paint(circle(x, y, rnd.uniform(8, 20)), col, fill_opacity=0.5))
            else:
                items.append(paint(rect(x, y, 28, 12, 6), col, fill_opacity=0.5, transform="rotate(%d %s %s)" % (rnd.randint(0, 180), num(x), num(y))))
    elif name == "bg_matching":
        items.append(paint(rect(0, 0, 1920, 1080), "#e8f8f1"))
        for gx in range(0, 1920 + 1, 120):
            for gy in range(0, 1080 + 1, 120):
                items.append(paint(circle(gx + (60 if gy // 120 % 2 else 0), gy, 10), "#cdeee0"))
    elif name == "bg_tracing":
        items.append(paint(rect(0, 0, 1920, 1080), "#fffdf4"))
        d = "".join("M0 %dH1920" % y for y in range(120, 1080, 96))
        items.append(paint(path(d), "none", "#d3e4f4", 4))
        items.append(paint(path("M180 0V1080"), "none", "#ffb0b0", 5))
    elif name == "bg_album":
        defs.append(sky("lilac", "#efe9ff", "#fbf9ff"))
        items.append(paint(rect(0, 0, 1920, 1080), "url(#lilac)"))
        for _ in range(36):
            x, y, r = rnd.uniform(20, 1900), rnd.uniform(20, 1060), rnd.uniform(14, 30)
            items.append(paint(path(rounded_path(star_points(x, y, r, r * 0.45), 3)), "#ffe89a", fill_opacity=0.55))
    return document(1920, 1080, items, defs)


def main():
    os.makedirs(DEST, exist_ok=True)
    out = {}
    for name, (col, icon) in BUTTONS.items():
        out[name] = round_button(col, icon)
    out["flag_id"] = flag_id()
    out["flag_en"] = flag_en()
    out["star_on"] = star("#ffcc2a", "#c98a00", "#ffe27a")
    out["star_off"] = star("#d5d8dc", "#9aa0a6", "#e6e8ea")
    out["lock"] = lock()
    out["cover"] = cover()
    out["hand"] = hand()
    for c, v in PALETTE.items():
        out["pencil_" + c] = pencil(v)
        out["balloon_" + c] = balloon(v)
    out["card_frame"] = card_frame()
    out["card_ring"] = card_ring()
    out["arrow_head"] = arrow_head()
    out["level_dot_on"] = level_dot(True)
    out["level_dot_off"] = level_dot(False)
    out["logo"] = logo()
    out["panel"] = panel()
    out["tile"] = tile()
    out["button_wide"] = button_wide()
    out["progress_bar_bg"] = progress(False)
    out["progress_bar_fill"] = progress(True)
    for name in ("bg_menu", "bg_games", "bg_intro", "bg_balloon", "bg_shadow", "bg_matching", "bg_tracing", "bg_album"):
        out[name] = bg(name)
    for name, text in out.items():
        write(os.path.join(DEST, name + ".svg"), text)


if __name__ == "__main__":
    main()
