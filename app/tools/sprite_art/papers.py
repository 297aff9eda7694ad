"""The paper documents of levels 2 to 7: forms, certificates, copies.

Every builder returns (svg text, layout dict) for one view. The layout gives
the rectangles of the children the game fills ("children", in fill order),
the rectangles of the words printed on the paper ("labels", the French text
itself lives in assets/data/documents.json) and their look ("labelStyles").
No text is drawn in the SVG: the rasteriser has none."""
import math
import random

from .common import emblem, guilloche, rosette
from .svg import circle, doc, g, line, linear, mix, path, poly, rect, star_points

OPENED = (900, 1250)
CLOSED = (240, 330)
INK = "#26324a"
BODY = "Arial.ttf"
HAND = "BLKCHCRY"


class Sheet:
    """One view's drawing and the places of its fields and printed words."""

    def __init__(self, size, ink=INK, paper="#fdfcf8", copy=False, rotation=0.0):
        self.W, self.H = size
        self.ink, self.copy, self.rotation = ink, copy, rotation
        self.defs, self.back, self.body = [], [], []
        self.fields, self.children, self.labels, self.styles = {}, [], {}, {}
        if copy:
            self._photocopy()
        else:
            self.back += [rect(6, 10, self.W - 10, self.H - 12, "#000000", rx=6, opacity=0.18),
                          rect(4, 4, self.W - 10, self.H - 12, paper, rx=6, stroke="#d6d0c2", stroke_width=2)]

    def _photocopy(self):
        W, H = self.W, self.H
        self.defs.append(linear("toner", 0, 0, 1, 1, [(0, "#cfd0cc"), (0.5, "#e2e3df"), (1, "#c8c9c5")]))
        self.back += [rect(6, 10, W - 10, H - 12, "#000000", rx=3, opacity=0.16),
                      rect(4, 4, W - 10, H - 12, "url(#toner)", rx=3, stroke="#a9aaa6", stroke_width=2)]
        rnd = random.Random(W * 7 + H)
        for _ in range(18):
            self.back.append(circle(rnd.uniform(20, W - 20), rnd.uniform(20, H - 20), rnd.uniform(0.8, 2.2), "#5a5b58",
                                    opacity=0.35))
        # the copier's dark band along one edge
        self.back.append(rect(4, H - 30, W - 10, 22, "#8d8e8a", opacity=0.35))

    def add(self, *items):
        self.body.extend(items)

    def field(self, key, x, y, w, h=54, label_h=32, box=True):
        """A value the game writes, under its printed label."""
        self.label(key, x, y, w, label_h)
        self.value(key, x, y + label_h, w, h, box)

    def value(self, key, x, y, w, h=54, box=True):
        self.fields[key] = [x, y, w, h]
        self.children.append(key)
        if box:
            self.add(rect(x, y, w, h, "#ffffff", rx=4, opacity=0.5 if not self.copy else 0.25))
        self.add(rect(x, y + h - 3, w, 3, self.ink, opacity=0.5))

    def photo(self, key, x, y, w, h):
        self.fields[key] = [x, y, w, h]
        self.children.append(key)
        self.add(rect(x - 4, y - 4, w + 8, h + 8, "#ffffff", opacity=0.8), rect(x, y, w, h, "#dfe3e7", stroke="#8a97a8", stroke_width=2))

    def label(self, key, x, y, w, h, size=None, font=None, align=None, color=None):
        """A printed word or sentence; `size` in sprite units, default 0.8 of the height."""
        self.labels[key] = [x, y, w, h]
        style = {k: v for k, v in (("size", size), ("font", font), ("align", align), ("color", color)) if v is not None}
        if style:
            self.styles[key] = style

    def title(self, x, y, w, h, size=None, font="Passport Bold"):
        self.label("title", x, y, w, h, size=size, font=font, align="middleCenter")

    def sentence(self, key, x, y, w, lines=1, size=30):
        self.label(key, x, y, w, round(size * 1.3 * lines), size=size, font=BODY, align="upperLeft")

    def svg(self):
        body = self.body
        if self.rotation:
            body = [g(body, transform=f"rotate({self.rotation} {self.W / 2:.0f} {self.H / 2:.0f})")]
        return doc(self.W, self.H, self.back + body, self.defs)

    def layout(self):
        lay = {"fields": self.fields, "children": self.children, "labels": self.labels}
        if self.styles:
            lay["labelStyles"] = self.styles
        if self.rotation:
            lay["rotation"] = self.rotation
        lay["ink"] = self.ink
        return lay

    def result(self):
        return self.svg(), self.layout()


# ---- motifs -------------------------------------------------------------

def seal(cx, cy, r, col, seed=1, op=0.75):
    """A round rubber stamp: two rings, a dotted band and the emblem."""
    rnd = random.Random(seed)
    out = [circle(cx, cy, r, "none", stroke=col, stroke_width=r * 0.08, opacity=op),
           circle(cx, cy, r * 0.72, "none", stroke=col, stroke_width=r * 0.04, opacity=op)]
    for i in range(24):
        a = math.radians(i * 15 + rnd.uniform(-2, 2))
        out.append(circle(cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a), r * 0.035, col, opacity=op))
    out += [g(emblem(cx, cy - r * 0.04, r * 0.5, col, inner="#fdfcf8"), opacity=op)]
    return [g(out, transform=f"rotate({rnd.uniform(-18, 18):.0f} {cx} {cy})")]


def signature(x, y, w, col="#22357a", seed=3, width=3.5):
    rnd = random.Random(seed)
    d = [f"M{x:.0f} {y:.0f}"]
    cx = x
    while cx < x + w * 0.8:
        h = rnd.uniform(18, 40)
        s = rnd.uniform(16, 30)
        d.append(f"C{cx + s * 0.2:.0f} {y - h:.0f} {cx + s * 0.9:.0f} {y - h:.0f} {cx + s * 0.6:.0f} {y:.0f}")
        d.append(f"S{cx + s * 1.1:.0f} {y + rnd.uniform(4, 14):.0f} {cx + s * 1.3:.0f} {y - 3:.0f}")
        cx += s * 1.3
    d.append(f"M{x - 6:.0f} {y + 16:.0f}Q{x + w * 0.5:.0f} {y + 4:.0f} {x + w:.0f} {y + 12:.0f}")
    return [path("".join(d), stroke=col, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")]


def text_lines(x, y, w, n, col, gap=26, h=7, op=0.35, seed=5):
    """Grey bars that read as printed lines from afar."""
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        lw = w if i < n - 1 else w * rnd.uniform(0.35, 0.7)
        xx = x
        while xx < x + lw - 20:
            ww = min(rnd.uniform(30, 110), x + lw - xx)
            out.append(rect(xx, y + i * gap, ww, h, col, rx=h / 2, opacity=op))
            xx += ww + rnd.uniform(8, 14)
    return out


def header_band(s, col, y=40, h=150, emblem_col="#ffffff"):
    """An administration's letterhead: a band with the emblem on the left."""
    s.add(rect(40, y, s.W - 88, h, mix(col, "#ffffff", 0.82), rx=10), rect(40, y, 140, h, col, rx=10),
          rect(40, y + h - 8, s.W - 88, 8, col, opacity=0.8))
    s.add(*emblem(110, y + h / 2, h * 0.36, emblem_col, inner=col))
    s.label("authority", 200, y + 24, s.W - 400, 44, size=30, align="middleLeft")
    s.label("office", 200, y + 76, s.W - 400, 36, size=24, align="middleLeft")


def caduceus(cx, cy, s, col):
    return [line(cx, cy - 60 * s, cx, cy + 70 * s, col, 6 * s),
            circle(cx, cy - 66 * s, 8 * s, col),
            path(f"M{cx - 40 * s} {cy - 48 * s}Q{cx - 10 * s} {cy - 70 * s} {cx} {cy - 48 * s}Q{cx + 10 * s} {cy - 70 * s} {cx + 40 * s} {cy - 48 * s}",
                 stroke=col, stroke_width=5 * s),
            path(f"M{cx - 16 * s} {cy - 30 * s}C{cx + 30 * s} {cy - 20 * s} {cx + 30 * s} {cy + 4 * s} {cx} {cy + 8 * s}"
                 f"C{cx - 30 * s} {cy + 12 * s} {cx - 30 * s} {cy + 36 * s} {cx + 14 * s} {cy + 44 * s}",
                 stroke=col, stroke_width=5 * s, stroke_linecap="round")]


def medical_cross(cx, cy, r, col):
    return [path(f"M{cx - r / 3:.0f} {cy - r:.0f}H{cx + r / 3:.0f}V{cy - r / 3:.0f}H{cx + r:.0f}V{cy + r / 3:.0f}H{cx + r / 3:.0f}V{cy + r:.0f}"
                 f"H{cx - r / 3:.0f}V{cy + r / 3:.0f}H{cx - r:.0f}V{cy - r / 3:.0f}H{cx - r / 3:.0f}Z", fill=col)]


def book(cx, cy, s, col):
    return [path(f"M{cx - 50 * s} {cy - 30 * s}Q{cx - 25 * s} {cy - 42 * s} {cx} {cy - 28 * s}Q{cx + 25 * s} {cy - 42 * s} {cx + 50 * s} {cy - 30 * s}"
                 f"V{cy + 36 * s}Q{cx + 25 * s} {cy + 24 * s} {cx} {cy + 38 * s}Q{cx - 25 * s} {cy + 24 * s} {cx - 50 * s} {cy + 36 * s}Z",
                 fill="#ffffff", stroke=col, stroke_width=4 * s),
            line(cx, cy - 28 * s, cx, cy + 38 * s, col, 3 * s)]


def rings(cx, cy, r, col):
    return [circle(cx - r * 0.45, cy, r, "none", stroke=col, stroke_width=r * 0.22),
            circle(cx + r * 0.45, cy, r, "none", stroke=col, stroke_width=r * 0.22)]


def house(cx, cy, s, col):
    return [poly([(cx - 50 * s, cy - 5 * s), (cx, cy - 50 * s), (cx + 50 * s, cy - 5 * s)], col),
            rect(cx - 38 * s, cy - 6 * s, 76 * s, 54 * s, col, opacity=0.8),
            rect(cx - 10 * s, cy + 14 * s, 20 * s, 34 * s, "#ffffff", opacity=0.9)]


def crescent(cx, cy, r, col):
    """The outer circle's left side, less a larger circle's, plus a star."""
    top, bottom = f"{cx:.1f} {cy - r:.1f}", f"{cx:.1f} {cy + r:.1f}"
    return [path(f"M{top}A{r:.1f} {r:.1f} 0 0 0 {bottom}A{r * 1.3:.1f} {r * 1.3:.1f} 0 0 1 {top}Z", fill=col),
            poly(star_points(cx + r * 0.55, cy, r * 0.32, r * 0.13), col)]


def briefcase(cx, cy, s, col):
    return [rect(cx - 48 * s, cy - 22 * s, 96 * s, 64 * s, col, rx=8 * s),
            path(f"M{cx - 18 * s} {cy - 22 * s}V{cy - 36 * s}H{cx + 18 * s}V{cy - 22 * s}", stroke=col, stroke_width=6 * s),
            rect(cx - 48 * s, cy + 2 * s, 96 * s, 5 * s, "#ffffff", opacity=0.5)]


def coins(cx, cy, s, col):
    out = []
    for i in range(4):
        out += [rect(cx - 34 * s, cy + 26 * s - i * 16 * s, 68 * s, 14 * s, col, rx=7 * s, opacity=0.9),
                rect(cx - 34 * s, cy + 26 * s - i * 16 * s, 68 * s, 4 * s, "#ffffff", opacity=0.35)]
    return out


def scales(cx, cy, s, col):
    return [line(cx, cy - 46 * s, cx, cy + 40 * s, col, 5 * s),
            line(cx - 46 * s, cy - 34 * s, cx + 46 * s, cy - 34 * s, col, 5 * s),
            path(f"M{cx - 66 * s} {cy}Q{cx - 46 * s} {cy + 20 * s} {cx - 26 * s} {cy}Z", fill=col),
            path(f"M{cx + 26 * s} {cy}Q{cx + 46 * s} {cy + 20 * s} {cx + 66 * s} {cy}Z", fill=col),
            line(cx - 46 * s, cy - 34 * s, cx - 60 * s, cy, col, 2 * s), line(cx - 46 * s, cy - 34 * s, cx - 32 * s, cy, col, 2 * s),
            line(cx + 46 * s, cy - 34 * s, cx + 32 * s, cy, col, 2 * s), line(cx + 46 * s, cy - 34 * s, cx + 60 * s, cy, col, 2 * s),
            rect(cx - 30 * s, cy + 38 * s, 60 * s, 8 * s, col, rx=3 * s)]


def baby(cx, cy, s, col):
    return [circle(cx, cy - 26 * s, 20 * s, col),
            path(f"M{cx - 34 * s} {cy + 40 * s}Q{cx - 36 * s} {cy - 6 * s} {cx} {cy - 6 * s}Q{cx + 36 * s} {cy - 6 * s} {cx + 34 * s} {cy + 40 * s}Z", fill=col, opacity=0.85)]


def mortarboard(cx, cy, s, col):
    return [poly([(cx - 60 * s, cy - 10 * s), (cx, cy - 36 * s), (cx + 60 * s, cy - 10 * s), (cx, cy + 16 * s)], col),
            path(f"M{cx - 32 * s} {cy + 2 * s}V{cy + 30 * s}Q{cx} {cy + 46 * s} {cx + 32 * s} {cy + 30 * s}V{cy + 2 * s}", fill=col, opacity=0.85),
            line(cx + 48 * s, cy - 6 * s, cx + 48 * s, cy + 34 * s, col, 3 * s), circle(cx + 48 * s, cy + 36 * s, 5 * s, col)]


# ---- the closed views: a small sheet that shows what it is ---------------

def thumb(col, motif, photos=(), copy=False, paper="#fdfcf8", rotation=0.0):
    """240 x 330: a coloured head with the short name, a motif, printed lines."""
    s = Sheet(CLOSED, paper=paper, copy=copy, rotation=rotation)
    s.add(rect(8, 8, 224, 100, mix(col, "#ffffff", 0.8), rx=8, opacity=0.95 if not copy else 0.7),
          rect(8, 100, 224, 8, col, opacity=0.9))
    s.title(10, 10, 220, 90, size=26)
    s.add(*text_lines(30, 250, 180, 3, INK, gap=18, h=6, op=0.3))
    s.add(*motif)
    for key, x, y, w, h in photos:
        s.photo(key, x, y, w, h)
    return s


# ---- level 2 -------------------------------------------------------------

BLUE = "#2f5d8a"
GREEN = "#2f7a5a"
RED = "#a8323a"
BROWN = "#7a5230"
PURPLE = "#5a4a8a"
TEAL = "#2a7a80"
GREY = "#5a5f66"


def forms_opened():
    """An official numbered form; its fields sit in a block at child 1."""
    s = Sheet(OPENED, ink="#1f3a66")
    s.add(rect(40, 40, 820, 120, "#ffffff", stroke="#1f3a66", stroke_width=3))
    s.add(rect(40, 40, 180, 120, "#1f3a66"))
    s.add(*emblem(130, 100, 44, "#ffffff", inner="#1f3a66"))
    s.label("number", 640, 50, 210, 34, size=24, align="middleCenter")
    s.add(rect(640, 48, 210, 38, "none", stroke="#1f3a66", stroke_width=2))
    s.title(230, 86, 620, 64, size=34)
    s.label("authority", 230, 48, 400, 36, size=22, align="middleLeft")
    s.add(rect(40, 176, 820, 44, "#dce6f2"))
    s.label("section", 56, 180, 780, 36, size=26, align="middleLeft")
    s.photo("photo", 640, 240, 210, 266)
    s.label("photoCaption", 640, 512, 210, 30, size=20, align="middleCenter")
    left, w = 56, 560
    s.field("lastName", left, 236, w)
    s.field("firstName", left, 330, w)
    s.field("gender", left, 424, 250)
    s.field("birthDate", left + 290, 424, 270)
    s.field("country", left, 540, 780)
    s.add(rect(40, 650, 820, 44, "#dce6f2"))
    s.label("documents", 56, 654, 780, 36, size=26, align="middleLeft")
    s.field("residencePermitNumber", left, 714, 480)
    s.field("residencePermitExpiryDate", left + 520, 714, 260)
    s.field("passportNumber", left, 816, 480)
    s.field("passportExpiryDate", left + 520, 816, 260)
    s.sentence("oath", 56, 940, 780, lines=2, size=26)
    s.label("signed", 520, 1030, 300, 32, size=24)
    s.add(rect(520, 1066, 300, 110, "#ffffff", stroke="#1f3a66", stroke_width=2, opacity=0.6))
    s.add(*signature(560, 1130, 220, seed=11))
    # checkboxes, the form's look
    for i in range(3):
        s.add(rect(60, 1050 + i * 44, 26, 26, "none", stroke="#1f3a66", stroke_width=2.5))
        s.add(*text_lines(100, 1058 + i * 44, 340, 1, "#1f3a66", h=9, op=0.35, seed=20 + i))
    s.add(path("M64 1062l8 10l14 -18", stroke="#1f3a66", stroke_width=4, stroke_linecap="round"))
    return s.result()


def forms_closed():
    s = thumb("#1f3a66", [*emblem(54, 150, 22, "#1f3a66", inner="#fdfcf8")] + text_lines(90, 138, 60, 2, INK, gap=16, h=6))
    s.photo("photo", 160, 124, 60, 76)
    return s.result()


def passport_copy_opened():
    s = Sheet(OPENED, ink="#34373a", copy=True, rotation=-1.2)
    s.title(60, 40, 780, 60, size=34)
    # the copied data page
    s.add(rect(60, 130, 780, 560, "#f0f0ee", rx=14, stroke="#6a6b68", stroke_width=3, opacity=0.8))
    s.add(*guilloche(70, 150, 830, 680, "#707070", rows=10, amp=6, period=140, opacity=0.25))
    s.add(rect(60, 130, 780, 60, "#7a7b78", rx=14, opacity=0.7))
    s.add(*emblem(104, 160, 20, "#efefed", inner="#7a7b78"))
    s.photo("photo", 90, 220, 200, 253)
    s.photo("ghostPhoto", 700, 540, 100, 127)
    s.field("number", 320, 210, 480, 46, label_h=28)
    s.field("name", 320, 290, 480, 46, label_h=28)
    s.field("age", 320, 370, 160, 46, label_h=28)
    s.field("country", 500, 370, 300, 46, label_h=28)
    s.field("residencePermitNumber", 320, 450, 340, 46, label_h=28)
    s.field("expiryDate", 320, 530, 340, 46, label_h=28)
    for r in range(2):
        s.add(*text_lines(90, 620 + r * 28, 720, 1, "#505050", h=12, op=0.5, seed=40 + r))
    s.sentence("note", 60, 760, 780, lines=2, size=28)
    s.add(*text_lines(60, 900, 700, 6, "#606060", gap=34, op=0.2))
    return s.result()


def passport_copy_closed():
    s = thumb("#6a6b68", [rect(110, 130, 110, 84, "#f0f0ee", rx=6, stroke="#6a6b68", stroke_width=2)]
              + text_lines(118, 150, 90, 3, "#505050", gap=16, h=6), copy=True, rotation=-1.5)
    s.photo("photo", 30, 126, 68, 86)
    return s.result()


def photos_opened():
    s = Sheet(OPENED, paper="#f7f7f4")
    s.title(60, 40, 780, 60, size=36)
    s.sentence("note", 60, 110, 780, lines=1, size=28)
    pw, ph = 170, 215
    for i in range(8):
        x = 80 + (i % 4) * 190
        y = 200 + (i // 4) * 260
        s.photo(f"photo{i}", x, y, pw, ph)
    # cut marks between the prints
    for i in range(5):
        x = 70 + i * 190
        s.add(line(x, 180, x, 700, "#b0b0aa", 2, stroke_dasharray="10 8"))
    s.add(rect(80, 760, 740, 320, "none", stroke="#c8c4b8", stroke_width=2, rx=10))
    s.sentence("rules", 100, 780, 700, lines=4, size=28)
    return s.result()


def photos_closed():
    """A photo strip in a clear sleeve: eight prints, two rows."""
    s = thumb("#8a7a5a", [rect(18, 116, 204, 130, "#ffffff", rx=6, stroke="#c8c4b8", stroke_width=2)], paper="#f7f7f4")
    for i in range(8):
        s.photo(f"photo{i}", 26 + (i % 4) * 49, 122 + (i // 4) * 62, 44, 56)
    return s.result()


def lease_opened():
    s = Sheet(OPENED, ink="#3a2a1a", paper="#fbf7ee")
    s.add(rect(40, 40, 820, 1160, "none", stroke=BROWN, stroke_width=3, rx=4))
    s.add(rect(52, 52, 796, 1136, "none", stroke=BROWN, stroke_width=1.5, rx=2))
    s.add(*house(450, 130, 0.9, BROWN))
    s.title(80, 190, 740, 64, size=44, font=HAND)
    s.sentence("subtitle", 80, 262, 740, lines=1, size=26)
    s.field("date", 500, 1000, 300)
    s.field("tenant", 80, 330, 740)
    s.field("landlord", 80, 430, 740)
    s.sentence("clauses", 80, 540, 740, lines=4, size=26)
    s.add(*text_lines(80, 700, 740, 9, "#5a4a3a", gap=28, op=0.25, seed=8))
    s.label("tenantSigns", 80, 1080, 300, 30, size=22)
    s.label("landlordSigns", 500, 1080, 300, 30, size=22)
    s.add(*signature(100, 1150, 220, seed=14, col="#2a2a6a"))
    s.add(*signature(520, 1150, 240, seed=15, col="#1a3a2a"))
    return s.result()


def lease_closed():
    return thumb(BROWN, house(120, 170, 0.8, BROWN) + signature(40, 300, 80, seed=16, width=2.5), paper="#fbf7ee").result()


def tax_stamp_outline(x, y, w, h, col, perf=10):
    """A stamp with a perforated edge: scallops cut into the paper colour."""
    out = [rect(x, y, w, h, col)]
    r = perf * 0.45
    n = int(w // perf)
    for i in range(n + 1):
        xx = x + i * w / n
        out += [circle(xx, y, r, "#f3efe4"), circle(xx, y + h, r, "#f3efe4")]
    n = int(h // perf)
    for i in range(n + 1):
        yy = y + i * h / n
        out += [circle(x, yy, r, "#f3efe4"), circle(x + w, yy, r, "#f3efe4")]
    return out


def tax_stamp_opened():
    """A sheet of four tax stamps, one of them on the card it pays for."""
    s = Sheet((900, 900), ink="#4a1a2a", paper="#f3efe4")
    s.title(60, 40, 780, 60, size=40)
    col = "#b0304a"
    s.add(*tax_stamp_outline(200, 140, 500, 640, col, perf=24))
    s.add(rect(230, 170, 440, 580, "#f6e4ea"))
    s.add(*guilloche(236, 180, 664, 740, col, rows=14, amp=10, period=90, opacity=0.35))
    s.add(*rosette(450, 430, 150, col, petals=16, opacity=0.45))
    s.add(*emblem(450, 400, 90, col, inner="#f6e4ea"))
    s.label("country", 240, 186, 420, 50, size=34, align="middleCenter")
    s.label("amount", 240, 560, 420, 110, size=92, align="middleCenter")
    s.label("kind", 240, 676, 420, 50, size=32, align="middleCenter")
    # a cancel mark across a corner: the stamp is used once
    s.add(path("M560 640Q640 600 720 660", stroke="#2a2a6a", stroke_width=6, opacity=0.6))
    s.sentence("note", 60, 800, 780, lines=2, size=28)
    return s.result()


def tax_stamp_closed():
    s = Sheet(CLOSED, paper="#f3efe4")
    col = "#b0304a"
    s.add(*tax_stamp_outline(30, 100, 180, 210, col, perf=14))
    s.add(rect(44, 114, 152, 182, "#f6e4ea"))
    s.add(*emblem(120, 190, 40, col, inner="#f6e4ea"))
    s.add(rect(8, 8, 224, 82, mix(col, "#ffffff", 0.8), rx=8), rect(8, 84, 224, 6, col))
    s.title(10, 10, 220, 74, size=26)
    s.label("amount", 44, 240, 152, 48, size=38, align="middleCenter")
    return s.result()


def certificate(ink, col, motif, fields, intro=None, outro=None, seal_at=(680, 1020), sign=True, date_field=None,
                paper="#fdfcf8", intro_lines=2, outro_lines=2):
    """The common certificate: letterhead, title, a sentence, the fields, then place, date, seal and signature."""
    s = Sheet(OPENED, ink=ink, paper=paper)
    header_band(s, col)
    s.add(*motif)
    s.title(60, 200, 780, 100, size=40)
    s.add(rect(300, 306, 300, 4, col, opacity=0.7))
    y = 340
    if intro:
        s.sentence("intro", 70, y, 760, lines=intro_lines, size=30)
        y += intro_lines * 40 + 20
    for key, width in fields:
        s.field(key, 70, y, width)
        y += 104
    if outro:
        s.sentence("outro", 70, y + 6, 760, lines=outro_lines, size=30)
        y += outro_lines * 40 + 30
    if date_field:
        s.field(date_field, 70, max(y, 960), 320)
    sx, sy = seal_at
    s.add(*seal(sx, sy, 85, col, seed=len(fields) + sx))
    s.label("signatory", 520, 1126, 320, 32, size=24, align="middleCenter")
    if sign:
        s.add(*signature(570, 1200, 200, seed=sx + sy))
    return s


def criminal_record_opened():
    s = certificate("#2a2a3a", "#3a3f5a", scales(760, 115, 0.5, "#3a3f5a"),
                    [("name", 760), ("number", 360), ("birthDate", 360)], intro=True)
    s.add(rect(70, 760, 760, 150, "#ffffff", stroke="#3a3f5a", stroke_width=3, rx=6))
    s.label("record", 90, 770, 720, 40, size=28, align="middleLeft")
    s.label("none", 90, 820, 720, 80, size=64, font=HAND, align="middleCenter")
    s.field("date", 70, 950, 320)
    return s.result()


def criminal_record_closed():
    return thumb("#3a3f5a", scales(120, 175, 0.8, "#3a3f5a")).result()


def medical_opened():
    s = certificate("#1f3a3a", TEAL, caduceus(760, 115, 0.55, TEAL), [("name", 760)], intro=True, outro=True)
    s.add(*medical_cross(130, 900, 40, "#c8413e"))
    return s.result()


def medical_closed():
    return thumb(TEAL, medical_cross(120, 172, 34, "#c8413e") + caduceus(190, 172, 0.35, TEAL)).result()


def school_opened():
    s = certificate("#2a2a4a", PURPLE, book(760, 115, 0.6, PURPLE), [("name", 760), ("country", 460), ("date", 320)],
                    intro=True, outro=True)
    return s.result()


def school_closed():
    return thumb(PURPLE, book(120, 172, 0.9, PURPLE)).result()


def work_authorization_opened():
    s = certificate("#2a3a2a", GREEN, briefcase(760, 115, 0.6, GREEN), [("date", 320), ("name", 760)], intro=True,
                    outro=True, intro_lines=2, outro_lines=3)
    s.add(*guilloche(60, 1000, 480, 1200, GREEN, rows=6, amp=8, period=90, opacity=0.25))
    return s.result()


def work_authorization_closed():
    return thumb(GREEN, briefcase(120, 172, 0.9, GREEN)).result()


# ---- level 3 -------------------------------------------------------------

def cv_opened():
    s = Sheet(OPENED, ink="#23303f", paper="#ffffff")
    s.add(rect(4, 4, 290, 1234, "#2f4a66"))
    s.photo("photo", 52, 60, 190, 240)
    s.value("name", 320, 80, 520, 64, box=False)
    s.value("profession", 320, 160, 520, 48, box=False)
    s.value("contact", 320, 220, 520, 40, box=False)
    s.title(320, 20, 520, 50, size=30)
    s.add(rect(320, 276, 520, 4, "#2f4a66"))
    for i, key in enumerate(("experience", "education", "languages")):
        y = 320 + i * 300
        s.label(key, 320, y, 520, 44, size=32, align="middleLeft")
        s.add(rect(320, y + 48, 60, 4, "#c8413e"))
        s.add(*text_lines(320, y + 80, 520, 6, "#23303f", gap=30, op=0.3, seed=30 + i))
    for i, key in enumerate(("skills", "hobbies")):
        y = 360 + i * 400
        s.label(key, 36, y, 230, 40, size=28, align="middleLeft", color="#ffffff")
        for k in range(5):
            s.add(rect(36, y + 60 + k * 50, 200, 10, "#ffffff", rx=5, opacity=0.25),
                  rect(36, y + 60 + k * 50, 200 - (k * 37 % 90), 10, "#ffffff", rx=5, opacity=0.8))
    return s.result()


def cv_closed():
    s = Sheet(CLOSED, paper="#ffffff")
    s.add(rect(4, 4, 82, 316, "#2f4a66"))
    s.photo("photo", 14, 20, 62, 78)
    s.title(92, 18, 136, 80, size=40)
    s.add(*text_lines(96, 130, 124, 8, "#23303f", gap=22, h=6, op=0.35))
    for k in range(4):
        s.add(rect(14, 130 + k * 30, 60, 6, "#ffffff", rx=3, opacity=0.6))
    return s.result()


def diploma_copy(size):
    return Sheet(size, ink="#34373a", copy=True, rotation=1.0)


def diploma_copy_opened():
    s = diploma_copy(OPENED)
    s.add(rect(60, 60, 780, 900, "none", stroke="#6a6b68", stroke_width=10, rx=8, opacity=0.7))
    s.add(rect(80, 80, 740, 860, "none", stroke="#6a6b68", stroke_width=3, rx=4, opacity=0.7))
    s.add(*mortarboard(450, 170, 1.0, "#5a5b58"))
    s.title(100, 230, 700, 80, size=60, font=HAND)
    s.sentence("intro", 110, 330, 680, lines=2, size=30)
    s.value("name", 110, 430, 680, 70)
    s.sentence("degree", 110, 530, 680, lines=2, size=30)
    s.add(*text_lines(140, 640, 620, 4, "#505050", gap=34, op=0.3))
    s.add(*seal(220, 850, 70, "#505050", seed=4, op=0.6))
    s.add(*signature(560, 860, 200, col="#404040", seed=5))
    # the legalisation, stamped and signed in ink on the copy
    s.add(rect(90, 1000, 720, 200, "#ffffff", rx=6, opacity=0.35))
    s.add(*seal(700, 1090, 85, "#1f4aa0", seed=9, op=0.85))
    s.label("certified", 110, 1010, 520, 50, size=34, align="middleLeft")
    s.sentence("certifiedBy", 110, 1070, 480, lines=2, size=26)
    s.add(*signature(150, 1170, 200, col="#1f2a7a", seed=6))
    return s.result()


def diploma_copy_closed():
    s = thumb("#6a6b68", mortarboard(120, 170, 0.8, "#5a5b58") + seal(190, 280, 26, "#1f4aa0", seed=9, op=0.85),
              copy=True, rotation=1.5)
    return s.result()


# ---- level 4 -------------------------------------------------------------

def permit_copy_opened():
    s = Sheet(OPENED, ink="#34373a", copy=True, rotation=1.1)
    s.title(60, 40, 780, 60, size=34)
    s.add(rect(60, 130, 780, 500, "#f0f0ee", rx=30, stroke="#6a6b68", stroke_width=3, opacity=0.8))
    s.add(*guilloche(70, 220, 830, 620, "#707070", rows=9, amp=6, period=150, opacity=0.22))
    s.add(path("M60 190V160Q60 130 90 130H810Q840 130 840 160V200H60Z", fill="#7a7b78", opacity=0.75))
    s.add(*emblem(104, 166, 22, "#efefed", inner="#7a7b78"))
    s.photo("photo", 90, 230, 200, 253)
    s.photo("ghostPhoto", 710, 460, 90, 114)
    s.field("country", 320, 220, 340, 46, label_h=28)
    s.field("name", 320, 300, 480, 46, label_h=28)
    s.field("age", 680, 220, 130, 46, label_h=28)
    s.field("number", 320, 380, 360, 46, label_h=28)
    s.field("expiryDate", 320, 460, 360, 46, label_h=28)
    s.add(*text_lines(90, 560, 700, 2, "#505050", gap=30, h=12, op=0.45))
    s.sentence("note", 60, 700, 780, lines=2, size=28)
    s.add(*text_lines(60, 840, 700, 6, "#606060", gap=34, op=0.2))
    return s.result()


def permit_copy_closed():
    s = thumb("#6a6b68", [rect(20, 120, 200, 124, "#f0f0ee", rx=12, stroke="#6a6b68", stroke_width=2)]
              + text_lines(110, 140, 96, 4, "#505050", gap=18, h=6), copy=True, rotation=1.5)
    s.photo("photo", 30, 130, 66, 84)
    s.photo("ghostPhoto", 176, 206, 30, 30)
    return s.result()


def handwritten_opened():
    """Lined paper, a handwritten letter and its signature."""
    s = Sheet(OPENED, ink="#1f2a6a", paper="#fffef6")
    for i in range(30):
        s.add(line(40, 140 + i * 36, 860, 140 + i * 36, "#9ab8d8", 1.5, opacity=0.7))
    s.add(line(120, 20, 120, 1230, "#e08a8a", 2.5, opacity=0.8))
    for i in range(4):
        s.add(circle(70, 250 + i * 250, 14, "#e8e4d8", stroke="#c8c4b8", stroke_width=1.5))
    s.label("place", 420, 140, 200, 44, size=30, font=HAND, align="middleRight")
    s.value("date", 630, 140, 220, 48, box=False)
    s.label("to", 140, 240, 700, 34, size=30, font=HAND, align="middleLeft")
    s.label("subject", 140, 312, 700, 34, size=30, font=HAND, align="middleLeft")
    s.sentence("body", 140, 384, 700, lines=5, size=30)
    s.styles["body"]["font"] = HAND
    # the rest of the letter, in hand
    rnd = random.Random(12)
    for i in range(9):
        y = 600 + i * 36
        x = 150
        end = 840 if i < 8 else 520
        d = f"M{x} {y}"
        while x < end:
            w = rnd.uniform(30, 80)
            d += f"q{w / 4:.0f} -{rnd.uniform(6, 14):.0f} {w / 2:.0f} 0t{w / 2:.0f} 0"
            x += w + rnd.uniform(10, 16)
            d += f"M{x:.0f} {y}"
        s.add(path(d, stroke="#1f2a6a", stroke_width=2.5, opacity=0.75, stroke_linecap="round"))
    s.label("closing", 140, 960, 700, 34, size=30, font=HAND, align="middleLeft")
    s.add(*signature(560, 1100, 240, seed=21, width=4))
    return s.result()


def handwritten_closed():
    s = thumb("#1f2a6a", [line(20, 130 + i * 22, 220, 130 + i * 22, "#9ab8d8", 1.2) for i in range(8)]
              + signature(120, 290, 90, seed=21, width=2.5), paper="#fffef6")
    return s.result()


def birth_certificate_opened():
    s = certificate("#2a2a3a", "#6a3a5a", baby(760, 115, 0.7, "#6a3a5a"),
                    [], intro=False, sign=True)
    y = 340
    s.field("number", 70, y, 320)
    s.field("lastName", 70, y + 104, 760)
    s.field("firstName", 70, y + 208, 760)
    s.field("birthDate", 70, y + 312, 360)
    s.field("country", 470, y + 312, 360)
    s.sentence("mention", 70, y + 430, 760, lines=2, size=30)
    s.field("date", 70, 960, 320)
    s.add(*guilloche(60, 330, 840, 900, "#6a3a5a", rows=10, amp=10, period=160, opacity=0.08))
    return s.result()


def birth_certificate_closed():
    return thumb("#6a3a5a", baby(120, 178, 0.9, "#6a3a5a")).result()


# ---- level 5 -------------------------------------------------------------

def birth_notice_opened():
    """A maternity ward's notice: a form on pale pink paper with the ward's stamp."""
    s = Sheet(OPENED, ink="#4a2a3a", paper="#fdf4f4")
    s.add(rect(40, 40, 820, 140, "#e8a8b8", rx=10))
    s.add(*medical_cross(110, 110, 34, "#ffffff"))
    s.label("authority", 170, 54, 660, 44, size=30, align="middleLeft")
    s.label("office", 170, 104, 660, 36, size=24, align="middleLeft")
    s.title(60, 210, 780, 80, size=48)
    s.add(*baby(450, 370, 0.9, "#d888a0"))
    s.sentence("intro", 70, 450, 760, lines=2, size=30)
    s.field("name", 70, 560, 760)
    s.field("birthDate", 70, 664, 360)
    s.field("gender", 470, 664, 360)
    s.sentence("outro", 70, 790, 760, lines=2, size=30)
    s.add(*seal(680, 1020, 85, "#a0405a", seed=31))
    s.label("signatory", 520, 1126, 320, 32, size=24, align="middleCenter")
    s.add(*signature(570, 1200, 200, seed=32))
    for i in range(3):
        s.add(circle(100 + i * 40, 1120, 12, "#e8a8b8", opacity=0.8))
    return s.result()


def birth_notice_closed():
    return thumb("#c87890", baby(120, 178, 0.9, "#d888a0") + medical_cross(190, 150, 16, "#c87890"), paper="#fdf4f4").result()


# ---- level 6 -------------------------------------------------------------

def marriage_capacity_opened():
    s = certificate("#2a2a3a", "#8a6a2a", rings(760, 115, 26, "#b08a3a"), [("lastName", 760), ("firstName", 760)],
                    intro=True)
    s.field("date", 70, 960, 320)
    s.field("residencePermitNumber", 70, 640, 400)
    s.sentence("outro", 70, 760, 760, lines=2, size=30)
    return s.result()


def marriage_capacity_closed():
    return thumb("#8a6a2a", rings(120, 176, 30, "#b08a3a")).result()


def income_opened():
    s = certificate("#2a3a2a", "#4a6a2a", coins(760, 115, 0.8, "#8a9a3a"),
                    [("name", 760), ("residencePermitNumber", 400)], intro=True, outro=True, outro_lines=2)
    s.add(rect(70, 700, 760, 160, "#ffffff", stroke="#4a6a2a", stroke_width=2, rx=6, opacity=0.6))
    s.label("amountLabel", 90, 712, 400, 36, size=26, align="middleLeft")
    s.label("amount", 90, 756, 720, 90, size=56, font="Passport_Mono_Bold", align="middleCenter")
    s.field("date", 70, 960, 320)
    return s.result()


def income_closed():
    return thumb("#4a6a2a", coins(120, 180, 1.0, "#8a9a3a")).result()


def conversion_opened():
    s = Sheet(OPENED, ink="#1f3a2a", paper="#fbf8ee")
    col = "#2a6a4a"
    # an arabesque border
    s.add(rect(40, 40, 820, 1160, "none", stroke=col, stroke_width=6, rx=10))
    for i in range(16):
        x = 70 + i * 50.6
        s.add(poly(star_points(x, 60, 12, 5, n=8), col, opacity=0.6), poly(star_points(x, 1180, 12, 5, n=8), col, opacity=0.6))
    for i in range(22):
        y = 110 + i * 49
        s.add(poly(star_points(60, y, 12, 5, n=8), col, opacity=0.6), poly(star_points(840, y, 12, 5, n=8), col, opacity=0.6))
    s.add(*crescent(450, 150, 50, col))
    s.title(90, 220, 720, 80, size=46)
    s.label("authority", 90, 300, 720, 40, size=26, align="middleCenter")
    s.field("lastName", 100, 370, 490)
    s.field("date", 100, 900, 320)
    s.field("firstName", 100, 474, 490)
    s.field("residencePermitNumber", 100, 578, 490)
    s.photo("photo", 620, 370, 170, 215)
    s.sentence("intro", 100, 700, 700, lines=3, size=30)
    s.add(*seal(640, 1010, 90, col, seed=41))
    s.add(*signature(560, 1130, 220, seed=42))
    return s.result()


def conversion_closed():
    s = thumb("#2a6a4a", crescent(70, 176, 32, "#2a6a4a"), paper="#fbf8ee")
    s.photo("photo", 132, 126, 72, 92)
    return s.result()


def employment_opened():
    s = certificate("#2a2a3a", "#3a5a7a", briefcase(760, 115, 0.6, "#3a5a7a"), [], intro=True)
    s.field("date", 70, 560, 320)
    s.field("name", 70, 450, 760)
    s.sentence("outro", 70, 690, 760, lines=3, size=30)
    return s.result()


def employment_closed():
    return thumb("#3a5a7a", briefcase(120, 176, 0.9, "#3a5a7a")).result()


# ---- level 7 -------------------------------------------------------------

def residence_certificate_opened():
    s = certificate("#2a2a3a", "#5a3a2a", house(760, 115, 0.5, "#5a3a2a"), [], sign=True, seal_at=(700, 1020))
    y = 330
    s.field("lastName", 70, y, 370)
    s.field("firstName", 470, y, 360)
    s.field("birthDate", 70, y + 104, 370)
    s.field("residencePermitNumber", 470, y + 104, 360)
    s.field("since", 70, y + 208, 370)
    s.sentence("intro", 70, y + 330, 760, lines=2, size=30)
    s.field("surveyDate", 70, y + 430, 370)
    s.field("date", 70, 960, 320)
    return s.result()


def residence_certificate_closed():
    return thumb("#5a3a2a", house(120, 180, 0.9, "#5a3a2a")).result()


def marriage_copy_opened():
    s = Sheet(OPENED, ink="#34373a", copy=True, rotation=-1.0)
    s.add(rect(60, 60, 780, 1100, "none", stroke="#6a6b68", stroke_width=4, opacity=0.7))
    s.add(*rings(450, 130, 30, "#5a5b58"))
    s.title(80, 190, 740, 70, size=42)
    s.label("husband", 90, 280, 720, 40, size=30, align="middleLeft")
    s.field("husbandLastName", 90, 326, 340, label_h=30)
    s.field("husbandFirstName", 470, 326, 340, label_h=30)
    s.label("wife", 90, 440, 720, 40, size=30, align="middleLeft")
    s.field("wifeLastName", 90, 486, 340, label_h=30)
    s.field("wifeFirstName", 470, 486, 340, label_h=30)
    s.field("country", 90, 620, 720)
    s.field("weddingDate", 90, 724, 340)
    s.field("date", 470, 724, 340)
    s.sentence("mention", 90, 860, 720, lines=2, size=28)
    s.add(*seal(660, 1040, 80, "#505050", seed=51, op=0.6))
    s.add(*signature(200, 1060, 200, col="#404040", seed=52))
    return s.result()


def marriage_copy_closed():
    return thumb("#6a6b68", rings(120, 176, 28, "#5a5b58"), copy=True, rotation=-1.5).result()


def arabic_opened():
    s = certificate("#2a2a3a", "#2a4a7a", book(760, 115, 0.6, "#2a4a7a"), [("name", 760), ("country", 460)], intro=True,
                    outro=True)
    s.add(rect(70, 790, 760, 120, "#ffffff", stroke="#2a4a7a", stroke_width=2, rx=6, opacity=0.6))
    s.label("level", 90, 806, 720, 88, size=40, align="middleCenter")
    s.field("date", 70, 960, 320)
    return s.result()


def arabic_closed():
    return thumb("#2a4a7a", book(120, 176, 0.9, "#2a4a7a")).result()


ALL = {
    "Forms": (forms_closed, forms_opened),
    "PassportCopie": (passport_copy_closed, passport_copy_opened),
    "Photos": (photos_closed, photos_opened),
    "LeaseAgreement": (lease_closed, lease_opened),
    "TaxStamp": (tax_stamp_closed, tax_stamp_opened),
    "CriminalRecordExtract": (criminal_record_closed, criminal_record_opened),
    "MedicalCertificate": (medical_closed, medical_opened),
    "SchoolEnrollmentCertificate": (school_closed, school_opened),
    "WorkAuthorization": (work_authorization_closed, work_authorization_opened),
    "CV": (cv_closed, cv_opened),
    "DiplomaLegalizedCopie": (diploma_copy_closed, diploma_copy_opened),
    "ResidencePermitCopie": (permit_copy_closed, permit_copy_opened),
    "SignedHandwrittenRequest": (handwritten_closed, handwritten_opened),
    "BirthCertificate": (birth_certificate_closed, birth_certificate_opened),
    "BirthNotice": (birth_notice_closed, birth_notice_opened),
    "MarriageCapacityCertificate": (marriage_capacity_closed, marriage_capacity_opened),
    "IncomeCertificate": (income_closed, income_opened),
    "ConversionCertificate": (conversion_closed, conversion_opened),
    "EmploymentCertificate": (employment_closed, employment_opened),
    "ResidenceCertificate": (residence_certificate_closed, residence_certificate_opened),
    "MarriageCertificateCopie": (marriage_copy_closed, marriage_copy_opened),
    "ArabicLanguageCertificate": (arabic_closed, arabic_opened),
}
