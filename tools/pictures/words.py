"""The syllable game's word pictures: assets/pictures/kata/<word>.svg.

Run: python3 tools/pictures/words.py   (rewrites the files in place)
Drawn like the object pictures (512x512, flat colours, one dark outline, a shine);
four words reuse an object picture's drawing.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *  # noqa: E402,F401,F403
import objects  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEST = os.path.join(HERE, "..", "..", "assets", "pictures", "kata")
W = objects.W
shine = objects.shine


def stroke(d, colour, width):
    return paint(path(d), "none", colour, width)


def buku():
    cover = rect(96, 120, 320, 280, 18)
    pages = rect(118, 100, 290, 270, 10)
    items = outlined([(pages, "#ffffff"), (cover, "#2f8fe6")], W)
    items.append(paint(rect(96, 120, 44, 280, 14), "#1f6fc0"))
    items.append(paint(rect(190, 190, 170, 90, 14), "#ffd23a"))
    items.append(stroke("M214 236H336", "#c9852e", 10))
    items.append(shine(330, 150, 40, 12, 0, 0.45))
    return items


def topi():
    brim = ellipse(256, 360, 210, 58)
    crown = path("M140 360C140 200 190 130 256 130C322 130 372 200 372 360Z")
    items = outlined([(brim, "#e3263d"), (crown, "#e3263d")], W)
    items.append(paint(path("M146 310C220 334 292 334 366 310L370 346C292 370 220 370 142 346Z"), "#ffd23a"))
    items.append(shine(210, 210, 22, 50, 15, 0.45))
    return items


def dasi():
    knot = poly([(214, 70), (298, 70), (282, 130), (230, 130)])
    tie = poly([(230, 130), (282, 130), (330, 380), (256, 460), (182, 380)])
    items = outlined([(tie, "#2f8fe6"), (knot, "#1f6fc0")], W)
    for y in (200, 270, 340):
        items.append(stroke("M%d %dL%d %d" % (214, y + 20, 300, y - 20), "#ffd23a", 14))
    items.append(shine(236, 230, 10, 50, 0, 0.4))
    return items


def meja():
    top = rect(60, 170, 392, 60, 14)
    legs = [rect(96, 220, 44, 230, 10), rect(372, 220, 44, 230, 10)]
    items = outlined([(legs[0], "#a8652c"), (legs[1], "#a8652c"), (top, "#c9852e")], W)
    items.append(paint(rect(60, 206, 392, 24, 8), "#a8652c"))
    items.append(shine(200, 186, 90, 8, 0, 0.45))
    return items


def batu():
    stone = path("M80 400C60 320 120 220 210 190C290 160 400 190 440 290C470 370 430 420 340 430L140 432C100 430 86 420 80 400Z")
    items = outlined([(stone, "#9aa3ad")], W)
    items.append(paint(path("M150 300C190 280 230 290 250 320"), "none", "#6f7882", 10))
    items.append(paint(path("M300 360C330 340 370 344 390 370"), "none", "#6f7882", 10))
    items.append(shine(220, 240, 50, 18, -20, 0.45))
    return items


def roda():
    tyre = circle(256, 256, 200)
    items = outlined([(tyre, "#3b3b46")], W)
    items.append(paint(circle(256, 256, 140), "#c7ced6"))
    for a in range(0, 360, 45):
        p = polar(256, 256, 140, a)
        items.append(paint(line([(256, 256), p]), "none", "#6f7882", 14))
    items.append(paint(circle(256, 256, 40), "#6f7882", OUT, 8))
    items.append(shine(180, 150, 40, 14, -40, 0.35))
    return items


def kaki():
    foot = path("M190 60L300 60L300 330C380 340 440 370 440 420C440 460 400 470 340 470L190 470C160 470 150 440 160 400Z")
    items = outlined([(foot, "#f5c39a")], W)
    for i, (x, r) in enumerate(((420, 20), (384, 18), (350, 17), (318, 16), (288, 15))):
        items.append(paint(circle(x - 10, 392 - i * 2, r), "#f5c39a", OUT, 6))
    items.append(shine(230, 200, 14, 70, 0, 0.4))
    return items


def mata():
    eye = path("M40 256C130 130 382 130 472 256C382 382 130 382 40 256Z")
    items = outlined([(eye, "#ffffff")], W)
    items.append(paint(circle(256, 256, 96), "#5a8a3a", OUT, 8))
    items.append(paint(circle(256, 256, 46), OUT))
    items.append(paint(circle(226, 226, 18), "#ffffff"))
    for x in (130, 200, 256, 312, 382):
        items.append(stroke("M%d %dL%d %d" % (x, 176 if x in (200, 256, 312) else 196, x + (x - 256) * 0.15, 126 if x in (200, 256, 312) else 150), OUT, 10))
    return items


def gigi():
    tooth = path("M130 130C130 70 210 60 256 90C302 60 382 70 382 130C382 220 360 260 350 330C340 420 300 460 290 380"
                 "C282 320 270 300 256 300C242 300 230 320 222 380C212 460 172 420 162 330C152 260 130 220 130 130Z")
    items = outlined([(tooth, "#ffffff")], W)
    items.append(shine(190, 140, 24, 40, -20, 0.9))
    items.append(paint(path("M200 200C220 230 292 230 312 200"), "none", "#c7ced6", 8))
    return items


def susu():
    glass = path("M150 80L362 80L340 450C338 466 326 476 310 476L202 476C186 476 174 466 172 450Z")
    items = outlined([(glass, "#dbeefa")], W)
    items.append(paint(path("M160 170L352 170L340 450C338 466 326 476 310 476L202 476C186 476 174 466 172 450Z"), "#ffffff"))
    items.append(paint(path("M160 170C200 150 230 190 256 170C282 150 312 190 352 170"), "none", "#e9eef2", 8))
    items.append(shine(190, 300, 12, 100, 0, 0.55))
    return items


def madu():
    jar = rect(120, 150, 272, 310, 50)
    lid = rect(140, 90, 232, 70, 16)
    items = outlined([(jar, "#f2a81d"), (lid, "#a8652c")], W)
    items.append(paint(rect(160, 250, 192, 120, 20), "#fff1a0"))
    items.append(paint(path("M200 310C220 280 250 280 256 310C262 280 292 280 312 310C292 340 262 350 256 336C250 350 220 340 200 310Z"), "#f2a81d"))
    items.append(paint(path("M150 160C160 200 180 210 190 190C200 230 230 230 236 190"), "#f2a81d", "#c9852e", 4))
    items.append(shine(170, 240, 14, 60, 0, 0.5))
    return items


def kopi():
    cup = path("M100 200L360 200L340 400C336 430 310 450 280 450L180 450C150 450 124 430 120 400Z")
    handle = path("M350 250C420 240 440 330 340 360")
    saucer = ellipse(236, 454, 190, 30)
    items = outlined([(saucer, "#ffffff"), (handle, None, "#ffffff", 24), (cup, "#ffffff")], W)
    items.append(paint(ellipse(230, 206, 126, 22), "#6b3b1a"))
    for x in (180, 240, 300):
        items.append(stroke("M%d 160C%d 130 %d 110 %d 80" % (x, x - 20, x + 20, x), "#c7ced6", 10))
    items.append(paint(rect(150, 280, 160, 40, 14), "#e3263d"))
    return items


def pita():
    left = path("M256 256L80 150C50 140 40 170 48 200L70 300C76 330 100 340 130 330Z")
    right = path("M256 256L432 150C462 140 472 170 464 200L442 300C436 330 412 340 382 330Z")
    tails = path("M230 270L170 460L220 440L250 470L256 280ZM282 270L342 460L292 440L262 470L256 280Z")
    knot = ellipse(256, 256, 46, 54)
    items = outlined([(tails, "#f06a96"), (left, "#ff8fb0"), (right, "#ff8fb0"), (knot, "#f06a96")], W)
    items.append(shine(110, 210, 24, 10, 30, 0.5))
    return items


def nasi():
    bowl = path("M60 260L452 260C452 380 370 450 256 450C142 450 60 380 60 260Z")
    rice = path("M80 262C80 150 170 100 256 100C342 100 432 150 432 262Z")
    items = outlined([(rice, "#ffffff"), (bowl, "#2f8fe6")], W)
    for x, y in ((160, 200), (210, 150), (260, 190), (310, 140), (350, 210), (230, 230), (300, 236)):
        items.append(paint(ellipse(x, y, 12, 6, 30), "#e9eef2"))
    items.append(paint(rect(60, 300, 392, 20), "#ffd23a"))
    items.append(shine(150, 360, 40, 12, 20, 0.35))
    return items


def gula():
    cubes = []
    items = []
    for x, y in ((110, 280), (262, 280), (186, 140)):
        cubes.append((rect(x, y, 140, 140, 16), "#ffffff"))
    items += outlined(cubes, W)
    for x, y in ((110, 280), (262, 280), (186, 140)):
        items.append(paint(rect(x, y, 140, 30, 12), "#e9eef2"))
        for dx, dy in ((30, 60), (90, 90), (60, 110), (100, 50)):
            items.append(paint(circle(x + dx, y + dy, 5), "#dbe3ea"))
    return items


def paku():
    head = rect(156, 60, 200, 50, 16)
    shaft = poly([(236, 108), (276, 108), (272, 400), (256, 470), (240, 400)])
    items = outlined([(shaft, "#c7ced6"), (head, "#9aa3ad")], W)
    items.append(paint(rect(246, 120, 10, 270, 4), "#ffffff", fill_opacity=0.6))
    return items


def palu():
    handle = rect(232, 170, 52, 300, 20)
    head = path("M100 100L380 100C420 100 440 130 440 160L440 190L100 190C80 190 70 176 70 160L70 130C70 110 84 100 100 100Z")
    items = outlined([(handle, "#c9852e"), (head, "#6f7882")], W)
    items.append(paint(rect(232, 300, 52, 170, 20), "#a8652c"))
    items.append(shine(180, 124, 60, 10, 0, 0.45))
    return items


def kayu():
    log = path("M120 160L400 160C440 160 460 220 460 256C460 292 440 352 400 352L120 352Z")
    end = ellipse(120, 256, 70, 96)
    items = outlined([(log, "#a8652c"), (end, "#e8b878")], W)
    for r in (60, 40, 20):
        items.append(paint(ellipse(120, 256, r * 0.72, r), "none", "#c9852e", 6))
    for y in (200, 250, 300):
        items.append(stroke("M220 %dL400 %d" % (y, y + 4), "#7e4a20", 8))
    return items


def pipa():
    bowl = path("M70 220L190 220L190 330C190 380 160 410 130 410C100 410 70 380 70 330Z")
    stem = path("M180 260C260 260 330 220 440 150")
    items = outlined([(stem, None, "#7e4a20", 30), (bowl, "#a8652c")], W)
    items.append(paint(ellipse(130, 222, 58, 16), "#3b2a20"))
    for x in (110, 150):
        items.append(stroke("M%d 180C%d 140 %d 120 %d 80" % (x, x - 20, x + 20, x), "#c7ced6", 10))
    return items


def dadu():
    face = rect(96, 96, 320, 320, 54)
    items = outlined([(face, "#ffffff")], W)
    for x, y in ((176, 176), (336, 176), (256, 256), (176, 336), (336, 336)):
        items.append(paint(circle(x, y, 30), "#e3263d"))
    items.append(shine(150, 130, 40, 12, 0, 0.6))
    return items


def kado():
    box = rect(100, 220, 312, 240, 16)
    lid = rect(80, 170, 352, 70, 16)
    bow = path("M256 170C200 80 130 110 170 170ZM256 170C312 80 382 110 342 170Z")
    items = outlined([(bow, "#ffd23a"), (box, "#e3263d"), (lid, "#f0455a")], W)
    items.append(paint(rect(232, 170, 48, 290), "#ffd23a"))
    items.append(shine(150, 260, 14, 60, 0, 0.4))
    return items


def peta():
    sheet = poly([(60, 120), (190, 80), (322, 120), (452, 80), (452, 400), (322, 440), (190, 400), (60, 440)])
    items = outlined([(sheet, "#fff1c4")], W)
    items.append(paint(poly([(190, 80), (322, 120), (322, 440), (190, 400)]), "#f5e0a8"))
    items.append(paint(path("M110 200C150 160 220 180 230 240C240 300 170 330 130 300C100 270 90 230 110 200Z"), "#8ed46a"))
    items.append(paint(path("M330 260C370 220 420 250 410 300C400 350 340 350 330 320Z"), "#8ed46a"))
    items.append(paint(path("M140 380L200 330L260 350L330 290L380 220"), "none", "#e3263d", 8, stroke_dasharray="16 14"))
    items.append(stroke("M370 200L400 230M400 200L370 230", "#e3263d", 10))
    return items


def labu():
    body = path("M256 150C380 130 470 210 460 320C450 420 360 450 256 440C152 450 62 420 52 320C42 210 132 130 256 150Z")
    stem = path("M250 160C250 110 270 80 300 70")
    items = outlined([(stem, None, "#5a8a3a", 24), (body, "#f28a1d")], W)
    for d in ("M256 160C200 220 200 380 256 436", "M256 160C312 220 312 380 256 436",
              "M180 170C110 240 120 380 170 430", "M332 170C402 240 392 380 342 430"):
        items.append(stroke(d, "#c96a10", 8))
    items.append(shine(170, 230, 20, 50, 20, 0.4))
    return items


def roti():
    loaf = path("M80 300C60 200 140 140 256 140C372 140 452 200 432 300L420 420C418 440 404 450 384 450L128 450C108 450 94 440 92 420Z")
    items = outlined([(loaf, "#e8a850")], W)
    items.append(paint(path("M120 300C110 220 170 180 256 180C342 180 402 220 392 300L384 410L128 410Z"), "#fff1c4"))
    items.append(shine(190, 170, 50, 12, -10, 0.5))
    return items


def sate():
    items = []
    for i, dy in enumerate((0, 110)):
        stick = path("M70 %dL460 %d" % (190 + dy, 150 + dy))
        items += outlined([(stick, None, "#e8b878", 12)], W)
        for k in range(4):
            x = 150 + k * 70
            y = 182 + dy - k * 7
            items += outlined([(rect(x, y - 34, 56, 68, 18), "#a8552c")], 8)
            items.append(paint(rect(x + 8, y - 26, 18, 16, 6), "#c9753a"))
    return items


def tebu():
    items = []
    for x, tilt in ((170, -8), (270, 0), (360, 8)):
        cane = path("M%d 470L%d 90" % (x, x + tilt * 6))
        items += outlined([(cane, None, "#8a5ac0", 54)], W)
        for k in range(1, 4):
            y = 470 - k * 95
            items.append(stroke("M%d %dL%d %d" % (x - 27 + tilt * k * 2, y, x + 27 + tilt * k * 2, y), "#5a3a8a", 8))
    items.append(paint(path("M270 90C230 40 200 40 160 60C210 60 240 80 270 90Z"), "#4fb83a", OUT, 6))
    return items


def teko():
    body = ellipse(256, 300, 150, 130)
    spout = path("M130 300C80 280 60 220 40 190L70 180C100 230 120 250 150 260Z")
    handle = path("M390 230C470 230 470 370 380 370")
    lid = path("M170 190C190 140 322 140 342 190Z")
    knob = circle(256, 140, 22)
    items = outlined([(handle, None, "#2f8fe6", 26), (spout, "#2f8fe6"), (body, "#2f8fe6"), (lid, "#1f6fc0"), (knob, "#ffd23a")], W)
    items.append(paint(path("M130 320C200 340 312 340 382 320"), "none", "#ffd23a", 14))
    items.append(shine(200, 250, 40, 18, -30, 0.45))
    return items


def hati():
    heart = path("M256 450C120 350 50 270 60 180C70 100 170 70 256 150C342 70 442 100 452 180C462 270 392 350 256 450Z")
    items = outlined([(heart, "#e3263d")], W)
    items.append(shine(150, 170, 40, 24, -40, 0.5))
    return items


def bulu():
    vane = path("M110 440C100 320 170 160 380 60C400 200 330 380 110 440Z")
    items = outlined([(vane, "#5ac8e8")], W)
    items.append(stroke("M80 470L380 60", "#ffffff", 10))
    for t in (0.3, 0.5, 0.7):
        x, y = 80 + 300 * t, 470 - 410 * t
        items.append(stroke("M%d %dL%d %d" % (x, y, x + 60, y + 20), "#2f9ac0", 6))
        items.append(stroke("M%d %dL%d %d" % (x, y, x - 30, y - 50), "#2f9ac0", 6))
    return items


def tali():
    d = "M90 420C40 320 160 260 240 320C320 380 430 320 400 220C370 120 230 160 250 240C270 320 380 280 360 200"
    items = outlined([(path(d), None, "#d9a441", 30)], W)
    items.append(paint(path(d), "none", "#b07a20", 6, stroke_dasharray="10 16"))
    items += outlined([(path("M90 420L70 470"), None, "#d9a441", 30)], W)
    return items


def sapi():
    head = path("M150 150C150 110 362 110 362 150L350 330C345 380 300 400 256 400C212 400 167 380 162 330Z")
    ears = [ellipse(110, 180, 56, 26, -20), ellipse(402, 180, 56, 26, 20)]
    horns = path("M170 140C140 100 150 70 170 60M342 140C372 100 362 70 342 60")
    nose = ellipse(256, 370, 110, 70)
    items = outlined([(horns, None, "#fff1c4", 22), (ears[0], "#ffffff"), (ears[1], "#ffffff"), (head, "#ffffff"), (nose, "#ffb8c8")], W)
    items.append(paint(path("M180 160C230 150 250 200 230 250C200 270 170 240 170 200Z"), "#3b3b46"))
    for x in (200, 312):
        items.append(paint(circle(x, 250, 18), OUT))
        items.append(paint(circle(x + 5, 245, 5), "#ffffff"))
    for x in (216, 296):
        items.append(paint(ellipse(x, 372, 14, 20), "#c0607a"))
    return items


def kuda():
    head = path("M300 60C220 60 170 120 150 200L90 330C70 380 110 430 160 420C210 410 230 380 260 360C320 330 380 300 400 230C420 160 380 60 300 60Z")
    neck = path("M300 200L420 200L440 480L260 480Z")
    mane = path("M300 60C360 60 420 120 440 200L450 480L420 480L400 230Z")
    ear = path("M300 70L320 20L350 80Z")
    items = outlined([(neck, "#a8652c"), (head, "#a8652c"), (ear, "#a8652c"), (mane, "#4a2a14")], W)
    items.append(paint(circle(240, 170, 16), OUT))
    items.append(paint(circle(244, 165, 5), "#ffffff"))
    items.append(paint(ellipse(120, 370, 12, 8, -30), OUT))
    items.append(shine(220, 120, 30, 10, -30, 0.35))
    return items


def cabe():
    pod = path("M150 120C200 140 240 200 280 280C320 360 380 420 440 450C350 470 260 440 200 370C150 310 120 200 150 120Z")
    stem = path("M150 125C140 90 150 60 180 40")
    items = outlined([(stem, None, "#3f7a2a", 18), (pod, "#e3263d")], W)
    items.append(paint(path("M130 120C150 90 190 100 200 140C170 130 150 130 130 120Z"), "#4fb83a"))
    items.append(shine(200, 230, 12, 50, -30, 0.5))
    return items


def peti():
    box = rect(70, 220, 372, 230, 14)
    lid = path("M70 230C70 130 160 100 256 100C352 100 442 130 442 230Z")
    items = outlined([(box, "#a8652c"), (lid, "#c9852e")], W)
    for x in (110, 380):
        items.append(paint(rect(x, 106 if x == 110 else 106, 24, 344), "#ffd23a"))
    items.append(paint(rect(70, 220, 372, 22), "#ffd23a"))
    items.append(paint(rect(226, 210, 60, 70, 10), "#ffd23a", OUT, 6))
    items.append(paint(circle(256, 240, 9), OUT))
    return items


def guci():
    jar = path("M200 70L312 70L306 120C400 160 430 260 400 350C380 410 330 450 256 450C182 450 132 410 112 350C82 260 112 160 206 120Z")
    items = outlined([(jar, "#2f8fe6")], W)
    items.append(paint(rect(196, 60, 120, 30, 10), "#1f6fc0", OUT, 6))
    items.append(paint(path("M130 240C200 270 312 270 382 240"), "none", "#ffffff", 14))
    items.append(paint(path("M120 320C200 350 312 350 392 320"), "none", "#ffffff", 14))
    for x in (190, 256, 322):
        items.append(paint(circle(x, 286, 12), "#ffffff"))
    items.append(shine(170, 200, 14, 40, 20, 0.45))
    return items


def lele():
    body = path("M60 270C100 190 260 170 380 220L470 160L460 280L470 380L380 310C260 360 100 350 60 270Z")
    items = outlined([(body, "#6f7882")], W)
    items.append(paint(path("M110 290C200 320 300 310 380 290C300 330 200 340 110 290Z"), "#c7ced6"))
    for d in ("M80 262C40 240 30 210 20 190", "M80 280C40 300 30 330 20 350", "M96 250C70 210 70 180 80 150"):
        items += outlined([(path(d), None, "#6f7882", 6)], 4)
    items.append(paint(circle(120, 246, 12), OUT))
    items.append(paint(circle(123, 243, 4), "#ffffff"))
    items.append(shine(230, 222, 60, 10, -5, 0.4))
    return items


WORDS = {
    "bola": objects.bola, "ceri": objects.ceri, "leci": objects.leci,
    "yoyo": objects.yoyo,
    "buku": buku, "topi": topi, "dasi": dasi, "meja": meja, "batu": batu, "roda": roda, "kaki": kaki,
    "mata": mata, "gigi": gigi, "susu": susu, "madu": madu, "kopi": kopi, "pita": pita, "nasi": nasi,
    "gula": gula, "paku": paku, "palu": palu, "kayu": kayu, "pipa": pipa, "dadu": dadu, "kado": kado,
    "peta": peta, "labu": labu, "roti": roti, "sate": sate, "tebu": tebu, "teko": teko, "hati": hati,
    "bulu": bulu, "tali": tali, "sapi": sapi, "kuda": kuda, "cabe": cabe, "peti": peti, "guci": guci,
    "lele": lele,
}


def main():
    os.makedirs(DEST, exist_ok=True)
    for word, draw in WORDS.items():
        drawn = draw()
        items, defs = drawn if isinstance(drawn, tuple) else (drawn, [])
        write(os.path.join(DEST, word + ".svg"), document(512, 512, items, defs))


if __name__ == "__main__":
    main()
