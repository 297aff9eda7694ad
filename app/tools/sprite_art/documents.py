"""Level-1 travel documents. Every builder returns (svg text, layout dict)."""
import math

from .common import Form, emblem, guilloche, mrz, rosette, shadow_rect
from .svg import circle, doc, ellipse, g, line, linear, path, poly, radial, rect, rounded_rect_path, star_points

COVER = "#6b1d2e"
COVER_D = "#4d1320"
GOLD = "#d8b25a"
PHOTO = (300, 380)  # ID photo aspect


def photo_size(w):
    return w, round(w * PHOTO[1] / PHOTO[0])


def passport_closed():
    W, H = 240, 330
    defs = [linear("cv", 0, 0, 1, 1, [(0, "#7d2637"), (1, "#561726")])]
    b = [shadow_rect(4, 4, 232, 322, 16, dy=5),
         rect(4, 2, 232, 322, "url(#cv)", rx=16),
         rect(4, 2, 22, 322, COVER_D, rx=10, opacity=0.6),
         rect(34, 20, 188, 286, "none", rx=8, stroke=GOLD, stroke_width=2, opacity=0.8)]
    b += emblem(128, 130, 54, GOLD, inner=COVER)
    # the cover's title is written by the game under the emblem, then the biometric chip symbol
    b += [rect(108, 270, 40, 24, "none", rx=5, stroke=GOLD, stroke_width=2.5),
          circle(128, 282, 6, "none", stroke=GOLD, stroke_width=2.5),
          line(108, 282, 122, 282, GOLD, 2.5), line(134, 282, 148, 282, GOLD, 2.5)]
    return doc(W, H, b, defs), {"title": [38, 204, 180, 44]}


def passport_opened():
    W, H = 900, 1250
    defs = [linear("pg1", 0, 0, 0, 1, [(0, "#fbf6ea"), (0.85, "#f3ecdb"), (1, "#e6dcc4")]),
            linear("pg2", 0, 0, 0, 1, [(0, "#d9ccb0"), (0.06, "#eef2ec"), (1, "#e6ece4")]),
            linear("cv", 0, 0, 1, 1, [(0, "#7d2637"), (1, "#561726")]),
            linear("band", 0, 0, 1, 0, [(0, "#5d7f8f"), (1, "#7fa2a0")])]
    b = [shadow_rect(6, 6, 888, 1238, 30, dy=10),
         rect(6, 4, 888, 1238, "url(#cv)", rx=30),
         rect(28, 26, 844, 588, "url(#pg1)", rx=12),
         rect(28, 632, 844, 588, "url(#pg2)", rx=12)]
    # top page: left empty for the visa and stamps, only a faint pattern
    b += guilloche(48, 60, 852, 590, "#c9a86a", rows=14, amp=9, period=160, opacity=0.25)
    b += [g(emblem(450, 320, 150, "#c9a86a"), opacity=0.12)]
    b += rosette(780, 110, 70, "#c9a86a", opacity=0.25)
    # stitched fold
    b += [rect(28, 600, 844, 14, "#000000", opacity=0.06)]
    for i in range(6):
        b.append(line(180 + i * 110, 623, 220 + i * 110, 623, "#8a6a4a", 3, opacity=0.5))
    # data page
    b += guilloche(48, 720, 852, 1200, "#7aa39a", rows=16, amp=7, period=140, opacity=0.28)
    b += rosette(640, 1080, 110, "#7aa39a", petals=16, opacity=0.22)
    b += [rect(28, 648, 844, 64, "url(#band)"), rect(28, 708, 844, 4, GOLD, opacity=0.8)]
    b += emblem(74, 680, 24, "#ffffff", inner="#5d7f8f")
    f = Form(ink="#4a6270")
    pw, ph = photo_size(230)
    f.slot("photo", 60, 740, pw, ph)
    f.out.append(rect(60, 1060, 230, 78, "#ffffff", rx=6, opacity=0.6))
    f.out.append(line(70, 1124, 280, 1124, "#4a6270", 2, opacity=0.5))
    f.fields["signature"] = [60, 1060, 230, 78]
    f.field("number", 330, 732, 514, 50)
    f.field("name", 330, 816, 514, 50)
    f.field("age", 330, 900, 180, 50)
    f.field("country", 530, 900, 314, 50)
    f.field("residencePermitNumber", 330, 984, 514, 50)
    f.field("expiryDate", 330, 1068, 300, 50)
    b += f.out
    b += mrz(60, 1160, 780, 2, "#4a6270", h=14, gap=24)
    f.fields["title"] = [116, 652, 740, 52]
    lay = f.layout()
    lay["visaArea"] = [48, 46, 804, 548]
    lay["stampArea"] = [540, 300, 300, 300]
    return doc(W, H, b, defs), lay


def visa():
    W, H = 800, 600
    defs = [linear("vb", 0, 0, 1, 1, [(0, "#e3f0e6"), (0.5, "#eef0f8"), (1, "#e7dff0")]),
            linear("vh", 0, 0, 1, 0, [(0, "#3f6f8f"), (1, "#6a5a9a")])]
    b = [shadow_rect(4, 4, 792, 592, 18, dy=6, op=0.18),
         rect(4, 2, 792, 592, "url(#vb)", rx=18, stroke="#9aa8c0", stroke_width=2)]
    b += guilloche(20, 80, 780, 580, "#7f8fc0", rows=14, amp=8, period=110, opacity=0.25)
    b += rosette(660, 330, 120, "#8f7fc0", petals=18, opacity=0.18)
    b += [path("M4 20Q4 2 22 2H778Q796 2 796 20V72H4Z", fill="url(#vh)")]
    b += emblem(44, 38, 24, "#ffffff", inner="#3f6f8f")
    b += [poly(star_points(740 - i * 34, 37, 11, 4.5), "#ffd76a") for i in range(3)]
    # Large fields: the page is shown at about 0.7 of these units inside the passport.
    f = Form(ink="#4b5a80", label_h=32)
    pw, ph = photo_size(190)
    f.slot("photo", 30, 96, pw, ph)
    f.field("type", 250, 80, 520, 64)
    f.field("from", 250, 184, 255, 64)
    f.field("to", 515, 184, 255, 64)
    f.field("name", 250, 288, 520, 64)
    f.field("days", 30, 392, 190, 64)
    f.field("passportNumber", 250, 392, 520, 64)
    f.field("country", 30, 496, 400, 64)
    b += f.out
    b += mrz(450, 520, 320, 2, "#4b5a80", h=12, gap=22)
    f.fields["title"] = [84, 12, 540, 52]
    return doc(W, H, b, defs), f.layout()


def _card_base(W, H, rx, band_h, defs_prefix=""):
    defs = [linear("cb", 0, 0, 1, 1, [(0, "#e6eef6"), (0.6, "#f4efe4"), (1, "#e8e0ef")]),
            linear("ch", 0, 0, 1, 0, [(0, "#2f5d8a"), (1, "#4f8fb0")]),
            linear("chip", 0, 0, 1, 1, [(0, "#f2d88a"), (1, "#b8903a")])]
    b = [shadow_rect(3, 3, W - 6, H - 6, rx, dy=max(3, H // 80)),
         rect(3, 2, W - 6, H - 6, "url(#cb)", rx=rx, stroke="#a8b4c4", stroke_width=max(1.5, W / 400)),
         path(f"M3 {2 + rx}Q3 2 {3 + rx} 2H{W - 3 - rx}Q{W - 3} 2 {W - 3} {2 + rx}V{band_h}H3Z", fill="url(#ch)")]
    return defs, b


def chip(x, y, w, h):
    return [rect(x, y, w, h, "url(#chip)", rx=h * 0.18, stroke="#9a7a30", stroke_width=1.5),
            path(f"M{x + w * 0.33:.1f} {y}V{y + h}M{x + w * 0.67:.1f} {y}V{y + h}M{x} {y + h / 2:.1f}H{x + w * 0.33:.1f}M{x + w * 0.67:.1f} {y + h / 2:.1f}H{x + w}",
                 stroke="#9a7a30", stroke_width=1.5)]


def permit_closed():
    W, H = 240, 160
    defs, b = _card_base(W, H, 14, 30)
    b += emblem(22, 17, 10, "#ffffff", inner="#2f5d8a")
    pw, ph = photo_size(78)
    b += [rect(12, 40, pw + 4, ph + 4, "#ffffff", opacity=0.9), rect(14, 42, pw, ph, "#e4e8ec", stroke="#8a97a8", stroke_width=1)]
    b += guilloche(104, 44, 230, 110, "#7f9fc0", rows=5, amp=5, period=60, opacity=0.35)
    for i, c in enumerate(("#2f4f9a", "#ffffff", "#c8413e")):
        b.append(rect(172 + i * 18, 8, 18, 16, c, opacity=0.9))
    b += chip(190, 118, 34, 26)
    b += rosette(160, 120, 30, "#7f8fc0", opacity=0.25)
    return doc(W, H, b, defs), {"photo": [14, 42, pw, ph]}


def permit_opened():
    W, H = 900, 580
    defs, b = _card_base(W, H, 36, 92)
    defs.append(radial("holo", 0.35, 0.35, 0.7, [(0, "#ffffff"), (0.35, "#d8f0ff"), (0.6, "#f2d8ff"), (0.85, "#d8ffe6"), (1, "#c0c8e0")]))
    b += guilloche(20, 110, 880, 560, "#7f9fc0", rows=12, amp=8, period=150, opacity=0.22)
    b += rosette(600, 330, 150, "#8f9fc8", petals=18, opacity=0.16)
    b += emblem(64, 47, 30, "#ffffff", inner="#2f5d8a")
    for i, c in enumerate(("#2f4f9a", "#ffffff", "#c8413e")):
        b.append(rect(760 + i * 36, 28, 36, 40, c, opacity=0.9))
    f = Form(ink="#4b5a80")
    pw, ph = photo_size(236)
    f.slot("photo", 40, 120, pw, ph)
    f.field("name", 310, 108, 550, 48)
    f.field("country", 310, 188, 300, 48)
    f.field("age", 630, 188, 230, 48)
    f.field("number", 310, 268, 420, 48)
    f.field("expiryDate", 310, 348, 420, 48)
    gw, gh = photo_size(100)
    f.fields["ghostPhoto"] = [758, 276, gw, gh]
    f.out.append(rect(754, 272, gw + 8, gh + 8, "#ffffff", rx=8, opacity=0.35, stroke="#b0bccc", stroke_width=1.5))
    b += f.out
    b += chip(310, 450, 96, 72)
    b += mrz(440, 456, 420, 3, "#4b5a80", h=12, gap=22)
    # the issuing office's holographic seal, where a bare signature strip would read as unfinished
    b += [circle(160, 490, 46, "url(#holo)", stroke="#b8c0d8", stroke_width=2),
          poly(star_points(160, 490, 24, 10), "#ffffff", opacity=0.6)]
    f.fields["title"] = [110, 22, 630, 52]
    return doc(W, H, b, defs), f.layout()


def entry_stamp():
    W = H = 300
    ink = "#3346a0"
    cx = cy = 150
    b = [circle(cx, cy, 138, "none", stroke=ink, stroke_width=9, opacity=0.85),
         circle(cx, cy, 118, "none", stroke=ink, stroke_width=3, opacity=0.85)]
    for i in range(28):
        a = math.radians(i * 360 / 28)
        b.append(circle(cx + 128 * math.cos(a), cy + 128 * math.sin(a), 3, ink, opacity=0.8))
    # plane at the top, entry arrow at the bottom
    plane = ("M0 -34L6 -12L34 4L34 10L6 2L4 22L14 30L14 34L0 30L-14 34L-14 30L-4 22L-6 2L-34 10L-34 4L-6 -12Z")
    b.append(path(plane, fill=ink, opacity=0.85, transform=f"translate({cx} 68) rotate(90) scale(1.05)"))
    b.append(path("M102 232H168M150 216L170 232L150 248", stroke=ink, stroke_width=7, stroke_linecap="round", stroke_linejoin="round", opacity=0.85))
    b.append(path("M184 210V254H204", stroke=ink, stroke_width=6, stroke_linecap="round", stroke_linejoin="round", opacity=0.85))
    # date band
    b += [line(38, 116, 262, 116, ink, 4, opacity=0.85), line(38, 184, 262, 184, ink, 4, opacity=0.85)]
    b += [poly(star_points(24 + 0, 150, 9, 4), ink, opacity=0.85), poly(star_points(276, 150, 9, 4), ink, opacity=0.85)]
    return doc(W, H, b), {"date": [44, 122, 212, 56], "ink": ink}


def folder_closed():
    W, H = 700, 900
    defs = [linear("fb", 0, 0, 0, 1, [(0, "#e9c98a"), (1, "#d9b26a")]),
            linear("ff", 0, 0, 1, 1, [(0, "#f1d69c"), (1, "#dcb775")])]
    b = [rect(16, 60, 670, 830, "#000000", rx=22, opacity=0.2),
         path("M10 70Q10 40 40 40H220Q240 40 250 20L262 8Q270 0 284 0H420Q440 0 440 20V40H660Q690 40 690 70V860Q690 880 670 880H30Q10 880 10 860Z", fill="url(#fb)")]
    # sheets peeking out
    b += [rect(44, 62, 600, 780, "#fbfaf6", rx=6, transform="rotate(-1.5 344 452)", stroke="#d8d4c8", stroke_width=2),
          rect(56, 72, 600, 780, "#ffffff", rx=6, transform="rotate(1.2 356 462)", stroke="#dcd8cc", stroke_width=2)]
    b += [path("M10 150Q10 124 36 124H664Q690 124 690 150V866Q690 890 666 890H34Q10 890 10 866Z", fill="url(#ff)", stroke="#c49a52", stroke_width=3),
          path("M10 176H690", stroke="#c49a52", stroke_width=2, opacity=0.5)]
    # a wide label card, plain so that nothing runs through its words, and a round official sticker
    b += [rect(34, 196, 632, 344, "#000000", rx=14, opacity=0.12),
          rect(30, 190, 640, 344, "#fffdf6", rx=14, stroke="#c49a52", stroke_width=3),
          rect(30, 190, 640, 26, "#3f6f9a", rx=12), rect(30, 204, 640, 12, "#3f6f9a")]
    b += [circle(560, 720, 62, "#3f6f9a", opacity=0.9), circle(560, 720, 50, "none", stroke="#ffffff", stroke_width=3, opacity=0.8)]
    b += emblem(560, 718, 32, "#ffffff", inner="#3f6f9a")
    # paperclip over the top edge
    b += [path("M120 96V40Q120 20 140 20Q160 20 160 40V150Q160 176 134 176Q108 176 108 150V70", stroke="#8d98a8", stroke_width=8, stroke_linecap="round"),
          path("M120 96V40Q120 20 140 20Q160 20 160 40V150Q160 176 134 176Q108 176 108 150V70", stroke="#dde3ea", stroke_width=3, stroke_linecap="round")]
    # elastic strap
    b += [rect(10, 560, 680, 22, "#7a4a3a", opacity=0.85), rect(10, 562, 680, 5, "#ffffff", opacity=0.15)]
    return doc(W, H, b, defs), {"label": [50, 226, 600, 300]}


ALL = {
    "passport_closed": passport_closed,
    "passport_opened": passport_opened,
    "visa": visa,
    "residence_permit_closed": permit_closed,
    "residence_permit_opened": permit_opened,
    "entry_stamp": entry_stamp,
    "folder_closed": folder_closed,
}
