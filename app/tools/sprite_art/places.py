"""Office backgrounds (1080 x 1920) for the five kinds of procedure."""
import math
import random

from .common import emblem
from .svg import circle, doc, ellipse, g, line, linear, path, poly, polyline, radial, rect, shade, star_points

W, H = 1080, 1920


def cloud(x, y, s, op=0.9):
    return g([ellipse(0, 0, 90, 34, "#ffffff"), circle(-40, -14, 36, "#ffffff"), circle(10, -30, 46, "#ffffff"), circle(52, -10, 32, "#ffffff")],
             transform=f"translate({x} {y}) scale({s})", opacity=op)


def airplane(x, y, s, rot, body="#f7f9fb", tail="#2f7fb8"):
    b = [path("M-230 -8Q-240 -20 -215 -24L170 -24Q230 -24 250 -6Q236 10 170 12L-200 12Q-230 10 -230 -8Z", fill=body),
         path("M-190 -22L-236 -110L-196 -110L-120 -22Z", fill=tail),
         path("M-196 -110L-236 -110L-226 -88L-186 -88Z", fill=shade(tail, 0.8)),
         path("M-190 4L-250 30L-228 34L-150 8Z", fill=shade(body, 0.85)),
         path("M-20 6L-120 90L-84 92L60 10Z", fill="#c9d2dc"),
         path("M-10 -16L-70 -64L-50 -66L40 -18Z", fill="#dfe6ee"),
         ellipse(-50, 36, 34, 12, "#9aa6b4"),
         path("M196 -20Q222 -18 236 -8L204 -8Z", fill="#3a4a5e"),
         rect(-200, -6, 400, 6, tail, opacity=0.8)]
    for i in range(14):
        b.append(circle(-150 + i * 22, -12, 4, "#5a6b80"))
    return g(b, transform=f"translate({x} {y}) rotate({rot}) scale({s})")


def ceiling_lights(y, xs, r=46, glow="#fffbe8"):
    out = []
    for x in xs:
        out += [ellipse(x, y, r * 1.9, r * 0.55, glow, opacity=0.35), ellipse(x, y, r, r * 0.28, "#ffffff"),
                ellipse(x, y - 3, r * 0.8, r * 0.14, "#fffdf2")]
    return out


def floor_tiles(y0, col1, col2, rows=8, cols=9):
    """A tiled floor in simple one-point perspective."""
    out = [rect(0, y0, W, H - y0, col1)]
    vx, vy = W / 2, y0 - 900
    for i in range(-cols, cols + 1):
        xb = W / 2 + i * 260
        xt = vx + (xb - vx) * (900 / (H - vy))
        out.append(line(xt, y0, xb, H, col2, 3, opacity=0.6))
    y = y0
    step = 28
    while y < H:
        out.append(line(0, y, W, y, col2, 3, opacity=0.6))
        step *= 1.35
        y += step
    return out


def airport():
    defs = [linear("ceil", 0, 0, 0, 1, [(0, "#dfe5ea"), (1, "#c9d1d9")]),
            linear("sky", 0, 0, 0, 1, [(0, "#6fb6e6"), (0.7, "#bfe3f6"), (1, "#e8f5fb")]),
            linear("wall", 0, 0, 0, 1, [(0, "#eee9df"), (1, "#ddd6c8")]),
            linear("glass", 0, 0, 1, 0, [(0, "#cfe6f2", 0.55), (1, "#e8f4fa", 0.25)]),
            linear("tarmac", 0, 0, 0, 1, [(0, "#8c949c"), (1, "#6f7780")]),
            radial("sun", 0.5, 0.5, 0.5, [(0, "#fffbe6", 0.9), (0.3, "#fff6d0", 0.5), (1, "#ffffff", 0)]),
            linear("floor", 0, 0, 0, 1, [(0, "#b8bec4"), (1, "#9aa2aa")])]
    b = [rect(0, 0, W, 220, "url(#ceil)")]
    for i in range(1, 4):
        b.append(line(0, i * 55, W, i * 55, "#b9c2cb", 3))
    for i in range(1, 8):
        b.append(line(i * 135, 0, i * 135, 220, "#b9c2cb", 3))
    b += ceiling_lights(100, (135, 405, 675, 945))
    b += [rect(0, 212, W, 24, "#7b8490")]
    # panoramic window
    b += [rect(0, 236, W, 480, "url(#sky)"), circle(760, 360, 120, "url(#sun)")]
    b += [cloud(170, 330, 1.1), cloud(760, 300, 0.8, 0.85), cloud(560, 430, 0.6, 0.75), cloud(960, 420, 0.9, 0.8)]
    # far terminal and control tower on the horizon
    b += [rect(0, 560, W, 40, "#aebccb"), rect(60, 528, 260, 40, "#b9c6d3"), rect(600, 536, 220, 30, "#b4c1ce"),
          path("M60 528Q190 500 320 528Z", fill="#c4d0db")]
    b += [rect(884, 380, 40, 190, "#9fb0c0"), path("M860 380L948 380L936 340L872 340Z", fill="#7f93a6"),
          rect(866, 344, 76, 24, "#4b6a86"), rect(874, 330, 60, 12, "#9fb0c0"), line(904, 330, 904, 300, "#7f93a6", 4),
          circle(904, 298, 5, "#e2524a")]
    b += [rect(0, 596, W, 120, "#9fb48e"), path("M0 640L1080 626L1080 716L0 716Z", fill="url(#tarmac)")]
    for i in range(8):
        b.append(rect(40 + i * 140, 668, 70, 7, "#f4f4ee", opacity=0.9))
    b += [airplane(650, 628, 0.3, 0, tail="#e07a3a"), airplane(330, 460, 0.95, -11)]
    # mullions and transom
    for x in (0, 270, 540, 810, 1080):
        b += [rect(x - 11, 236, 22, 480, "#5d6672"), rect(x - 3, 236, 4, 480, "#8a939e")]
    b += [rect(0, 468, W, 10, "#5d6672", opacity=0.85)]
    b += [rect(0, 708, W, 30, "#6c7580"), rect(0, 708, W, 6, "#9aa3ad")]
    # wall with the brand stripe
    b += [rect(0, 738, W, 300, "url(#wall)"), rect(0, 800, W, 26, "#2f8f9a"), rect(0, 830, W, 8, "#f2b632")]
    b += floor_tiles(1030, "url(#floor)", "#8a929b")
    b += [rect(0, 1024, W, 12, "#8a8f96")]
    # queue posts with belts at the sides
    for xs in ((90, 330), (750, 990)):
        b.append(path(f"M{xs[0]} 900Q{sum(xs) / 2} 930 {xs[1]} 900", stroke="#2c5da8", stroke_width=14))
        for x in xs:
            b += [rect(x - 9, 880, 18, 250, "#b8c0c8"), rect(x - 4, 880, 5, 250, "#e8eef2"), circle(x, 880, 14, "#9aa3ad"),
                  ellipse(x, 1132, 46, 14, "#7b838c")]
    # the hanging departures board: the desk's date plate is shown in its frame
    b += [line(700, 0, 700, 70, "#5d6672", 5), line(1000, 0, 1000, 70, "#5d6672", 5),
          rect(640, 66, 420, 130, "#1f3557", rx=12), rect(650, 76, 400, 110, "none", rx=8, stroke="#f2c230", stroke_width=3)]
    # clock on the left, ticks only, clear of the sound switch in the corner
    b += [line(215, 0, 215, 60, "#5d6672", 5), circle(215, 120, 62, "#5d6672"), circle(215, 120, 54, "#fbfbf7")]
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 42 if i % 3 else 36
        b.append(line(215 + r0 * math.sin(a), 120 - r0 * math.cos(a), 215 + 49 * math.sin(a), 120 - 49 * math.cos(a), "#2b3440", 4 if i % 3 == 0 else 2.5))
    b += [line(215, 120, 215, 86, "#2b3440", 6, stroke_linecap="round"), line(215, 120, 241, 132, "#2b3440", 5, stroke_linecap="round"),
          circle(215, 120, 5, "#d2423c")]
    # glass booth panes framing the view
    for x in (0, 1010):
        b += [rect(x, 236, 70, H - 236, "url(#glass)"), rect(x + (62 if x == 0 else 0), 236, 8, H - 236, "#7b8490")]
        b.append(line(x + 20, 300, x + 48, 260, "#ffffff", 6, opacity=0.5))
    return doc(W, H, b, defs)


def arched_window(x, y, w, h, sky="url(#sky)", frame="#f4efe4"):
    r = w / 2
    d = f"M{x} {y + h}V{y + r}A{r} {r} 0 0 1 {x + w} {y + r}V{y + h}Z"
    return [path(d, fill=frame), path(f"M{x + 12} {y + h - 12}V{y + r}A{r - 12} {r - 12} 0 0 1 {x + w - 12} {y + r}V{y + h - 12}Z", fill=sky),
            line(x + w / 2, y + 14, x + w / 2, y + h - 12, frame, 10), line(x + 12, y + r + 60, x + w - 12, y + r + 60, frame, 10),
            line(x + 12, y + r + 200, x + w - 12, y + r + 200, frame, 10)]


def plant(x, y, s=1.0, pot="#c8643c"):
    leaves = []
    rnd = random.Random(int(x))
    for i in range(9):
        a = -150 + i * 15 + rnd.uniform(-5, 5)
        leaves.append(ellipse(0, -70, 22, 70, "#3f8f4f" if i % 2 else "#57a85f", transform=f"rotate({a + 90:.0f})"))
    return g(leaves + [path("M-48 0H48L38 90H-38Z", fill=pot), rect(-54, -8, 108, 18, shade(pot, 0.85), rx=4)],
             transform=f"translate({x} {y}) scale({s})")


def chairs(y, xs, col):
    out = []
    for x in xs:
        out += [rect(x - 50, y - 90, 100, 80, col, rx=14), rect(x - 56, y - 14, 112, 22, shade(col, 0.8), rx=8),
                rect(x - 44, y + 8, 8, 60, "#5b6470"), rect(x + 36, y + 8, 8, 60, "#5b6470")]
    return out


def notice_board(x, y, w, h, frame="#8a5a3a", cork="#c89a62"):
    rnd = random.Random(x + y)
    out = [rect(x, y, w, h, frame, rx=6), rect(x + 10, y + 10, w - 20, h - 20, cork)]
    cols = ("#ffffff", "#fff4b0", "#d8ecff", "#ffd8d8")
    for i in range(5):
        px, py = x + 24 + (i % 3) * (w - 48) / 3, y + 22 + (i // 3) * (h - 40) / 2
        pw, ph = (w - 60) / 3 - 8, (h - 50) / 2 - 10
        out.append(rect(px, py, pw, ph, cols[i % 4], transform=f"rotate({rnd.uniform(-4, 4):.1f} {px + pw / 2:.0f} {py + ph / 2:.0f})"))
        for k in range(3):
            out.append(rect(px + 10, py + 16 + k * 14, pw * (0.7 - 0.15 * k), 5, "#9aa0a8", opacity=0.6))
        out.append(circle(px + pw / 2, py + 4, 5, "#d2423c"))
    return out


def wall_clock(x, y, r, face="#fbfbf7", rim="#5d6672"):
    out = [circle(x, y, r, rim), circle(x, y, r * 0.86, face)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(x + r * 0.66 * math.sin(a), y - r * 0.66 * math.cos(a), x + r * 0.78 * math.sin(a), y - r * 0.78 * math.cos(a), "#2b3440", 3))
    out += [line(x, y, x, y - r * 0.55, "#2b3440", 5, stroke_linecap="round"), line(x, y, x + r * 0.38, y + r * 0.2, "#2b3440", 5, stroke_linecap="round")]
    return out


def flag_banner(x, y, w, h):
    third = w / 3
    return [rect(x - 6, y - 14, w + 12, 14, "#b89a4a", rx=4),
            rect(x, y, third, h, "#2f4f9a"), rect(x + third, y, third, h, "#f7f7f2"), rect(x + 2 * third, y, third, h, "#c8413e")]


def prefecture():
    """Stone hall with arched windows, a tricolour banner and a ticket display."""
    defs = [linear("stone", 0, 0, 0, 1, [(0, "#efe6d4"), (1, "#e0d4bc")]),
            linear("sky", 0, 0, 0, 1, [(0, "#9fd0ef"), (1, "#e4f3fb")]),
            linear("floor", 0, 0, 0, 1, [(0, "#b9a88a"), (1, "#9c8a6c")])]
    b = [rect(0, 0, W, 1040, "url(#stone)")]
    for y in range(60, 1040, 90):
        b.append(line(0, y, W, y, "#d6c8ac", 2))
    for x in (0, 270, 540, 810, 1080):
        b += [rect(x - 40, 0, 80, 1040, "#e7dcc6"), rect(x - 40, 0, 8, 1040, "#d6c8ac"), rect(x + 32, 0, 8, 1040, "#f6efe0")]
    b += [rect(0, 0, W, 60, "#d9ccb0"), rect(0, 56, W, 10, "#c9b894")]
    for x in (90, 360, 630, 900):
        b += arched_window(x, 180, 150 if x != 900 else 140, 520)
    b += flag_banner(470, 120, 140, 300)
    b += [rect(0, 900, W, 140, "#cdbd9c"), rect(0, 896, W, 10, "#b8a67e")]
    # ticket number display (digits are drawn by nothing: only its glow)
    b += [rect(150, 760, 240, 110, "#2b2f36", rx=10), rect(166, 776, 208, 78, "#1a1c20", rx=6)]
    for i in range(3):
        b.append(rect(186 + i * 62, 790, 44, 50, "#e2524a", rx=6, opacity=0.3))
    b += notice_board(690, 740, 300, 170)
    b += floor_tiles(1040, "url(#floor)", "#8c7a5c")
    b += chairs(1180, (140, 270, 810, 940), "#3f6f9a")
    b += [plant(560, 1000, 0.9)]
    return doc(W, H, b, defs)


def employment():
    """Bright modern office: big window on the city, posters with pictograms."""
    defs = [linear("wall", 0, 0, 0, 1, [(0, "#e3f2ef"), (1, "#cfe6e1")]),
            linear("sky", 0, 0, 0, 1, [(0, "#8fc8ee"), (1, "#dff1fb")]),
            linear("floor", 0, 0, 0, 1, [(0, "#c9ccd2"), (1, "#a9aeb6")])]
    b = [rect(0, 0, W, 1040, "url(#wall)"), rect(0, 0, W, 90, "#f5f7f8"), rect(0, 86, W, 8, "#c4d4d2")]
    for x in (200, 540, 880):
        b += [line(x, 0, x, 150, "#6b7480", 3), path(f"M{x - 60} 190Q{x} 130 {x + 60} 190Z", fill="#f2b632"), ellipse(x, 192, 30, 8, "#fff6c8")]
    # window with skyline
    b += [rect(300, 250, 480, 460, "#f5f7f8"), rect(316, 266, 448, 428, "url(#sky)")]
    rnd = random.Random(5)
    x = 316
    while x < 764:
        w = rnd.randint(40, 80)
        h = rnd.randint(120, 300)
        w = min(w, 764 - x)
        b.append(rect(x, 694 - h, w, h, rnd.choice(("#8aa3b8", "#9bb2c4", "#7d96ab"))))
        for yy in range(694 - h + 16, 690, 30):
            for xx in range(x + 8, x + w - 10, 16):
                b.append(rect(xx, yy, 8, 12, "#e8f2fa", opacity=0.6))
        x += w + 4
    b += [line(540, 266, 540, 694, "#f5f7f8", 12), line(316, 480, 764, 480, "#f5f7f8", 8)]
    # posters: briefcase, handshake-like link, growth arrow
    def poster(px, py, col, icon):
        return [rect(px, py, 200, 260, "#ffffff", rx=6), rect(px + 14, py + 14, 172, 170, col, rx=4)] + icon + \
               [rect(px + 30, py + 200, 140, 10, "#b0b8c0", rx=5), rect(px + 30, py + 222, 100, 10, "#c8ced4", rx=5)]
    b += poster(50, 300, "#3a78c2", [rect(100, 380, 100, 70, "#ffffff", rx=10), path("M130 380V366H170V380", stroke="#ffffff", stroke_width=8),
                                     rect(100, 406, 100, 6, "#3a78c2")])
    b += poster(830, 300, "#2e9e4f", [path("M860 450L910 400L940 425L990 370", stroke="#ffffff", stroke_width=12, stroke_linecap="round", stroke_linejoin="round"),
                                      path("M968 366L996 364L994 392Z", fill="#ffffff")])
    b += [rect(0, 880, W, 160, "#b9d9d3"), rect(0, 876, W, 8, "#9cc4bc")]
    b += [plant(120, 860, 1.1, pot="#f2f2f2"), plant(960, 860, 1.0, pot="#3a78c2")]
    b += floor_tiles(1040, "url(#floor)", "#9aa0a8")
    b += [rect(0, 1034, W, 10, "#8e959d")]
    return doc(W, H, b, defs)


def school():
    """School office: chalkboard with drawings, bookshelf, clock, globe."""
    defs = [linear("wall", 0, 0, 0, 1, [(0, "#fbefc8"), (1, "#f1e0ad")]),
            linear("floor", 0, 0, 0, 1, [(0, "#c79a62"), (1, "#a87c48")])]
    b = [rect(0, 0, W, 1040, "url(#wall)"), rect(0, 700, W, 340, "#e9c98a"), rect(0, 696, W, 10, "#c89a5a")]
    for x in range(0, W, 60):
        b.append(line(x, 706, x, 1040, "#d8b274", 2))
    # chalkboard
    b += [rect(250, 180, 580, 380, "#8a5a3a", rx=8), rect(266, 196, 548, 348, "#2f5a46"), rect(266, 540, 548, 18, "#a87a52")]
    chalk = "#f4f4ea"
    b += [circle(340, 270, 36, "none", stroke=chalk, stroke_width=5, opacity=0.85)]
    for i in range(8):
        a = math.radians(i * 45)
        b.append(line(340 + 46 * math.cos(a), 270 + 46 * math.sin(a), 340 + 62 * math.cos(a), 270 + 62 * math.sin(a), chalk, 5, stroke_linecap="round", opacity=0.85))
    b += [path("M470 480V400L530 350L590 400V480Z", stroke=chalk, stroke_width=5, stroke_linejoin="round", opacity=0.85),
          rect(515, 440, 30, 40, "none", stroke=chalk, stroke_width=5, opacity=0.85),
          path("M640 470Q680 400 720 470T800 470", stroke="#f7d36a", stroke_width=5, opacity=0.85),
          path("M300 500H420", stroke=chalk, stroke_width=4, opacity=0.6), path("M660 260L700 240L740 270L780 230", stroke="#9ad0f0", stroke_width=5, opacity=0.8)]
    b += [rect(620, 548, 30, 8, "#ffffff"), rect(660, 548, 24, 8, "#f7d36a")]
    # bookshelf on the left
    b += [rect(30, 300, 190, 400, "#8a5a3a"), rect(42, 312, 166, 376, "#6b4228")]
    rnd = random.Random(11)
    for shelf in range(3):
        y0 = 312 + shelf * 126
        b.append(rect(42, y0 + 118, 166, 8, "#8a5a3a"))
        x = 48
        while x < 196:
            w = rnd.randint(14, 24)
            h = rnd.randint(80, 110)
            b.append(rect(x, y0 + 118 - h, w, h, rnd.choice(("#d2423c", "#3a78c2", "#2e9e4f", "#f2b632", "#7b4f9a", "#e07a3a"))))
            x += w + 2
    # clock above the bookshelf, clear of the desk's date plate and sound switch; globe and children's drawings
    b += wall_clock(125, 205, 55)
    b += [rect(960, 640, 10, 50, "#6b4228"), ellipse(965, 694, 50, 12, "#6b4228"), circle(965, 580, 60, "#4aa3d8"),
          path("M930 540Q960 530 970 560Q990 580 960 600Q940 620 925 590Z", fill="#5bb36a"), path("M990 550Q1010 570 995 600", stroke="#5bb36a", stroke_width=14, stroke_linecap="round"),
          path("M900 580A66 66 0 0 1 1030 580", stroke="#b89a4a", stroke_width=6, transform="rotate(-20 965 580)")]
    for i, (x, col) in enumerate(((870, "#ffd8d8"), (880, "#d8f0ff"))):
        y = 270 + i * 130
        b += [rect(x, y, 120, 100, "#ffffff", transform=f"rotate({(-5, 4)[i]} {x + 60} {y + 50})"), circle(x + 60, y + 4, 6, "#3a78c2")]
        b += [circle(x + 40, y + 50, 18, col), path(f"M{x + 20} {y + 86}L{x + 60} {y + 60}L{x + 100} {y + 86}", stroke="#e07a3a", stroke_width=5)]
    b += floor_tiles(1040, "url(#floor)", "#9a6e3c", cols=7)
    return doc(W, H, b, defs)


def townhall():
    """Town hall: wood panelling, burgundy wall, chandelier, flags, framed portrait."""
    defs = [linear("wall", 0, 0, 0, 1, [(0, "#8a2f3a"), (1, "#6e2430")]),
            linear("wood", 0, 0, 0, 1, [(0, "#9a6a3e"), (1, "#7a4e2a")]),
            linear("floor", 0, 0, 0, 1, [(0, "#8a5a32"), (1, "#6a4224")]),
            radial("glow", 0.5, 0.5, 0.5, [(0, "#fff4c8", 0.7), (1, "#fff4c8", 0)])]
    b = [rect(0, 0, W, 1040, "url(#wall)")]
    for x in range(60, W, 120):
        b += [poly(star_points(x, 120, 10, 4, n=4), "#b8893a", opacity=0.35), poly(star_points(x + 60, 260, 10, 4, n=4), "#b8893a", opacity=0.35),
              poly(star_points(x, 400, 10, 4, n=4), "#b8893a", opacity=0.35)]
    b += [rect(0, 0, W, 50, "#5a1c26"), rect(0, 46, W, 8, "#d8b25a")]
    # chandelier
    b += [circle(540, 200, 180, "url(#glow)"), line(540, 54, 540, 150, "#b8893a", 5)]
    b += [path("M420 200Q540 280 660 200", stroke="#d8b25a", stroke_width=8), ellipse(540, 170, 30, 18, "#d8b25a")]
    for x in (420, 480, 540, 600, 660):
        yb = 200 + (20 if x in (480, 600) else 40 if x == 540 else 0)
        b += [rect(x - 5, yb - 34, 10, 30, "#fff8e0"), ellipse(x, yb - 42, 7, 12, "#ffd45a")]
    # framed portrait (a plain bust silhouette) between two flags
    b += [rect(420, 330, 240, 300, "#d8b25a", rx=6), rect(436, 346, 208, 268, "#3a4658"),
          circle(540, 440, 44, "#b0b8c4"), path("M466 614Q470 510 540 500Q610 510 614 614Z", fill="#b0b8c4")]
    for x, s in ((300, 1), (780, -1)):
        b += [line(x, 320, x, 900, "#b8893a", 8), circle(x, 316, 10, "#d8b25a")]
        col = ("#2f4f9a", "#f7f7f2", "#c8413e")
        for i in range(3):
            x0 = x + s * (8 + i * 40)
            b.append(path(f"M{x0} 340Q{x0 + s * 20} 400 {x0} 520H{x0 + s * 40}Q{x0 + s * 60} 400 {x0 + s * 40} 340Z", fill=col[i]))
    # wood panelling
    b += [rect(0, 680, W, 360, "url(#wood)"), rect(0, 676, W, 12, "#d8b25a")]
    for x in range(20, W, 210):
        b += [rect(x, 720, 180, 280, "none", stroke="#5e3a1e", stroke_width=6), rect(x + 10, 730, 160, 260, "none", stroke="#b08050", stroke_width=2)]
    b += floor_tiles(1040, "url(#floor)", "#5a361c", cols=6)
    b += [rect(240, 1040, 600, 880, "#8a2f3a", opacity=0.7), rect(260, 1040, 560, 880, "none", stroke="#d8b25a", stroke_width=6, opacity=0.7)]
    return doc(W, H, b, defs)


ALL = [airport, prefecture, employment, school, townhall]
