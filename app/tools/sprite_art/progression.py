"""Screens around the levels: title, recap, menus, dialog, their buttons and the badges."""
from . import icons
from .common import emblem
from .svg import circle, doc, ellipse, g, linear, path, poly, radial, rect, shade, star_points
from .ui import _round_button

W, H = 1080, 1920
INK = "#26324a"
PAPER = ["#fffdf7", "#f4eee0"]
# One colour per procedure, in level order.
LEVEL_COLOURS = ["#2f7fb8", "#5b4fb0", "#d0812a", "#2e9e4f", "#d45d8c", "#c0392b", "#1f5f8b"]


def grey(hexcol):
    r, gg, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    v = int(0.3 * r + 0.59 * gg + 0.11 * b)
    v = int(v * 0.45 + 170 * 0.55)
    return f"#{v:02x}{v:02x}{v:02x}"


def _panel(x, y, w, h, gid, header=True):
    b = [rect(x + 4, y + 14, w, h, "#000000", rx=34, opacity=0.3),
         rect(x, y, w, h, f"url(#{gid})", rx=34, stroke="#d8ccb0", stroke_width=4)]
    if header:
        b += [path(f"M{x} {y + 34}Q{x} {y} {x + 34} {y}H{x + w - 34}Q{x + w} {y} {x + w} {y + 34}V{y + 150}H{x}Z", fill="#dfe8f1"),
              rect(x, y + 146, w, 8, "#d8b25a")]
    return b


def sheet(pw, ph, header=True):
    """A shade over the whole screen with a paper panel in its middle: one picture for a menu."""
    x, y = (W - pw) / 2, (H - ph) / 2
    defs = [linear("sp", 0, 0, 0, 1, [(0, PAPER[0]), (1, PAPER[1])])]
    return doc(W, H, [rect(0, 0, W, H, "#0d1420", opacity=0.62)] + _panel(x, y, pw, ph, "sp", header), defs)


def shade_layer():
    return doc(100, 100, [rect(0, 0, 100, 100, "#0d1420", opacity=0.62)])


def _facade(cx, base, w, h, wall, roof):
    """A public building: steps, columns, pediment and a flag."""
    x = cx - w / 2
    b = [rect(x - 30, base - 24, w + 60, 24, "#b9b2a3"), rect(x - 15, base - 44, w + 30, 20, "#cfc8b8"),
         rect(x, base - h, w, h - 44, wall),
         poly([(x - 30, base - h), (cx, base - h - 150), (x + w + 30, base - h)], roof),
         poly([(x + 10, base - h - 12), (cx, base - h - 128), (x + w - 10, base - h - 12)], shade(roof, 1.2)),
         rect(x - 20, base - h - 14, w + 40, 22, shade(wall, 0.9))]
    b += emblem(cx, base - h - 62, 40, "#2f5d8a", inner=shade(roof, 1.2))
    n = 6
    for i in range(n):
        cxx = x + 40 + i * (w - 80) / (n - 1)
        b += [rect(cxx - 18, base - h + 20, 36, h - 70, "#f7f3ea"), rect(cxx - 24, base - h + 8, 48, 16, "#e8e2d4"),
              rect(cxx - 24, base - 62, 48, 16, "#e8e2d4")]
    b += [rect(cx - 70, base - 250, 140, 206, "#5b3b22", rx=10), rect(cx - 58, base - 238, 56, 180, "#7a5334", rx=6),
          rect(cx + 2, base - 238, 56, 180, "#7a5334", rx=6)]
    pole = cx
    b += [rect(pole - 4, base - h - 330, 8, 190, "#6b6b6b"),
          rect(pole + 4, base - h - 326, 50, 72, "#2a4f9c"), rect(pole + 54, base - h - 326, 50, 72, "#ffffff"),
          rect(pole + 104, base - h - 326, 50, 72, "#d03b35")]
    return b


def title():
    defs = [linear("tsky", 0, 0, 0, 1, [(0, "#5aa7de"), (0.6, "#a9d7f2"), (1, "#e9f6fb")]),
            linear("tground", 0, 0, 0, 1, [(0, "#9bc86a"), (1, "#6fa24a")]),
            linear("tplaque", 0, 0, 0, 1, [(0, PAPER[0]), (1, PAPER[1])])]
    b = [rect(0, 0, W, H, "url(#tsky)"), circle(880, 300, 110, "#fff4c2", opacity=0.8), circle(880, 300, 80, "#ffe680")]
    for x, y, s in ((170, 720, 1.3), (760, 640, 1.0), (420, 820, 0.8)):
        b.append(g([ellipse(0, 0, 90, 34, "#ffffff"), circle(-40, -14, 36, "#ffffff"), circle(10, -30, 46, "#ffffff"),
                    circle(52, -10, 32, "#ffffff")], transform=f"translate({x} {y}) scale({s})", opacity=0.9))
    b += [path("M0 1330Q270 1260 540 1300T1080 1290V1920H0Z", fill="url(#tground)"),
          rect(0, 1560, W, 360, "#c9c2b2"), rect(0, 1560, W, 14, "#a9a292")]
    b += _facade(540, 1560, 760, 420, "#efe7d6", "#d9cdb4")
    # the counter window with its little sign, under the pediment
    b += [rect(330, 1250, 120, 110, "#8fc1de", stroke="#5b3b22", stroke_width=8), rect(630, 1250, 120, 110, "#8fc1de", stroke="#5b3b22", stroke_width=8)]
    for x in (90, 990):
        b += [rect(x - 10, 1380, 20, 180, "#6b4a2e"), circle(x, 1330, 90, "#4f8f3a"), circle(x - 40, 1370, 60, "#5fa044")]
    # the plaque that carries the title
    b += [rect(104, 296, 872, 360, "#000000", rx=36, opacity=0.22), rect(100, 280, 880, 360, "url(#tplaque)", rx=36, stroke="#c9a44c", stroke_width=10),
          rect(130, 310, 820, 300, "none", rx=24, stroke="#d8b25a", stroke_width=3)]
    for x in (150, 930):
        b.append(poly(star_points(x, 460, 24, 10), "#d8b25a"))
    # the seven procedures as a row of stamps
    for i in range(7):
        x = 540 + (i - 3) * 132
        col = LEVEL_COLOURS[i]
        b += [circle(x, 1720, 58, "#ffffff", opacity=0.9), circle(x, 1720, 50, col), icons.icon(i + 1, "#ffffff", col, (x, 1722), 0.5)]
    return doc(W, H, b, defs)


def recap_backdrop():
    defs = [linear("rb", 0, 0, 0, 1, [(0, "#e9dcc4"), (1, "#d8c7a6")])]
    b = [rect(0, 0, W, H, "url(#rb)")]
    for i in range(12):
        b.append(rect(i * 90, 0, 45, H, "#ffffff", opacity=0.05))
    # bunting across the top
    b.append(path("M0 60Q540 200 1080 60", stroke="#7a6a52", stroke_width=4))
    for i in range(11):
        x = 50 + i * 98
        y = 60 + 140 * (1 - ((x - 540) / 540) ** 2) * 0.5
        col = LEVEL_COLOURS[i % 7]
        b.append(poly([(x - 34, y), (x + 34, y), (x, y + 70)], col))
    b += [rect(0, 1780, W, 140, "#8a6a4a"), rect(0, 1780, W, 12, "#6b5038")]
    return doc(W, H, b, defs)


def recap_panel():
    pw, ph = 940, 1500
    defs = [linear("rp", 0, 0, 0, 1, [(0, PAPER[0]), (1, PAPER[1])])]
    b = _panel(0, 0, pw - 10, ph - 16, "rp", header=True)
    # a soft plate behind the stars
    b.append(ellipse(465, 380, 400, 150, "#e9dcc4", opacity=0.6))
    b.append(rect(120, 1200, 690, 4, "#c8bca0"))
    return doc(pw, ph, b, defs)


def pill(w, h, col, gid):
    defs = [linear(gid, 0, 0, 0, 1, [(0, shade(col, 1.25)), (1, shade(col, 0.85))])]
    r = (h - 24) / 2
    b = [rect(8, 16, w - 16, h - 24, "#000000", rx=r, opacity=0.25), rect(8, 8, w - 16, h - 24, shade(col, 0.7), rx=r),
         rect(16, 14, w - 32, h - 36, f"url(#{gid})", rx=r - 6), rect(50, 22, w - 100, (h - 36) * 0.3, "#ffffff", rx=12, opacity=0.2)]
    return doc(w, h, b, defs)


def menu_entry():
    w, h = 760, 124
    b = [rect(4, 10, w - 8, h - 14, "#000000", rx=30, opacity=0.15), rect(4, 4, w - 8, h - 14, "#ffffff", rx=30, stroke="#c9bfa8", stroke_width=3),
         rect(30, 24, 96, 66, "#3a78c2", rx=8), path("M30 28L78 64L126 28", stroke="#ffffff", stroke_width=7, stroke_linejoin="round"),
         path(f"M{w - 60} 38L{w - 38} 57L{w - 60} 76", stroke="#8a94a4", stroke_width=9, stroke_linecap="round", stroke_linejoin="round")]
    return doc(w, h, b)


def counter():
    return doc(80, 80, [circle(40, 43, 36, "#000000", opacity=0.25), circle(40, 40, 36, "#d2423c"), circle(40, 40, 30, "none", stroke="#ffffff", stroke_width=4)])


def retry_button():
    arrow = [path("M-42 10A44 44 0 1 0 -30 -32", stroke="#ffffff", stroke_width=16, stroke_linecap="round"),
             poly([(-52, -58), (-12, -42), (-46, -14)], "#ffffff")]
    return _round_button(220, "#e0a431", [g(arrow, transform="translate(112 112) scale(1.2)")], "gre")


def map_button():
    m = [path("M-60 -40L-20 -54L20 -40L60 -54V44L20 58L-20 44L-60 58Z", fill="#ffffff"),
         path("M-20 -54V44M20 -40V58", stroke="#3a78c2", stroke_width=5),
         path("M-44 20Q-20 -10 4 10T44 -20", stroke="#d2423c", stroke_width=6, stroke_dasharray="10 8", fill="none")]
    return _round_button(220, "#3a78c2", [g(m, transform="translate(110 112) scale(1.1)")], "gmb")


def bell_button():
    env = [rect(-50, -34, 100, 70, "#ffffff", rx=8), path("M-50 -30L0 8L50 -30", stroke="#2f7fb8", stroke_width=8, stroke_linejoin="round")]
    return _round_button(150, "#2f7fb8", [g(env, transform="translate(75 77)")], "gnb")


def medal(c):
    return [poly([(-30, -60), (-6, -60), (-22, 0), (-46, 0)], "#d2423c"), poly([(30, -60), (6, -60), (22, 0), (46, 0)], "#3a78c2"),
            circle(0, 22, 38, "#f0c04a"), circle(0, 22, 28, "none", stroke=shade("#f0c04a", 0.75), stroke_width=5),
            poly(star_points(0, 22, 18, 8), shade("#f0c04a", 0.7))]


def badges_button():
    return _round_button(150, "#7a5bb0", [g(medal("#ffffff"), transform="translate(75 72)")], "gbb")


def options_button():
    teeth = []
    for i in range(8):
        teeth.append(rect(-9, -46, 18, 22, "#ffffff", rx=3, transform=f"rotate({i * 45})"))
    gear = teeth + [circle(0, 0, 32, "#ffffff"), circle(0, 0, 13, "#55627a")]
    return _round_button(150, "#55627a", [g(gear, transform="translate(75 76)")], "gob")


def badge(level, faded=False, size=360):
    """A medal on a ribbon, the procedure's pictogram on the disc; faded ones wait in grey."""
    c = grey if faded else (lambda x: x)
    col = LEVEL_COLOURS[level - 1]
    gid = f"bd{level}{'f' if faded else ''}"
    defs = [radial(gid, 0.4, 0.35, 0.7, [(0, c(shade(col, 1.35))), (1, c(shade(col, 0.85)))])]
    b = [poly([(110, 190), (160, 190), (140, 350), (112, 320), (84, 340)], c("#c0392b")),
         poly([(200, 190), (250, 190), (276, 340), (248, 320), (220, 350)], c("#2f5d8a")),
         circle(180, 176, 150, "#000000", opacity=0.2),
         circle(180, 168, 150, c("#d8a93a")), circle(180, 168, 136, c("#f3cf6a")),
         circle(180, 168, 118, f"url(#{gid})")]
    b.append(circle(180, 168, 128, "none", stroke=c("#c8962c"), stroke_width=3, stroke_dasharray="6 22", opacity=0.6))
    b.append(icons.icon(level, c("#ffffff"), c(shade(col, 0.95)), (180, 170), 1.05))
    b.append(ellipse(150, 100, 70, 30, "#ffffff", opacity=0.18))
    if faded:
        b = [g(b, opacity=0.55)]
    # Some badges are drawn at a quarter of their size: the recap shows them four times larger.
    return _sized(doc(360, 360, b, defs), size)


def perfect_badge(faded=False):
    c = grey if faded else (lambda x: x)
    defs = [radial("pfb" + ("f" if faded else ""), 0.4, 0.35, 0.7, [(0, c("#fff0b0")), (1, c("#e0a431"))])]
    b = [circle(180, 186, 160, "#000000", opacity=0.2), circle(180, 176, 160, c("#2f5d8a"))]
    b += emblem(180, 176, 150, c("#f3cf6a"), inner=c("#2f5d8a"))
    b += [circle(180, 176, 92, "url(#pfb" + ("f" if faded else "") + ")"), poly(star_points(180, 180, 74, 32), c("#ffffff"))]
    for i in range(7):
        x = 180 + (i - 3) * 34
        b.append(circle(x, 300 - abs(i - 3) * 8, 12, c(LEVEL_COLOURS[i])))
    if faded:
        b = [g(b, opacity=0.55)]
    return doc(360, 360, b, defs)


def badge_slot():
    return doc(360, 360, [circle(180, 168, 150, "none", stroke="#b8ae98", stroke_width=8, stroke_dasharray="20 14"),
                          circle(180, 168, 120, "#ffffff", opacity=0.35)])


def _sized(text, size):
    if size == 360:
        return text
    return text.replace('width="360" height="360"', f'width="{size}" height="{size}"', 1)


# Levels 5 and 7 badges are a quarter size on purpose (see badge()).
SMALL_BADGES = {5, 7}

ALL = {
    "screens/title": title,
    "screens/recap_backdrop": recap_backdrop,
    "screens/recap_panel": recap_panel,
    "screens/menu_sheet": lambda: sheet(900, 1300),
    "screens/dialog_sheet": lambda: sheet(820, 760, header=False),
    "ui/shade": shade_layer,
    "ui/button_start": lambda: pill(600, 200, "#2e9e4f", "gst"),
    "ui/button_wide_red": lambda: pill(620, 150, "#d2423c", "gwr"),
    "ui/button_retry": retry_button,
    "ui/button_map": map_button,
    "ui/button_notifications": bell_button,
    "ui/button_badges": badges_button,
    "ui/button_options": options_button,
    "ui/counter": counter,
    "ui/menu_entry": menu_entry,
    "badges/slot": badge_slot,
    "badges/perfect": perfect_badge,
    "badges/perfect_faded": lambda: perfect_badge(True),
}
for _level in range(1, 8):
    _size = 90 if _level in SMALL_BADGES else 360
    ALL[f"badges/level_{_level}"] = lambda lv=_level, s=_size: badge(lv, size=s)
    ALL[f"badges/level_{_level}_faded"] = lambda lv=_level, s=_size: badge(lv, True, s)
