"""Decision markings, buttons, popup sheet, progress bar, sound switch, stars."""
import math
import random

from .common import emblem
from .svg import circle, doc, ellipse, g, line, linear, path, poly, radial, rect, rounded_rect_path, shade, star_points

GREEN, RED, BLUE, AMBER = "#2e9e4f", "#d2423c", "#3a78c2", "#e0a431"


def _worn_ring(x, y, w, h, r, t, seed):
    """Stamp frame as an evenodd ring with a few specks knocked out, like real ink."""
    rnd = random.Random(seed)
    d = rounded_rect_path(x, y, w, h, r) + rounded_rect_path(x + t, y + t, w - 2 * t, h - 2 * t, max(2, r - t))
    for _ in range(14):
        side = rnd.randrange(4)
        if side < 2:
            cx, cy = x + rnd.uniform(r, w - r), (y + t / 2 if side == 0 else y + h - t / 2)
        else:
            cx, cy = (x + t / 2 if side == 2 else x + w - t / 2), y + rnd.uniform(r, h - r)
        s = rnd.uniform(1.5, t * 0.3)
        d += f"M{cx - s:.1f} {cy:.1f}A{s:.1f} {s:.1f} 0 1 0 {cx + s:.1f} {cy:.1f}A{s:.1f} {s:.1f} 0 1 0 {cx - s:.1f} {cy:.1f}Z"
    return d


CHECK = "M-70 0L-22 48L74 -56"
CROSS = "M-52 -52L52 52M52 -52L-52 52"


def marking(kind):
    W, H = 500, 260
    ink = "#1f8a3a" if kind == "accepted" else "#c0302b"
    sym = CHECK if kind == "accepted" else CROSS
    tilt = -7 if kind == "accepted" else 6
    b = [path(_worn_ring(40, 40, 420, 180, 26, 14, kind), fill=ink, fill_rule="evenodd", opacity=0.88),
         rect(66, 66, 368, 128, "none", rx=14, stroke=ink, stroke_width=4, opacity=0.8),
         path(sym, stroke=ink, stroke_width=26, stroke_linecap="round", stroke_linejoin="round", opacity=0.9, transform="translate(250 132) scale(0.78)")]
    for s in (-1, 1):
        b.append(poly(star_points(250 + s * 140, 130, 22, 9), ink, opacity=0.85))
        b.append(circle(250 + s * 140, 130, 34, "none", stroke=ink, stroke_width=3, opacity=0.6))
    return doc(W, H, [g(b, transform=f"rotate({tilt} 250 130)")])


def _round_button(size, col, icon, gid):
    c = size / 2
    defs = [linear(gid, 0, 0, 0, 1, [(0, shade(col, 1.25)), (1, shade(col, 0.85))])]
    b = [circle(c, c + size * 0.03, c * 0.94, "#000000", opacity=0.25),
         circle(c, c, c * 0.94, shade(col, 0.7)),
         circle(c, c - size * 0.01, c * 0.86, f"url(#{gid})"),
         ellipse(c, c - size * 0.26, c * 0.55, c * 0.22, "#ffffff", opacity=0.22)]
    return doc(size, size, b + icon, defs)


def accept_button():
    return _round_button(300, GREEN, [path(CHECK, stroke="#ffffff", stroke_width=30, stroke_linecap="round", stroke_linejoin="round",
                                          transform="translate(150 152) scale(0.95)")], "ga")


def reject_button():
    return _round_button(300, RED, [path(CROSS, stroke="#ffffff", stroke_width=30, stroke_linecap="round", transform="translate(150 150) scale(1.05)")], "gr")


def close_button():
    return _round_button(120, RED, [path("M-22 -22L22 22M22 -22L-22 22", stroke="#ffffff", stroke_width=14, stroke_linecap="round", transform="translate(60 60)")], "gc")


def manual_button():
    book = [path("M-50 -30Q-25 -42 0 -28Q25 -42 50 -30V36Q25 24 0 38Q-25 24 -50 36Z", fill="#ffffff"),
            path("M0 -28V38", stroke=shade(AMBER, 0.7), stroke_width=5),
            path("M-40 -14Q-22 -22 -10 -14M-40 2Q-22 -6 -10 2M-40 18Q-22 10 -10 18M10 -14Q22 -22 40 -14M10 2Q22 -6 40 2M10 18Q22 10 40 18",
                 stroke=shade(AMBER, 0.8), stroke_width=3.5, stroke_linecap="round")]
    return _round_button(180, AMBER, [g(book, transform="translate(90 92) scale(1.05)")], "gm")


def page_button(direction):
    s = 1 if direction == "right" else -1
    arrow = [path(f"M{70 - s * 14} 44L{70 + s * 18} 70L{70 - s * 14} 96", stroke="#ffffff", stroke_width=14, stroke_linecap="round", stroke_linejoin="round")]
    return _round_button(140, BLUE, arrow, "gp")


def next_button():
    W, H = 300, 180
    defs = [linear("gn", 0, 0, 0, 1, [(0, shade(BLUE, 1.25)), (1, shade(BLUE, 0.85))])]
    b = [rect(8, 16, 284, 156, "#000000", rx=78, opacity=0.25),
         rect(8, 8, 284, 156, shade(BLUE, 0.7), rx=78),
         rect(16, 14, 268, 140, "url(#gn)", rx=70),
         rect(50, 22, 200, 40, "#ffffff", rx=20, opacity=0.2),
         path("M84 86H206M166 46L208 86L166 126", stroke="#ffffff", stroke_width=24, stroke_linecap="round", stroke_linejoin="round")]
    return doc(W, H, b, defs)


def popup_panel():
    """The sheet alone: the header is its own sprite, shown on a popup's first page only."""
    W, H = 960, 1500
    defs = [linear("pp", 0, 0, 0, 1, [(0, "#fffdf7"), (1, "#f4eee0")])]
    b = [rect(14, 24, 932, 1466, "#000000", rx=28, opacity=0.25),
         rect(10, 10, 932, 1466, "url(#pp)", rx=28, stroke="#d8ccb0", stroke_width=3),
         rect(60, 1330, 832, 3, "#c8bca0"), rect(60, 1318, 832, 2, "#c8bca0", opacity=0.5)]
    return doc(W, H, b, defs)


def popup_header(dark):
    """The band across the sheet's top: the emblem on the left, the title beside it, the close button on the right.
    The report's sheet is darkened, so its band is drawn dark with a light emblem."""
    W, H = 960, 240
    band, ink, inner = (("#1f2c42", "#2c3d58"), "#e6c779", "#1f2c42") if dark else (("#dfe8f1", "#eef3f8"), "#2f5d8a", "#dfe8f1")
    defs = [linear("ph", 0, 0, 1, 0, [(0, band[0]), (1, band[1])])]
    b = [path("M10 38Q10 10 38 10H914Q942 10 942 38V230H10Z", fill="url(#ph)"),
         rect(10, 226, 932, 8, "#d8b25a")]
    # The emblem keeps to the corner: the title may use the whole width between it and the close button.
    return doc(W, H, b + emblem(44, 118, 33, ink, inner=inner), defs)


def progress_frame():
    W, H = 900, 60
    b = [rect(2, 4, 896, 56, "#000000", rx=28, opacity=0.2),
         rect(2, 2, 896, 54, "#3d4654", rx=27),
         rect(10, 10, 880, 38, "#232a33", rx=19),
         rect(16, 13, 868, 8, "#ffffff", rx=4, opacity=0.07)]
    return doc(W, H, b), {"track": [10, 10, 880, 38]}


def progress_fill():
    W, H = 900, 60
    defs = [linear("pf", 0, 0, 0, 1, [(0, "#8be07a"), (0.5, "#3fb45a"), (1, "#2a8c44")])]
    b = [rect(10, 10, 880, 38, "url(#pf)", rx=19), rect(24, 14, 852, 9, "#ffffff", rx=4.5, opacity=0.35)]
    for i in range(1, 12):
        b.append(path(f"M{10 + i * 74} 48L{40 + i * 74} 10", stroke="#ffffff", stroke_width=10, opacity=0.08))
    return doc(W, H, b, defs)


def speaker(muted):
    icon = [path("M-46 -18H-22L8 -44V44L-22 18H-46Z", fill="#ffffff", stroke="#ffffff", stroke_width=6, stroke_linejoin="round")]
    if muted:
        icon.append(path("M22 -20L58 16M58 -20L22 16", stroke="#ffffff", stroke_width=10, stroke_linecap="round", transform="translate(0 2)"))
    else:
        icon.append(path("M22 -20Q36 0 22 20M36 -36Q62 0 36 36", stroke="#ffffff", stroke_width=9, stroke_linecap="round"))
    return _round_button(160, "#55627a" if muted else "#4a8fc0", [g(icon, transform="translate(76 80)")], "gs")


def star(full):
    W = H = 200
    pts = star_points(100, 106, 88, 40)
    if full:
        defs = [linear("sf", 0, 0, 0, 1, [(0, "#ffe38a"), (1, "#f0a82a")])]
        b = [poly(star_points(100, 112, 88, 40), "#000000", opacity=0.2),
             poly(pts, "url(#sf)", stroke="#c77f12", stroke_width=8, stroke_linejoin="round"),
             poly(star_points(92, 92, 34, 16), "#ffffff", opacity=0.3)]
        return doc(W, H, b, defs)
    return doc(W, H, [poly(pts, "#8a94a4", opacity=0.45, stroke="#5b6474", stroke_width=8, stroke_linejoin="round")])


def case_tag():
    """The folder's label kept on the desk while the folder is open: a card with the cover's blue strip."""
    W, H = 480, 170
    b = [rect(6, 10, 468, 156, "#000000", rx=14, opacity=0.2),
         rect(4, 4, 468, 156, "#fffdf6", rx=14, stroke="#c49a52", stroke_width=3),
         rect(4, 4, 468, 18, "#3f6f9a", rx=12), rect(4, 14, 468, 8, "#3f6f9a")]
    return doc(W, H, b), {"label": [24, 30, 432, 122]}


def date_plate():
    W, H = 380, 120
    b = [rect(4, 8, 372, 110, "#000000", rx=18, opacity=0.25),
         rect(4, 4, 372, 108, "#4a5262", rx=18),
         rect(16, 16, 348, 84, "#cfe0c4", rx=10),
         rect(22, 20, 336, 14, "#ffffff", rx=7, opacity=0.25)]
    for x in (40, 340):
        b.append(circle(x, 58, 6, "#3a4252"))
    return doc(W, H, b), {"date": [56, 22, 268, 72]}


ALL = {
    "marking_accepted": lambda: marking("accepted"),
    "marking_rejected": lambda: marking("rejected"),
    "button_accept": accept_button,
    "button_reject": reject_button,
    "button_next": next_button,
    "button_manual": manual_button,
    "button_close": close_button,
    "button_page_prev": lambda: page_button("left"),
    "button_page_next": lambda: page_button("right"),
    "popup_panel": popup_panel,
    "popup_header": lambda: popup_header(False),
    "popup_header_dark": lambda: popup_header(True),
    "progress_frame": progress_frame,
    "progress_fill": progress_fill,
    "sound_on": lambda: speaker(False),
    "sound_off": lambda: speaker(True),
    "star_full": lambda: star(True),
    "star_empty": lambda: star(False),
    "date_plate": date_plate,
    "case_tag": case_tag,
}
