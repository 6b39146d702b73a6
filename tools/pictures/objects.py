"""The 26 object pictures, one per letter, and six more of A..F: assets/pictures/<Name>.svg.

Run: python3 tools/pictures/objects.py   (rewrites the files in place)
Every picture is 512x512, one connected silhouette with a dark outline, so
the shadow game can tint it into a shadow.
"""
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
DEST = os.path.join(HERE, "..", "..", "assets", "pictures")
W = 10  # outline half-width in picture units
SHINE = "#ffffff"


def shine(cx, cy, rx, ry, rot=0, op=0.55):
    return paint(ellipse(cx, cy, rx, ry, rot), SHINE, fill_opacity=op)


def leaf(x, y, length, width, deg):
    """Pointed leaf from (x, y) towards deg."""
    tip = polar(x, y, length, deg)
    l = polar(x, y, length * 0.5, deg) 
    a = polar(*l, width, deg - 90)
    b = polar(*l, width, deg + 90)
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (x, y, a[0], a[1], tip[0], tip[1], b[0], b[1], x, y))
    return path(d), tip


def alpukat():
    skin = path("M256 40C196 40 178 100 170 160C162 222 96 262 96 352C96 436 166 484 256 484"
                "C346 484 416 436 416 352C416 262 350 222 342 160C334 100 316 40 256 40Z")
    flesh = path(skin[1]["d"], "translate(256 300) scale(0.84) translate(-256 -300)")
    g = [gradient("fl", "radial", [(0, "#fbf6b0"), (0.7, "#d9ea7c"), (1, "#a8d45a")], cx=0.5, cy=0.62, r=0.6)]
    items = ['<g transform="rotate(-14 256 262)">']
    items += outlined([(skin, "#3f7a2a")], W)
    items.append(paint(flesh, "url(#fl)"))
    items.append(paint(circle(256, 346, 76), "#8b5528", OUT, 8))
    items.append(shine(230, 318, 24, 16, -30, 0.45))
    items.append(shine(210, 150, 12, 34, 20, 0.35))
    items.append("</g>")
    return items, g


def belimbing():
    items = []
    whole = ellipse(200, 200, 160, 78, -32)
    stem = path("M318 118L350 84", None)
    items += outlined([(whole, "#f5c93a"), (stem, None, "#7a5a2a", 12)], W)
    for k in (-38, 0, 38):
        p = "M%s %sQ%s %s %s %s" % tuple(num(v) for v in (
            *polar(200, 200, 150, 148 + k * 0.2), *polar(200 + k * 0.6, 200 + k, 10, 0),
            *polar(200, 200, 150, -32 + k * 0.2)))
    for off in (-34, 0, 34):
        a = polar(200, 200, 148, 148)
        b = polar(200, 200, 148, -32)
        n = polar(0, 0, off, 58)
        c = (200 + n[0] * 1.6, 200 + n[1] * 1.6)
        items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (a[0] + n[0] * 0.2, a[1] + n[1] * 0.2, c[0], c[1], b[0] + n[0] * 0.2, b[1] + n[1] * 0.2))), "none", "#d69a17", 7))
    items.append(shine(150, 190, 40, 14, -32, 0.5))
    slice_ = path(rounded_path(star_points(330, 342, 140, 72, 5, -90), 26))
    inner = path(rounded_path(star_points(330, 342, 104, 54, 5, -90), 18))
    items += outlined([(slice_, "#f7d84a")], W)
    items.append(paint(inner, "#fff1a0"))
    for i in range(5):
        a = -90 + i * 72
        x, y = polar(330, 342, 30, a)
        items.append(paint(ellipse(x, y, 5, 11, a + 90), "#8a6a2a"))
        items.append(paint(line([(330, 342), polar(330, 342, 96, a)]), "none", "#f0c93a", 5))
    items.append(paint(circle(330, 342, 9), "#f0c93a"))
    return items, []


def ceri():
    stems = path("M182 290Q196 170 300 96M338 272Q332 170 300 96")
    lf, _ = leaf(300, 96, 150, 42, -18)
    parts = [(stems, None, "#5b8a2a", 12), (lf, "#5fbf3a"),
             (circle(178, 362, 92), "#e3263d"), (circle(344, 346, 92), "#e3263d")]
    items = outlined(parts, W)
    items.append(paint(path("M312 92Q380 84 440 50"), "none", "#3f8a22", 6))
    items.append(paint(circle(312, 96, 12), "#7a4a22"))
    for cx, cy in ((178, 362), (344, 346)):
        items.append(paint(path("M%s %sA92 92 0 0 0 %s %s" % (num(cx - 70), num(cy + 50), num(cx + 82), num(cy + 30))), "none", "#b8142b", 14, stroke_opacity=0.6))
        items.append(shine(cx - 36, cy - 40, 24, 15, -35, 0.7))
    return items, []


def delima():
    body = path("M256 120C360 118 430 190 430 296C430 400 352 470 256 470C160 470 82 400 82 296C82 190 152 122 256 120Z")
    crown = path("M204 142L192 62L226 96L241 50L256 92L271 50L286 96L320 62L308 142Z")
    items = outlined([(crown, "#b51f33"), (body, "#d9263e")], W)
    items.append(paint(path("M214 126L298 126"), "none", "#8e1526", 8))
    # a cut window showing the seeds
    win = ellipse(300, 330, 96, 82, -18)
    items.append(paint(win, "#fff0d6", OUT, 8))
    pts_win = ellipse_points(300, 330, 80, 66, 40, -18)
    for gx in range(-90, 100, 26):
        for gy in range(-80, 90, 24):
            x, y = 300 + gx + (gy // 24 % 2) * 13, 330 + gy
            if clip([(x - 9, y - 9), (x + 9, y - 9), (x + 9, y + 9), (x - 9, y + 9)], pts_win) and \
                    ((x - 300) * math.cos(0.31) + (y - 330) * math.sin(0.31)) ** 2 / 78 ** 2 + \
                    (-(x - 300) * math.sin(0.31) + (y - 330) * math.cos(0.31)) ** 2 / 64 ** 2 < 1:
                items.append(paint(path(rounded_path([(x, y - 12), (x + 10, y), (x, y + 12), (x - 10, y)], 5)), "#e0193a", "#9e1027", 3))
                items.append(paint(circle(x - 3, y - 4, 3), SHINE, fill_opacity=0.7))
    items.append(shine(160, 220, 34, 22, -40, 0.55))
    return items, []


def ember():
    def xl(y):
        return 118 + (158 - 118) * (y - 176) / 276

    body = path("M118 176L394 176L354 452Q256 480 158 452Z")
    handle = path("M126 190C120 40 392 40 386 190")
    items = outlined([(handle, None, "#9aa6b2", 12), (body, "#2f8fe6"),
                      (ellipse(256, 176, 140, 34), "#2b7fd0")], W)
    for y0, y1 in ((236, 262), (390, 416)):
        items.append(paint(poly([(xl(y0), y0), (512 - xl(y0), y0), (512 - xl(y1), y1), (xl(y1), y1)]), "#7cc4ff"))
    items.append(paint(ellipse(256, 178, 118, 22), "#1a5a9e"))
    items.append(paint(path("M146 184Q256 214 366 184Q256 196 146 184Z"), "#6fd0ff"))
    for x in (126, 386):
        items.append(paint(circle(x, 196, 14), "#9aa6b2", OUT, 6))
    items.append(shine(166, 320, 14, 60, 8, 0.4))
    return items, []


def fosil():
    rock = path(rounded_path([(40, 150), (150, 50), (380, 60), (478, 170), (462, 380), (350, 472), (130, 462), (36, 350)], 60))
    items = outlined([(rock, "#b9afa2")], W)
    items.append(paint(path(rounded_path([(60, 170), (150, 76), (370, 84), (452, 176)], 50)), "none", "#d6cec3", 10))
    cx, cy, R = 256, 262, 168
    k = -math.log(0.56) / (2 * math.pi)
    tmax = 3.3 * 2 * math.pi
    r = lambda t: R * math.exp(-k * (tmax - t))
    pt = lambda t: (cx + r(t) * math.cos(t + 1.0), cy + r(t) * math.sin(t + 1.0))
    outer = [pt(tmax - 2 * math.pi + 2 * math.pi * i / 80) for i in range(81)]
    items.append(paint(poly(outer), "#efc98c", OUT, 10))
    ts = [tmax - 2 * math.pi - 0.02 * i for i in range(int((tmax - 2 * math.pi - 2.0) / 0.02))]
    spiral = [pt(t) for t in ts]
    t = tmax - 0.2
    while t > 2 * math.pi + 0.8:
        items.append(paint(line([pt(t), pt(t - 2 * math.pi)]), "none", "#c8904e", 6))
        t -= 0.32
    items.append(paint(line(spiral), "none", OUT, 9))
    items.append(paint(circle(*pt(2.0), 7), OUT))
    items.append(shine(190, 190, 40, 18, -40, 0.35))
    return items, []


def gurita():
    col = "#b45fd6"
    arms = [
        "M190 280C150 340 92 330 82 392C76 432 112 446 126 420",
        "M214 300C200 362 160 400 170 448C176 478 208 476 210 454",
        "M246 310C246 372 232 420 248 462",
        "M268 310C276 372 292 420 272 462",
        "M298 300C312 362 352 400 342 448C336 478 304 476 302 454",
        "M322 280C362 340 420 330 430 392C436 432 400 446 386 420",
    ]
    head = path("M124 260C110 140 180 58 256 58C332 58 402 140 388 260C380 320 132 320 124 260Z")
    parts = [(path(a), None, col, 40) for a in arms] + [(head, col)]
    items = outlined(parts, W)
    for x, y in ((92, 400), (118, 412), (176, 430), (196, 452), (336, 430), (316, 452), (420, 400), (394, 412), (248, 430), (272, 430)):
        items.append(paint(circle(x, y, 7), "#e7b8f5"))
    for x in (206, 306):
        items.append(paint(ellipse(x, 200, 34, 40), "#ffffff", OUT, 8))
        items.append(paint(circle(x + 6, 208, 17), OUT))
        items.append(paint(circle(x + 12, 200, 6), "#ffffff"))
    items.append(paint(path("M226 262Q256 288 286 262"), "none", OUT, 9))
    for x in (170, 342):
        items.append(paint(ellipse(x, 252, 20, 12), "#ff8fc8", fill_opacity=0.8))
    items.append(shine(196, 110, 40, 20, -25, 0.45))
    return items, []


def hiu():
    body = path("M48 280C80 206 170 178 262 184C330 188 390 216 428 246L470 180C480 166 498 174 494 190L470 270L496 352C500 368 482 374 472 362L428 300"
                "C380 334 300 352 220 348C140 344 70 322 48 280Z")
    fin = path("M226 190L266 86C272 72 292 76 294 92L314 196Z")
    flip = path("M196 322L166 412C162 428 180 434 192 422L264 338Z")
    items = outlined([(fin, "#5d86b5"), (flip, "#5d86b5"), (body, "#6b96c6")], W)
    items.append(paint(path("M66 296C130 304 220 312 300 302C350 296 392 290 420 296C376 326 300 346 220 344C150 340 92 322 66 296Z"), "#eef4fa"))
    for x in (200, 222, 244):
        items.append(paint(path("M%d 232Q%d 258 %d 284" % (x, x - 10, x)), "none", "#3d6592", 7))
    items.append(paint(circle(128, 240, 16), "#ffffff", OUT, 6))
    items.append(paint(circle(124, 242, 8), OUT))
    items.append(paint(path("M74 298Q106 316 146 300"), "none", OUT, 7))
    items.append(shine(300, 214, 60, 14, 5, 0.35))
    return items, []


def ikan():
    body = ellipse(226, 262, 170, 118)
    tail = path("M366 262L470 160C484 150 496 160 490 176L460 262L490 348C496 364 484 374 470 364Z")
    top = path("M150 160C190 90 290 90 330 170Z")
    low = path("M210 370L250 430C258 440 274 436 276 424L290 362Z")
    items = outlined([(tail, "#ffb522"), (top, "#ffb522"), (low, "#ffb522"), (body, "#ff8a1f")], W)
    for x, y in ((236, 206), (276, 246), (236, 286), (276, 326), (316, 206), (316, 286)):
        items.append(paint(path("M%d %dQ%d %d %d %d" % (x, y - 22, x + 22, y, x, y + 22)), "none", "#e5660f", 7))
    items.append(paint(path("M160 170Q190 262 160 354"), "none", "#e5660f", 8))
    items.append(paint(circle(112, 236, 24), "#ffffff", OUT, 7))
    items.append(paint(circle(106, 240, 12), OUT))
    items.append(paint(circle(102, 234, 4), "#ffffff"))
    items.append(paint(path("M66 286Q82 300 100 292"), "none", OUT, 7))
    items.append(paint(path("M440 200L440 324"), "none", "#e58f10", 6))
    items.append(shine(190, 190, 40, 16, -20, 0.45))
    return items, []


def jeruk():
    stem = path("M252 118L262 84")
    lf, _ = leaf(262, 92, 130, 40, -30)
    items = outlined([(stem, None, "#7a4a22", 14), (lf, "#4fb83a"), (circle(256, 296, 180), "#ff9a1a")], W)
    items.append(paint(path("M272 92Q330 72 372 28"), "none", "#2f8a22", 6))
    for i in range(28):
        a = i * 137.5
        rr = 30 + (i * 53) % 140
        x, y = polar(256, 296, rr, a)
        items.append(paint(circle(x, y, 4), "#e77d08"))
    items.append(paint(path("M96 360A180 180 0 0 0 410 380"), "none", "#e57a00", 16, stroke_opacity=0.55))
    items.append(shine(186, 210, 44, 26, -35, 0.6))
    items.append(paint(circle(256, 126, 10), "#6a8a22"))
    return items, []


def kupu_kupu():
    up = path("M250 230C210 140 140 70 80 90C30 110 40 200 90 240C130 270 200 272 250 250Z")
    lo = path("M250 262C190 270 120 300 120 370C120 430 180 450 220 410C246 384 254 320 256 280Z")
    antl = path("M246 150C232 110 210 84 184 70")
    antr = path("M266 150C280 110 302 84 328 70")
    mirror = "translate(512 0) scale(-1 1)"
    upm = path(up[1]["d"], mirror)
    lom = path(lo[1]["d"], mirror)
    body = ellipse(256, 270, 24, 130)
    head = circle(256, 148, 34)
    parts = [(antl, None, OUT, 8), (antr, None, OUT, 8), (circle(184, 70, 14), OUT), (circle(328, 70, 14), OUT),
             (up, "#ff6fae"), (upm, "#ff6fae"), (lo, "#ffc23a"), (lom, "#ffc23a"), (body, "#5b3b7a"), (head, "#5b3b7a")]
    items = outlined(parts, W)
    for tr in ("", mirror):
        g = '<g transform="%s">' % tr if tr else "<g>"
        items.append(g)
        items.append(paint(circle(130, 160, 36), "#ffe16a", OUT, 7))
        items.append(paint(circle(190, 210, 18), "#ffffff", OUT, 6))
        items.append(paint(circle(180, 370, 26), "#ff7a3d", OUT, 7))
        items.append(paint(circle(150, 410, 10), "#ffffff"))
        items.append("</g>")
    for x in (240, 272):
        items.append(paint(circle(x, 144, 8), "#ffffff"))
        items.append(paint(circle(x + 1, 146, 4), OUT))
    items.append(paint(path("M244 164Q256 174 268 164"), "none", "#ffffff", 5))
    for y in (220, 260, 300, 340):
        items.append(paint(path("M236 %dQ256 %d 276 %d" % (y, y + 8, y)), "none", "#7e5ca0", 5))
    return items, []


def leci():
    stem = path("M190 164L174 110")
    lf, _ = leaf(176, 116, 110, 30, -150)
    whole = path(scallop(196, 290, 134, 22, 7))
    peel_back = path("M266 370C266 330 440 330 440 370C440 440 266 440 266 370Z")
    items = outlined([(stem, None, "#6a4a22", 12), (lf, "#4fb83a"), (whole, "#dd2c48"), (peel_back, "#dd2c48"),
                      (ellipse(352, 324, 84, 100), "#f6f1e6")], W)
    items.append(paint(ellipse(352, 324, 84, 100), "#f6f1e6", OUT, 8))
    items.append(paint(ellipse(352, 330, 60, 74), "#ffffff", fill_opacity=0.6))
    items.append(shine(326, 276, 18, 30, 20, 0.9))
    items.append(paint(path(scallop(353, 392, 96, 14, 6, 10) ), "none"))
    cup = path("M262 372C262 460 444 460 444 372C420 400 290 400 262 372Z")
    items.append(paint(cup, "#dd2c48", OUT, 8))
    for i in range(6):
        x = 290 + i * 26
        items.append(paint(path("M%d 410l8 -10l8 10" % x), "none", "#a21b33", 5))
    for r, n in ((100, 18), (64, 12), (28, 6)):
        for i in range(n):
            x, y = polar(196, 290, r, i * 360.0 / n + r)
            items.append(paint(path("M%s %sl9 -12l9 12z" % (num(x - 9), num(y + 5))), "#b51d37"))
    items.append(shine(150, 236, 26, 14, -35, 0.5))
    return items, []


def mangga():
    pts_ = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        x, y = 126 * math.cos(t), 190 * math.sin(t)
        if x < 0:
            x *= 0.86 + 0.14 * abs(math.sin(t))  # the flatter, kidney side
        if y > 0:
            x *= 1 - 0.18 * (y / 190) ** 2  # narrower at the bottom
        c, s = math.cos(math.radians(-38)), math.sin(math.radians(-38))
        pts_.append((266 + x * c - y * s, 290 + x * s + y * c))
    body = path(smooth_path(pts_, closed=True))
    top = min(pts_, key=lambda p: p[1] - 0.6 * p[0])
    stem = path("M%s %sL%s %s" % (num(top[0] + 6), num(top[1] + 10), num(top[0] + 10), num(top[1] - 36)))
    lf, _ = leaf(top[0] + 10, top[1] - 26, 150, 40, -165)
    g = [gradient("mg", "linear", [(0, "#ff4a3a"), (0.35, "#ffa62a"), (0.7, "#ffd83a"), (1, "#9ad43a")], x1=0.9, y1=0, x2=0.2, y2=1)]
    items = outlined([(stem, None, "#6a4a22", 14), (lf, "#3fae3a"), (body, "url(#mg)")], W)
    items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (top[0], top[1] - 30, top[0] - 70, top[1] - 60, top[0] - 130, top[1] - 50))), "none", "#2a8a2a", 6))
    items.append(shine(190, 250, 20, 60, 38, 0.4))
    return items, g


def nanas():
    body = ellipse(256, 336, 136, 150)
    leaves = []
    for deg, ln, wd in ((-150, 120, 26), (-30, 120, 26), (-125, 150, 28), (-55, 150, 28), (-105, 175, 26), (-75, 175, 26), (-90, 195, 28)):
        lf, _ = leaf(256, 200, ln, wd, deg)
        leaves.append((lf, "#3fb34a" if deg in (-90, -125, -55) else "#2f9a3a"))
    items = outlined(leaves + [(body, "#ffc229")], W)
    clipper = ellipse_points(256, 336, 130, 144, 64)
    for i in range(-6, 7):
        for s in (1, -1):
            x0 = 256 + i * 48
            seg = clip([(x0 - s * 200, 136), (x0 - s * 200 + 6, 136), (x0 + s * 200 + 6, 536), (x0 + s * 200, 536)], clipper)
            if seg:
                items.append(paint(poly(seg), "#d98a14", "#d98a14", 4))
    for i in range(-5, 6):
        for j in range(-6, 7):
            x, y = 256 + i * 48 + (j % 2) * 24, 336 + j * 24 - 12
            if ((x - 256) / 112) ** 2 + ((y - 336) / 128) ** 2 < 1:
                items.append(paint(path("M%s %sl-5 10h10z" % (num(x), num(y - 4))), "#8a5a14"))
    items.append(shine(190, 290, 22, 50, 20, 0.45))
    return items, []


def obeng():
    items = ['<g transform="rotate(40 256 256)">']
    handle = rect(198, 20, 116, 220, 50)
    cap = rect(198, 20, 116, 56, 40)
    ferrule = rect(224, 236, 64, 40, 10)
    shaft = rect(240, 270, 32, 170, 6)
    tip = path("M240 436L272 436L266 490L246 490Z")
    items += outlined([(tip, "#b8c2cc"), (shaft, "#c9d2da"), (ferrule, "#8d99a6"), (handle, "#ef3b36")], W)
    items.append(paint(cap, "#ffc62a"))
    items.append(paint(rect(198, 60, 116, 16), "#ef3b36"))
    for x in (226, 256, 286):
        items.append(paint(rect(x - 7, 92, 14, 130, 7), "#c02420"))
    items.append(paint(rect(248, 280, 8, 150, 4), "#ffffff", fill_opacity=0.7))
    items.append(paint(rect(206, 100, 10, 110, 5), "#ffffff", fill_opacity=0.4))
    items.append("</g>")
    return items, []


def pisang():
    body = path("M104 130C76 330 250 480 456 344C466 336 460 320 448 318C300 386 176 300 166 130Z")
    stem = path("M110 136L118 72L150 70L162 136Z")
    items = outlined([(body, "#ffd83b"), (stem, "#a8b83a")], W)
    items.append(paint(path("M122 140C110 300 250 420 420 352C260 384 150 290 148 140Z"), "#f3b71f", fill_opacity=0.7))
    items.append(paint(path("M136 138C138 290 260 380 444 330"), "none", "#d99a12", 6))
    items.append(paint(rect(116, 64, 36, 16, 6), "#5a4a22"))
    items.append(paint(circle(452, 330, 10), "#5a3a1a"))
    items.append(shine(150, 290, 12, 60, -20, 0.5))
    return items, []


def quince():
    body = path("M256 118C204 116 186 150 176 190C116 208 90 274 100 340C112 424 180 474 256 474C334 474 402 426 414 344"
                "C424 276 396 208 338 190C328 152 310 120 256 118Z")
    stem = path("M256 126L262 72")
    lf, _ = leaf(262, 82, 160, 44, -25)
    g = [gradient("qg", "radial", [(0, "#fff09a"), (0.6, "#f8d23a"), (1, "#e2a91f")], cx=0.4, cy=0.4, r=0.7)]
    items = outlined([(stem, None, "#6a4a22", 14), (lf, "#58b23a"), (body, "url(#qg)")], W)
    items.append(paint(path("M276 80Q340 60 392 14"), "none", "#2f8a22", 6))
    items.append(paint(path("M208 196Q256 220 304 196"), "none", "#d99a1a", 7))
    for x, y in ((180, 300), (330, 260), (300, 400), (200, 410), (380, 360), (250, 330)):
        items.append(paint(circle(x, y, 5), "#c98a14", fill_opacity=0.7))
    items.append(shine(180, 260, 24, 46, 25, 0.55))
    return items, g


def rambutan():
    cx, cy = 256, 290
    hairs, tips = [], []
    for i in range(32):
        a = i * 360.0 / 32
        p0 = polar(cx, cy, 120, a)
        p1 = polar(cx, cy, 162, a + 2)
        p2 = polar(cx, cy, 184, a + 10)
        hairs.append(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (*p0, *p1, *p2))))
        tips.append(p2)
    stem = path("M256 156L270 84")
    lf, _ = leaf(268, 96, 120, 34, -30)
    items = outlined([(h, None, "#f2474f", 14) for h in hairs], 5)
    items += outlined([(stem, None, "#6a4a22", 14), (lf, "#4fb83a"), (circle(cx, cy, 134), "#e3283c")], W)
    for p in tips:
        items.append(paint(circle(*p, 8), "#9ccc3c"))
    for r, n in ((92, 12), (46, 6)):
        for i in range(n):
            a = i * 360.0 / n + r
            p0 = polar(cx, cy, r, a)
            p1 = polar(cx, cy, r + 22, a + 16)
            items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (*p0, *polar(cx, cy, r + 16, a + 2), *p1))), "none", "#c21c32", 8))
    items.append(shine(200, 232, 34, 20, -35, 0.55))
    return items, []


def stroberi():
    body = path("M256 474C160 444 88 334 98 232C106 172 170 150 256 160C342 150 406 172 414 232C424 334 352 444 256 474Z")
    calyx = path(rounded_path(star_points(256, 168, 110, 40, 7, -90 + 180 / 7.0), 10))
    stem = path("M256 160L264 74")
    items = outlined([(body, "#ec2b3b"), (stem, None, "#3f8a2a", 16), (calyx, "#3fae3a")], W)
    for j in range(6):
        y = 230 + j * 40
        for i in range(-4, 5):
            x = 256 + i * 44 + (j % 2) * 22
            t = (y - 160) / 314
            half = 150 * (1 - t ** 2) if t > 0.15 else 140
            if abs(x - 256) < half - 36:
                items.append(paint(ellipse(x, y, 6, 10), "#ffe36a"))
    items.append(paint(rounded_path_shape := path(rounded_path(star_points(256, 168, 70, 30, 7, -90 + 180 / 7.0), 8)), "#5fc84a"))
    items.append(shine(170, 250, 22, 40, 25, 0.5))
    return items, []


def teripang():
    top = [(66, 286), (130, 214), (210, 196), (290, 214), (370, 200), (440, 226), (470, 290)]
    bot = [(470, 290), (444, 344), (370, 360), (290, 364), (210, 358), (130, 362), (66, 318)]
    body = path(smooth_path(top + bot[1:], closed=True))

    def edge(pts_, x):
        for (x0, y0), (x1, y1) in zip(pts_, pts_[1:]):
            if min(x0, x1) <= x <= max(x0, x1):
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return pts_[-1][1]

    bumps, tips = [], []
    for i in range(11):
        x = 120 + i * 31
        y = edge(top, x) + 6
        bumps.append((path(rounded_path([(x - 16, y + 18), (x + 3, y - 40), (x + 16, y + 18)], 10)), "#d9663a"))
        tips.append((x + 3, y - 33))
    feel = []
    for deg in (145, 172, 200, 228):
        p = polar(74, 302, 56, deg)
        feel.append((path("M84 302L%s %s" % (num(p[0]), num(p[1]))), None, "#ffd36a", 12))
        feel.append((path(scallop(p[0], p[1], 9, 5, 3)), "#ffd36a"))
    items = outlined(feel + bumps + [(body, "#d9663a")], W)
    for p in tips:
        items.append(paint(circle(*p, 6), "#ffc07a"))
    items.append(paint(path("M96 326C180 350 300 358 448 322L446 336C300 374 180 366 100 342Z"), "#f0a060"))
    for x in range(124, 440, 32):
        items.append(paint(circle(x, edge(bot, x) - 12, 7), "#f7c48a", OUT, 4))
    for x, y, r in ((160, 262, 12), (226, 240, 9), (290, 270, 13), (356, 248, 9), (414, 280, 8), (206, 300, 8), (336, 306, 7)):
        items.append(paint(circle(x, y, r), "#a8442a"))
    items.append(shine(250, 226, 60, 10, 3, 0.4))
    return items, []


def udang():
    cx, cy, R = 262, 250, 132
    a0, a1 = -170.0, 95.0
    N = 40
    outer, inner = [], []
    for i in range(N + 1):
        t = i / N
        a = a0 + (a1 - a0) * t
        w = 104 - 70 * t
        outer.append(polar(cx, cy, R + w / 2, a))
        inner.append(polar(cx, cy, R - w / 2, a))
    band = path(smooth_path(outer) + "L" + smooth_path(list(reversed(inner)))[1:] + "Z")
    hx, hy = polar(cx, cy, R, a0)
    head = ellipse(hx + 8, hy + 26, 64, 74, -20)
    rostrum = path("M%s %sL%s %sL%s %sZ" % tuple(num(v) for v in (hx - 44, hy + 30, hx - 84, hy + 64, hx - 30, hy + 60)))
    tx, ty = polar(cx, cy, R, a1)
    fan = path("M%s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
        tx + 6, ty - 18, tx - 90, ty - 60, tx - 110, ty - 10, tx - 60, ty + 6, tx - 100, ty + 50, tx - 70, ty + 80, tx + 6, ty + 18)))
    ant1 = path("M%s %sC%s %s %s %s %s %s" % tuple(num(v) for v in (hx - 30, hy + 10, hx - 90, hy - 60, hx - 20, hy - 150, hx + 120, hy - 180)))
    ant2 = path("M%s %sC%s %s %s %s %s %s" % tuple(num(v) for v in (hx - 40, hy + 20, hx - 120, hy - 20, hx - 110, hy - 110, hx - 40, hy - 170)))
    legs = []
    for t in (0.12, 0.22, 0.32, 0.42, 0.52):
        a = a0 + (a1 - a0) * t
        w = 104 - 70 * t
        p0 = polar(cx, cy, R - w / 2 + 4, a)
        p1 = polar(cx, cy, R - w / 2 - 34, a + 8)
        legs.append((line([p0, p1]), None, "#ff9a70", 9))
    parts = [(ant1, None, "#e85a2f", 6), (ant2, None, "#e85a2f", 6)] + legs + [(fan, "#ff7b4f"), (band, "#ff8a5c"), (rostrum, "#ff8a5c"), (head, "#ff8a5c")]
    items = outlined(parts, W)
    for i in range(1, 8):
        t = i / 8.0 * 0.9 + 0.1
        a = a0 + (a1 - a0) * t
        w = 104 - 70 * t
        p0 = polar(cx, cy, R + w / 2 - 2, a)
        p1 = polar(cx, cy, R - w / 2 + 2, a)
        m = polar(cx, cy, R, a - 8)
        items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (*p0, *m, *p1))), "none", "#d9532b", 7))
    items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (tx - 8, ty - 10, tx - 70, ty - 20, tx - 96, ty - 4))), "none", "#d9532b", 5))
    items.append(paint(circle(hx - 14, hy + 8, 16), "#ffffff", OUT, 6))
    items.append(paint(circle(hx - 18, hy + 10, 8), OUT))
    items.append(shine(cx + 30, cy - R - 10, 50, 12, 5, 0.45))
    return items, []


def vas():
    vase = path("M200 262L312 262L302 300C384 330 394 424 334 474L178 474C118 424 128 330 210 300Z")
    stems = [path("M246 270C236 200 200 160 170 126"), path("M256 270L258 86"), path("M266 270C280 210 316 170 346 136")]
    heads = []
    for (x, y), col, cc in (((170, 122), "#ff4d6d", "#ffd23a"), ((258, 86), "#ffd23a", "#ff8a1f"), ((348, 132), "#a66bff", "#ffe46a")):
        for i in range(6):
            heads.append((circle(*polar(x, y, 34, i * 60 + 15), 26), col))
        heads.append((circle(x, y, 22), cc))
    l1, _ = leaf(250, 220, 80, 22, -160)
    l2, _ = leaf(268, 200, 80, 22, -20)
    parts = [(s, None, "#3f9a3a", 12) for s in stems] + [(l1, "#4fb83a"), (l2, "#4fb83a")] + heads + [(vase, "#2f9be6")]
    items = outlined(parts, W)
    for (x, y), cc in (((170, 122), "#ffd23a"), ((258, 86), "#ff8a1f"), ((348, 132), "#ffe46a")):
        items.append(paint(circle(x, y, 22), cc, OUT, 6))
    items.append(paint(path("M170 380Q200 356 228 380Q256 404 284 380Q312 356 342 380"), "none", "#ffffff", 12))
    items.append(paint(rect(204, 262, 104, 14, 6), "#1f78c0"))
    items.append(shine(182, 390, 12, 42, 15, 0.45))
    return items, []


def wereng():
    wing = path("M150 214C250 164 390 170 470 246C400 300 270 308 170 292Z")
    body = path("M130 236C200 226 330 240 420 270C340 300 220 312 150 300Z")
    head = ellipse(126, 266, 62, 52, -10)
    legs = [
        (path("M176 296L158 356L130 380"), None, "#3f8a22", 10),
        (path("M226 304L226 366L200 394"), None, "#3f8a22", 10),
        (path("M290 296C340 260 372 300 340 380L370 410"), None, "#3f8a22", 14),
    ]
    ant = (path("M86 236C70 200 60 180 40 168"), None, "#3f8a22", 6)
    items = outlined([ant] + legs + [(body, "#5cb82e"), (wing, "#b9ec7a"), (head, "#74cc3c")], W)
    for d in ("M170 250C260 214 370 214 450 248", "M200 236C280 220 340 230 380 250", "M190 280C270 270 350 264 440 252"):
        items.append(paint(path(d), "none", "#7cbf3a", 6))
    items.append(paint(ellipse(110, 246, 26, 24), "#d93a2a", OUT, 7))
    items.append(paint(circle(102, 240, 8), "#ffffff"))
    items.append(paint(path("M74 290Q90 302 108 296"), "none", OUT, 6))
    items.append(shine(300, 200, 70, 10, 3, 0.5))
    return items, []


def xilofon():
    colours = ["#e63946", "#ff8c1a", "#ffd23a", "#52c14a", "#2fa5e6", "#3d6dd9", "#9b5de5"]
    top = lambda x: 196 + (x - 70) * 0.16
    bot = lambda x: 416 - (x - 70) * 0.16
    rail1 = line([(66, top(66)), (450, top(450))])
    rail2 = line([(66, bot(66)), (450, bot(450))])
    bars = []
    for i, c in enumerate(colours):
        x = 78 + i * 52
        y0, y1 = top(x + 20) - 34, bot(x + 20) + 34
        bars.append((rect(x, y0, 42, y1 - y0, 12), c))
    m1 = (line([(290, 150), (430, 40)]), None, "#c98a4a", 14)
    m2 = (line([(340, 170), (470, 80)]), None, "#c98a4a", 14)
    heads = [(circle(290, 150, 26), "#ff4d6d"), (circle(340, 170, 26), "#ff4d6d")]
    items = outlined([(rail1, None, "#9a6a3a", 26), (rail2, None, "#9a6a3a", 26)] + bars + [m1, m2] + heads, W)
    for i in range(7):
        x = 78 + i * 52
        for y in (top(x + 20), bot(x + 20)):
            items.append(paint(circle(x + 21, y, 6), "#ffffff", OUT, 4))
        y0 = top(x + 20) - 34
        items.append(paint(rect(x + 8, y0 + 14, 8, 60, 4), "#ffffff", fill_opacity=0.45))
    for x, y in ((282, 140), (332, 160)):
        items.append(paint(circle(x, y, 8), "#ffffff", fill_opacity=0.6))
    return items, []


def yoyo():
    string = path("M256 306C250 220 270 140 256 84")
    loop = circle(256, 62, 24)
    back = circle(272, 318, 156)
    items = outlined([(string, None, "#ffffff", 6), (loop, None, "#ffffff", 8), (back, "#b5162a")], W)
    items.append(paint(circle(256, 318, 156), "#ee3344", OUT, W))
    items.append(paint(circle(256, 318, 108), "#ff6f7a"))
    for i in range(5):
        a = -90 + i * 72
        x, y = polar(256, 318, 72, a)
        items.append(paint(circle(x, y, 14), "#ffe14a"))
    items.append(paint(circle(256, 318, 34), "#ffe14a", OUT, 8))
    items.append(paint(circle(256, 318, 8), OUT))
    items.append(paint(path("M256 318C252 240 272 150 256 84"), "none", OUT, 14))
    items.append(paint(path("M256 318C252 240 272 150 256 84"), "none", "#ffffff", 6))
    items.append(paint(path("M150 250A130 130 0 0 1 240 186"), "none", "#ffffff", 14, stroke_opacity=0.6))
    return items, []


def zebra():
    torso = ellipse_points(298, 260, 140, 78, 48)
    neck = [(112, 164), (176, 132), (236, 234), (206, 300), (150, 280)]
    head = ellipse_points(104, 196, 38, 76, 40, 38)
    legs = []
    for x, top_y in ((196, 270), (246, 290), (346, 290), (394, 270)):
        legs.append([(x, top_y), (x + 36, top_y), (x + 34, 448), (x + 2, 448)])
    ear = [(132, 128), (150, 72), (168, 138)]
    mane = [(128, 150), (138, 116), (170, 112), (226, 214), (204, 226)]
    tail = (path("M430 236C452 250 468 290 468 340"), None, "#ffffff", 10)
    tuft = path("M468 326C486 340 486 378 470 392C452 378 450 344 468 326Z")
    hooves = [rect(x + 1, 430, 35, 22, 8) for x, _ in ((196, 0), (246, 0), (346, 0), (394, 0))]
    shapes = [(poly(ear), "#ffffff"), (poly(mane), OUT)] + [(poly(l), "#ffffff") for l in legs] + \
             [(poly(neck), "#ffffff"), (poly(torso), "#ffffff"), (poly(head), "#ffffff"), (tuft, OUT), tail]
    items = outlined(shapes, W)
    items += [paint(h, OUT) for h in hooves]
    stripes = []
    for i in range(9):
        x = 190 + i * 30
        stripes.append(([(x, 160), (x + 16, 160), (x + 26, 360), (x + 12, 360)], torso))
    for lg in legs:
        for y in range(300, 430, 34):
            x = lg[0][0]
            stripes.append(([(x - 10, y), (x + 50, y + 8), (x + 50, y + 22), (x - 10, y + 14)], lg))
    def bands(p0, p1, count, width, clipper, skip=0):
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        ln = math.hypot(dx, dy)
        d = (dx / ln, dy / ln)
        n = (-d[1], d[0])
        for k in range(skip, count):
            s = ln * (k + 0.5) / count
            c = (p0[0] + d[0] * s, p0[1] + d[1] * s)
            q = [(c[0] - n[0] * 120, c[1] - n[1] * 120), (c[0] + n[0] * 120, c[1] + n[1] * 120)]
            band = [q[0], q[1], (q[1][0] + d[0] * width, q[1][1] + d[1] * width), (q[0][0] + d[0] * width, q[0][1] + d[1] * width)]
            stripes.append((band, clipper))

    bands((150, 130), (214, 290), 6, 15, neck)
    bands((151, 136), (57, 256), 5, 12, head, skip=1)
    for s, c in stripes:
        seg = clip(s, c)
        if seg:
            items.append(paint(poly(seg), OUT))
    muzzle = ellipse(66, 248, 30, 26, 38)
    items.append(paint(muzzle, "#4a3a44"))
    items.append(paint(circle(62, 250, 5), "#ffffff", fill_opacity=0.6))
    items.append(paint(circle(112, 178, 10), OUT))
    items.append(paint(circle(115, 175, 3), "#ffffff"))
    items.append(paint(poly([(140, 122), (150, 88), (160, 128)]), "#f4a6b8"))
    return items, []


# ---- six more of A..F, for the shadow game's last answer windows ----------

def apel():
    body = path("M256 150C300 112 420 110 440 230C460 350 380 470 300 470C280 470 270 458 256 458"
                "C242 458 232 470 212 470C132 470 52 350 72 230C92 110 212 112 256 150Z")
    stem = path("M256 156Q250 104 274 62")
    lf, _ = leaf(266, 104, 140, 40, -20)
    items = outlined([(stem, None, "#7a4a22", 16), (lf, "#4fb83a"), (body, "#e8323f")], W)
    items.append(paint(path("M278 98Q340 82 396 60"), "none", "#2f8a22", 6))
    items.append(paint(path("M226 164Q256 186 286 164"), "none", "#b81a2a", 10))
    items.append(paint(path("M96 330Q130 440 220 456"), "none", "#b81a2a", 16, stroke_opacity=0.5))
    items.append(shine(150, 230, 34, 56, 20, 0.55))
    return items, []


def bola():
    cx, cy, r = 256, 266, 206
    items = outlined([(circle(cx, cy, r), "#ffffff")], W)
    colours = ["#e8323f", "#ffd23a", "#2f8fe6", "#4fb83a", "#ff8a1f", "#9b59d0"]
    for i, col in enumerate(colours):
        a0, a1 = -90 + i * 60, -90 + (i + 1) * 60
        if i % 2:
            continue
        p0, p1 = polar(cx, cy, r, a0), polar(cx, cy, r, a1)
        d = "M%s %sL%s %sA%s %s 0 0 1 %s %sZ" % tuple(num(v) for v in (cx, cy, p0[0], p0[1], r, r, p1[0], p1[1]))
        items.append(paint(path(d), col))
    for i in range(6):
        items.append(paint(line([(cx, cy), polar(cx, cy, r, -90 + i * 60)]), "none", OUT, 6))
    items.append(paint(circle(cx, cy, 40), "#ffffff", OUT, 7))
    items.append(paint(circle(cx, cy, r), "none", OUT, 2 * W))
    items.append(shine(176, 170, 46, 24, -40, 0.6))
    return items, []


def cangkir():
    cup = path("M100 170L372 170L352 372Q340 430 280 430L192 430Q132 430 120 372Z")
    handle = path("M360 216C450 206 456 330 348 334")
    saucer = ellipse(236, 444, 196, 40)
    steam = [path("M190 140C170 110 210 90 190 54"), path("M262 140C242 110 282 90 262 54")]
    parts = [(saucer, "#9fd8ff"), (handle, None, "#2f8fe6", 26), (cup, "#2f8fe6")]
    items = outlined(parts, W)
    for st in steam:
        items.append(paint(st, "none", "#b9c8d6", 14))
    items.append(paint(ellipse(236, 172, 136, 22), "#7a4a22", OUT, 8))
    items.append(paint(rect(128, 250, 236, 40, 12), "#ffd23a"))
    items.append(paint(path("M76 444Q236 500 396 444"), "none", "#6fb0e0", 10))
    items.append(shine(162, 310, 14, 50, 6, 0.45))
    return items, []


def daun():
    blade = path("M84 430C60 250 210 70 452 60C460 300 300 460 84 430Z")
    stem = path("M84 430L44 474")
    items = outlined([(stem, None, "#3f7a2a", 18), (blade, "#4fb83a")], W)
    items.append(paint(path("M84 430C200 330 320 200 452 60"), "none", "#2f8a22", 12))
    for t in (0.25, 0.45, 0.65):
        x = 84 + (452 - 84) * t
        y = 430 + (60 - 430) * t
        items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (x, y, x - 30, y - 80, x - 80, y - 120))), "none", "#2f8a22", 8))
        items.append(paint(path("M%s %sQ%s %s %s %s" % tuple(num(v) for v in (x, y, x + 80, y + 20, x + 130, y + 70))), "none", "#2f8a22", 8))
    items.append(shine(200, 230, 60, 20, -45, 0.35))
    return items, []


def es_krim():
    cone = poly([(150, 262), (362, 262), (256, 490)])
    low = circle(256, 236, 104)
    top = circle(256, 120, 84)
    cherry = circle(280, 40, 26)
    items = outlined([(cherry, "#e3263d"), (cone, "#f2b35a"), (low, "#ffb8c8"), (top, "#8b5528")], W)
    for k in range(-3, 4):
        a = (150 + k * 34, 262)
        items.append(paint(line([(max(170, a[0]), 262), (256 + k * 12, 470)]), "none", "#c9852e", 6))
    items.append(paint(path("M168 272Q256 300 344 272"), "none", "#c9852e", 8))
    items.append(paint(path("M160 266Q190 306 222 270Q256 310 290 270Q322 306 352 266"), "#ffb8c8"))
    for x, y, col in ((220, 210, "#4fb83a"), (290, 240, "#2f8fe6"), (250, 280, "#ffd23a"), (226, 110, "#ffd23a"), (290, 130, "#ffffff")):
        items.append(paint(rect(x - 10, y - 4, 20, 8, 4), col))
    items.append(shine(206, 96, 20, 12, -35, 0.5))
    items.append(shine(268, 32, 8, 6, -35, 0.7))
    return items, []


def flamingo():
    body = ellipse(300, 250, 120, 76, -12)
    tailf = path("M400 214L470 196L430 262Z")
    neck = path("M214 236C150 200 150 120 186 82C220 48 270 70 262 112")
    head = circle(244, 104, 32)
    beak = path("M268 100L318 120L298 150L262 126Z")
    leg = path("M310 318L310 470M310 380L350 330L372 360")
    foot = path("M310 470L352 470")
    parts = [(leg, None, "#e86a8a", 10), (foot, None, "#e86a8a", 10), (neck, None, "#ff8fb0", 30),
             (tailf, "#f06a96"), (body, "#ff8fb0"), (head, "#ff8fb0"), (beak, "#ffd9a0")]
    items = outlined(parts, W)
    items.append(paint(path("M290 120L318 120L298 150Z"), OUT))
    items.append(paint(path("M260 230C300 210 360 220 388 262C340 270 290 262 260 230Z"), "#f06a96"))
    items.append(paint(circle(240, 96, 7), OUT))
    items.append(paint(circle(242, 94, 2.5), "#ffffff"))
    items.append(shine(300, 214, 40, 14, -12, 0.5))
    return items, []


OBJECTS = {
    "Alpukat": alpukat, "Belimbing": belimbing, "Ceri": ceri, "Delima": delima, "Ember": ember,
    "Fosil": fosil, "Gurita": gurita, "Hiu": hiu, "Ikan": ikan, "Jeruk": jeruk,
    "Kupu-kupu": kupu_kupu, "Leci": leci, "Mangga": mangga, "Nanas": nanas, "Obeng": obeng,
    "Pisang": pisang, "Quince": quince, "Rambutan": rambutan, "Stroberi": stroberi, "Teripang": teripang,
    "Udang": udang, "Vas": vas, "Wereng": wereng, "Xilofon": xilofon, "Yoyo": yoyo, "Zebra": zebra,
    "Apel": apel, "Bola": bola, "Cangkir": cangkir, "Daun": daun, "Es-krim": es_krim, "Flamingo": flamingo,
}


def main():
    os.makedirs(DEST, exist_ok=True)
    for name, draw in OBJECTS.items():
        items, defs = draw()
        write(os.path.join(DEST, name + ".svg"), document(512, 512, items, defs))


if __name__ == "__main__":
    main()
