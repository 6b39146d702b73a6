"""Tiny helpers for writing flat SVG pictures that nanosvg can render.

Only plain elements and presentation attributes: no <text>, <use>, <style>,
clip paths or masks.  Clipping is done here, on polygons, before writing.
"""
import math

OUT = "#33262e"  # outline colour shared by every picture


def num(x):
    s = "%.1f" % x
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join(num(x) + "," + num(y) for x, y in points)


def attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, num(v) if isinstance(v, float) else v))
    return " ".join(out)


# A shape is (tag, geometry attributes); paint() adds the style.
def circle(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def ellipse(cx, cy, rx, ry, rot=0):
    a = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
    if rot:
        a["transform"] = "rotate(%s %s %s)" % (num(rot), num(cx), num(cy))
    return ("ellipse", a)


def rect(x, y, w, h, rx=0):
    a = {"x": x, "y": y, "width": w, "height": h}
    if rx:
        a["rx"] = rx
    return ("rect", a)


def path(d, transform=None):
    return ("path", {"d": d, "transform": transform})


def poly(points):
    return ("polygon", {"points": pts(points)})


def line(points):
    return ("polyline", {"points": pts(points)})


def paint(shape, fill="none", stroke=None, sw=None, **extra):
    tag, geo = shape
    a = dict(geo)
    a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["stroke-width"] = sw if sw is not None else 10
        a["stroke-linejoin"] = "round"
        a["stroke-linecap"] = "round"
    a.update(extra)
    return "<%s %s/>" % (tag, attrs(a))


def outlined(parts, w=10, colour=OUT):
    """Parts drawn as one silhouette with a single outer outline.

    Every part is first painted thick in the outline colour, then all fills on
    top, so inner seams vanish and only the union's edge keeps its line.
    parts: list of (shape, fill) or (shape, None, stroke_colour, stroke_width)
    for stroked lines (stems, tentacles, strings).
    """
    under, over = [], []
    for p in parts:
        shape, fill = p[0], p[1]
        if fill is None:
            col, sw = p[2], p[3]
            under.append(paint(shape, "none", colour, sw + 2 * w))
            over.append(paint(shape, "none", col, sw))
        else:
            under.append(paint(shape, colour, colour, 2 * w))
            over.append(paint(shape, fill))
    return under + over


# ---- geometry -------------------------------------------------------------

def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def star_points(cx, cy, R, r, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        out.append(polar(cx, cy, R if i % 2 == 0 else r, rot + i * 180.0 / n))
    return out


def rounded_path(points, radius):
    """Closed path through the points with every corner rounded."""
    n = len(points)
    segs = []
    for i in range(n):
        p = points[i]
        a = points[i - 1]
        b = points[(i + 1) % n]
        da = math.dist(a, p)
        db = math.dist(b, p)
        ta = min(radius / da, 0.5) if da else 0
        tb = min(radius / db, 0.5) if db else 0
        p1 = (p[0] + (a[0] - p[0]) * ta, p[1] + (a[1] - p[1]) * ta)
        p2 = (p[0] + (b[0] - p[0]) * tb, p[1] + (b[1] - p[1]) * tb)
        segs.append((p1, p, p2))
    d = "M%s %s" % (num(segs[0][2][0]), num(segs[0][2][1]))
    for p1, p, p2 in segs[1:] + segs[:1]:
        d += "L%s %sQ%s %s %s %s" % (num(p1[0]), num(p1[1]), num(p[0]), num(p[1]), num(p2[0]), num(p2[1]))
    return d + "Z"


def ellipse_points(cx, cy, rx, ry, n=48, rot=0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def rounded_rect_points(x, y, w, h, r, n=8):
    out = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            out.append(polar(cx, cy, r, a0 + 90.0 * i / n))
    return out


def clip(subject, clipper):
    """Sutherland-Hodgman: subject polygon clipped by a convex polygon."""
    area = sum(clipper[i - 1][0] * clipper[i][1] - clipper[i][0] * clipper[i - 1][1] for i in range(len(clipper)))
    sign = 1 if area > 0 else -1

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clipper)):
        a, b = clipper[i - 1], clipper[i]
        inp, out = out, []
        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
        if not out:
            return []
    return out


def scallop(cx, cy, r, n, h, rot=0):
    """Circle with n outward bumps of height h (lychee skin, clouds)."""
    d = ""
    for i in range(n + 1):
        a = rot + 360.0 * i / n
        p = polar(cx, cy, r, a)
        if i == 0:
            d = "M%s %s" % (num(p[0]), num(p[1]))
        else:
            c = polar(cx, cy, r + 2 * h, a - 180.0 / n)
            d += "Q%s %s %s %s" % (num(c[0]), num(c[1]), num(p[0]), num(p[1]))
    return d + "Z"


def smooth_path(points, closed=False):
    """Catmull-Rom through the points, written as cubic Beziers."""
    P = list(points)
    n = len(P)
    if closed:
        get = lambda i: P[i % n]
        rng = range(n)
    else:
        get = lambda i: P[max(0, min(n - 1, i))]
        rng = range(n - 1)
    d = "M%s %s" % (num(P[0][0]), num(P[0][1]))
    for i in rng:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%s %s %s %s %s %s" % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + ("Z" if closed else "")


# ---- documents -------------------------------------------------------------

def gradient(gid, kind, stops, **geo):
    """kind: 'linear' (x1 y1 x2 y2) or 'radial' (cx cy r [fx fy]); fractions of the box."""
    tag = "linearGradient" if kind == "linear" else "radialGradient"
    # nanosvg reads bare numbers as user units even in bounding-box mode; percentages work
    geo = {k: "%s%%" % num(v * 100) for k, v in geo.items()}
    body = "".join('<stop offset="%s" stop-color="%s"%s/>' % (num(o), c, "" if op is None else ' stop-opacity="%s"' % num(op))
                   for o, c, op in ((s + (None,))[:3] for s in stops))
    return '<%s id="%s" %s>%s</%s>' % (tag, gid, attrs(geo), body, tag)


def document(w, h, items, defs=(), vb=None):
    vb = vb or (0, 0, w, h)
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">' % (
        num(w), num(h), " ".join(num(v) for v in vb))
    body = []
    if defs:
        body.append("<defs>" + "".join(defs) + "</defs>")
    body.extend(items)
    return head + "\n" + "\n".join(body) + "\n</svg>\n"


def write(path_, text):
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)
