"""The world map: a town on a hill road with the seven offices, the level markers and the top bar."""
import random

from . import icons
from .progression import LEVEL_COLOURS, _facade
from .svg import circle, doc, ellipse, g, linear, path, poly, rect, shade, star_points

W, H = 1080, 3400
# Office centres in the map's own units (origin at the centre, y up), as the scene places its buttons.
OFFICES = [(-220, -1290), (230, -880), (-220, -470), (230, -60), (-220, 350), (230, 760), (-220, 1170)]


def to_svg(x, y):
    return W / 2 + x, H / 2 - y


def tree(x, y, s=1.0, col="#4f8f3a"):
    return g([ellipse(0, 8, 40, 12, "#000000", opacity=0.15), rect(-6, -30, 12, 38, "#6b4a2e"), circle(0, -56, 38, col),
              circle(-20, -40, 26, shade(col, 1.15)), circle(18, -44, 24, shade(col, 0.9))], transform=f"translate({x} {y}) scale({s})")


def house(x, y, col, roof):
    return g([rect(-50, -70, 100, 70, col), poly([(-62, -68), (0, -118), (62, -68)], roof), rect(-14, -40, 28, 40, "#6b4a2e"),
              rect(-40, -58, 20, 18, "#cfe6f2"), rect(20, -58, 20, 18, "#cfe6f2")], transform=f"translate({x} {y})")


def _block(cx, base, w, h, wall, roof, windows=3, rows=2):
    x = cx - w / 2
    b = [rect(x + 8, base - h + 10, w, h, "#000000", opacity=0.15), rect(x, base - h, w, h, wall), rect(x - 10, base - h - 18, w + 20, 22, roof)]
    for r in range(rows):
        for i in range(windows):
            wx = x + 24 + i * (w - 48) / max(1, windows - 1) - 20
            b.append(rect(wx, base - h + 30 + r * 70, 40, 44, "#cfe6f2", stroke=shade(wall, 0.7), stroke_width=4))
    return b


def border_post(cx, base):
    b = [rect(cx - 170, base - 150, 260, 150, "#dfe6ee"), rect(cx - 180, base - 168, 280, 22, "#2f7fb8"),
         rect(cx - 150, base - 120, 220, 56, "#9fcbe6")]
    b += [rect(cx + 110, base - 330, 40, 330, "#c9d2dc"), rect(cx + 86, base - 380, 88, 58, "#9fcbe6", stroke="#2f7fb8", stroke_width=8),
          rect(cx + 80, base - 394, 100, 18, "#2f7fb8")]
    # the barrier across the way in
    b += [rect(cx - 200, base - 60, 16, 60, "#555e6b"), rect(cx - 196, base - 62, 150, 14, "#d2423c"), rect(cx - 150, base - 62, 30, 14, "#ffffff")]
    b.append(g([path("M-6 -66Q0 -74 6 -66V-16L64 18V32L6 10V44L24 58V68L0 60L-24 68V58L-6 44V10L-64 32V18L-6 -16Z", fill="#ffffff")],
               transform=f"translate({cx - 60} {base - 260}) rotate(60) scale(0.9)"))
    return b


def prefecture(cx, base):
    return _facade_small(cx, base, "#efe7d6", "#d9cdb4")


def _facade_small(cx, base, wall, roof):
    return [g(_facade(0, 0, 760, 420, wall, roof), transform=f"translate({cx} {base}) scale(0.42)")]


def _signed_block(cx, base, level, wall, accent, w, h):
    """An office block whose door, trim and round sign carry its procedure's colour and pictogram."""
    b = _block(cx, base, w, h, wall, accent, windows=4, rows=2)
    b += [rect(cx - 55, base - 85, 110, 85, "#8fc1de", stroke=accent, stroke_width=6),
          circle(cx, base - h - 50, 46, accent), icons.icon(level, "#ffffff", accent, (cx, base - h - 50), 0.48)]
    return b


def employment(cx, base):
    return _signed_block(cx, base, 3, "#f2dcc0", "#d0812a", 300, 230)


def school(cx, base):
    b = [rect(cx - 160, base - 170, 320, 170, "#f4e3b5"), poly([(cx - 180, base - 168), (cx, base - 250), (cx + 180, base - 168)], "#b5452f"),
         rect(cx - 30, base - 330, 60, 110, "#f4e3b5"), poly([(cx - 42, base - 326), (cx, base - 372), (cx + 42, base - 326)], "#b5452f"),
         circle(cx, base - 280, 20, "#ffffff", stroke="#6b4a2e", stroke_width=4), path(f"M{cx} {base - 292}V{base - 280}H{cx + 10}", stroke="#6b4a2e", stroke_width=3)]
    for i in range(4):
        b.append(rect(cx - 140 + i * 80, base - 140, 50, 50, "#cfe6f2", stroke="#8a6a3a", stroke_width=4))
    b += [rect(cx - 26, base - 70, 52, 70, "#6b4a2e"), rect(cx + 190, base - 80, 8, 80, "#6b6b6b"), rect(cx + 150, base - 90, 90, 10, "#d0812a")]
    return b


def maternity(cx, base):
    return _signed_block(cx, base, 5, "#f7e1ea", "#d45d8c", 320, 240)


def wedding_hall(cx, base):
    b = [rect(cx - 150, base - 200, 300, 200, "#fbf4ec"), path(f"M{cx - 150} {base - 200}Q{cx} {base - 330} {cx + 150} {base - 200}Z", fill="#c0392b"),
         path(f"M{cx - 60} {base}V{base - 100}Q{cx} {base - 170} {cx + 60} {base - 100}V{base}Z", fill="#8a5a3a")]
    for x in (cx - 110, cx + 110):
        b.append(path(f"M{x - 26} {base - 60}V{base - 130}Q{x} {base - 160} {x + 26} {base - 130}V{base - 60}Z", fill="#cfe6f2"))
    b += [circle(cx, base - 250, 34, "#ffffff"), icons.icon(6, "#c0392b", "#ffffff", (cx, base - 248), 0.38)]
    for i in range(5):
        b.append(circle(cx - 120 + i * 60, base - 210, 8, LEVEL_COLOURS[i + 1]))
    return b


def ministry(cx, base):
    # the dome first, so the pediment stands in front of it
    b = [rect(cx - 70, base - 330, 140, 70, "#e9edf2"), path(f"M{cx - 80} {base - 320}Q{cx} {base - 440} {cx + 80} {base - 320}Z", fill="#5f7f9f"),
         rect(cx - 4, base - 470, 8, 50, "#4a6a8a"), circle(cx, base - 474, 9, "#d8b25a"),
         g(_facade(0, 0, 760, 420, "#e9edf2", "#b9c3cf"), transform=f"translate({cx} {base}) scale(0.44)")]
    return b


OFFICE_ART = [border_post, prefecture, employment, school, maternity, wedding_hall, ministry]


def road_path():
    pts = [to_svg(0, -1700)]
    for (x, y) in OFFICES:
        pts.append(to_svg(-x * 0.1, y - 40))
    pts.append(to_svg(0, 1700))
    d = f"M{pts[0][0]:.0f} {pts[0][1]:.0f}"
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        sway = 160 if i % 2 else -160
        d += f"Q{(x0 + x1) / 2 + sway:.0f} {(y0 + y1) / 2:.0f} {x1:.0f} {y1:.0f}"
    return d


def town():
    defs = [linear("grass", 0, 0, 0, 1, [(0, "#a6d37a"), (0.5, "#8cc063"), (1, "#79b052")])]
    b = [rect(0, 0, W, H, "url(#grass)")]
    rnd = random.Random(7)
    for _ in range(60):
        b.append(ellipse(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(30, 80), rnd.uniform(10, 22), "#ffffff", opacity=0.08))
    d = road_path()
    b += [path(d, stroke="#b9a27a", stroke_width=150, stroke_linecap="round"), path(d, stroke="#d9c7a0", stroke_width=124, stroke_linecap="round"),
          path(d, stroke="#ffffff", stroke_width=6, stroke_dasharray="30 30", opacity=0.7)]
    # the river at the top, past the last office
    b.append(path("M0 140Q300 60 540 150T1080 110V0H0Z", fill="#6fb6e6"))
    for i, (x, y) in enumerate(OFFICES):
        sx, sy = to_svg(x, y)
        base = sy + 130
        # a plot for the office and its little garden
        b += [ellipse(sx, base - 4, 250, 46, "#6fa24a", opacity=0.7), rect(sx - 220, base - 10, 440, 20, "#c9c2b2", rx=10)]
        b += OFFICE_ART[i](sx, base)
        side = 1 if x < 0 else -1
        b += [tree(sx - side * 250, base + 10, 1.1), tree(sx - side * 300, base - 120, 0.8, "#5fa044")]
    for i in range(14):
        x = 70 if i % 2 == 0 else 1010
        y = 300 + i * 210
        b.append(house(x + rnd.uniform(-20, 20), y, ["#f2dcc0", "#e9edf2", "#f7e1ea", "#f4e3b5"][i % 4], ["#b5452f", "#4a6a8a", "#8a5a3a"][i % 3]))
    for _ in range(16):
        b.append(tree(rnd.choice([rnd.uniform(20, 140), rnd.uniform(940, 1060)]), rnd.uniform(200, H - 40), rnd.uniform(0.6, 1.0)))
    return doc(W, H, b, defs)


def level_button():
    defs = [linear("lb", 0, 0, 0, 1, [(0, "#fffdf7"), (1, "#efe6d2")])]
    b = [ellipse(150, 286, 80, 14, "#000000", opacity=0.25), path("M150 290L96 200H204Z", fill="#2f5d8a"),
         circle(150, 140, 128, "#2f5d8a"), circle(150, 140, 108, "url(#lb)"), circle(150, 140, 96, "none", stroke="#d8b25a", stroke_width=6)]
    return doc(300, 300, b, defs)


def level_locked():
    b = [ellipse(150, 286, 80, 14, "#000000", opacity=0.25), circle(150, 140, 128, "#55627a"), circle(150, 140, 108, "#7a8494"),
         path("M106 130V100A44 44 0 0 1 194 100V130", stroke="#e9edf2", stroke_width=20, fill="none"),
         rect(90, 126, 120, 96, "#e9edf2", rx=14), circle(150, 166, 14, "#55627a"), rect(144, 170, 12, 30, "#55627a", rx=4)]
    return doc(300, 300, b)


def sign():
    b = [rect(6, 12, 428, 70, "#000000", rx=14, opacity=0.2), rect(4, 4, 432, 72, "#8a5a3a", rx=14), rect(12, 10, 416, 60, "#f3e6c8", rx=10)]
    return doc(440, 86, b)


def top_bar():
    defs = [linear("tb", 0, 0, 0, 1, [(0, "#2f5d8a"), (1, "#22486d")])]
    b = [rect(0, 0, 1080, 214, "url(#tb)"), rect(0, 208, 1080, 10, "#d8b25a"), rect(0, 218, 1080, 12, "#000000", opacity=0.18)]
    return doc(1080, 230, b, defs)


ALL = {
    "map/town": town,
    "map/level_button": level_button,
    "map/level_locked": level_locked,
    "map/sign": sign,
    "map/top_bar": top_bar,
}
