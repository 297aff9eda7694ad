"""Desk tops (1080 x 1100) seen from above; props stay near the edges so the
middle is free for documents, and off the front strip where the game puts its
decision buttons and the case tag (from y = 835 down)."""
import math
import random

from .svg import circle, doc, ellipse, g, line, linear, path, poly, radial, rect, shade

W, H = 1080, 1100
TOP = 965  # front edge starts here
FRONT = 790  # props along the front lie from here up to the buttons' strip


def grain(col, seed, lines=26, op=0.18):
    rnd = random.Random(seed)
    out = []
    for i in range(lines):
        y = 20 + i * (TOP - 40) / lines + rnd.uniform(-8, 8)
        a, p = rnd.uniform(3, 10), rnd.uniform(300, 700)
        ph = rnd.uniform(0, 6.28)
        pts = " ".join(f"{x},{y + a * math.sin(x / p * 6.28 + ph):.1f}" for x in range(0, W + 60, 60))
        out.append(f'<polyline points="{pts}" fill="none" stroke="{col}" stroke-width="{rnd.uniform(1.5, 4):.1f}" opacity="{op}"/>')
        if rnd.random() < 0.25:
            cx, cy = rnd.uniform(100, 980), y
            out.append(ellipse(cx, cy, rnd.uniform(30, 60), rnd.uniform(6, 12), "none", stroke=col, stroke_width=2, opacity=op))
    return out


def base(top_a, top_b, edge, seed, grain_col=None, grain_op=0.18):
    defs = [linear("top", 0, 0, 0, 1, [(0, top_a), (1, top_b)]), linear("edge", 0, 0, 0, 1, [(0, shade(edge, 1.15)), (1, shade(edge, 0.8))])]
    b = [rect(0, 0, W, TOP, "url(#top)")]
    if grain_col:
        b += grain(grain_col, seed, op=grain_op)
    b += [rect(0, 0, W, 40, "#000000", opacity=0.08),  # shade where the desk meets the wall of the counter
          rect(0, TOP, W, H - TOP, "url(#edge)"), rect(0, TOP, W, 6, shade(edge, 1.35)), rect(0, H - 12, W, 12, "#000000", opacity=0.2)]
    return defs, b


def turned_box(x0, y0, x1, y1, angle=0, at=(0, 0), about=(0, 0)):
    """The upright box [x, y, w, h] round the local box (x0, y0)-(x1, y1) turned by
    `angle` degrees about `about`, then moved by `at`, as SVG's translate(at) rotate(angle about)."""
    a = math.radians(angle)
    pts = []
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        dx, dy = x - about[0], y - about[1]
        pts.append((at[0] + about[0] + dx * math.cos(a) - dy * math.sin(a), at[1] + about[1] + dx * math.sin(a) + dy * math.cos(a)))
    left, top = math.floor(min(p[0] for p in pts)), math.floor(min(p[1] for p in pts))
    return [left, top, math.ceil(max(p[0] for p in pts)) - left, math.ceil(max(p[1] for p in pts)) - top]


class Props:
    """A desk's fixed items: their drawing, and the box each one covers with its
    shadow, which layout.json gives the game to keep the documents off."""

    def __init__(self, body):
        self.body, self.items = body, {}

    def put(self, name, drawing, box):
        self.body += drawing if isinstance(drawing, list) else [drawing]
        self.items[name] = [max(0, box[0]), max(0, box[1]), min(box[2], W - max(0, box[0])), min(box[3], H - max(0, box[1]))]


def union(boxes):
    left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
    return [left, top, max(b[0] + b[2] for b in boxes) - left, max(b[1] + b[3] for b in boxes) - top]


def stamp_pad(x, y, ink="#3346a0", box="#2b2f36"):
    return [rect(x + 4, y + 8, 170, 110, "#000000", rx=12, opacity=0.2), rect(x, y, 170, 110, box, rx=12),
            rect(x + 14, y + 14, 142, 82, shade(ink, 0.8), rx=6), rect(x + 20, y + 20, 130, 20, "#ffffff", rx=4, opacity=0.12)]


STAMP_PAD_BOX = (0, 0, 174, 118)


def rubber_stamp(x, y, handle="#b8563a"):
    return [circle(x + 4, y + 8, 46, "#000000", opacity=0.2), circle(x, y, 46, "#5b6470"), circle(x, y, 38, "#7b848e"),
            circle(x, y, 26, handle), circle(x - 8, y - 8, 9, "#ffffff", opacity=0.3)]


def rubber_stamp_box(x, y):
    return [x - 46, y - 46, 96, 100]


def pen(x, y, ang, body="#2c5da8", length=300):
    b = [rect(4, 8, length, 20, "#000000", rx=10, opacity=0.18), rect(0, 0, length, 20, body, rx=10),
         path(f"M{length} 2L{length + 36} 10L{length} 18Z", fill="#d8dde3"), circle(length + 36, 10, 2.5, "#222"),
         rect(30, -6, 110, 8, "#c9ced4", rx=4), rect(0, 4, length, 5, "#ffffff", rx=2.5, opacity=0.25)]
    return g(b, transform=f"translate({x} {y}) rotate({ang})")


def pen_box(x, y, ang, length=300):
    return turned_box(0, -6, length + 39, 28, ang, at=(x, y))


def paperclip(x, y, ang, col="#9aa6b4"):
    d = "M0 0H70Q84 0 84 14Q84 28 70 28H10Q0 28 0 18Q0 8 10 8H62"
    return g([path(d, stroke=col, stroke_width=5, stroke_linecap="round")], transform=f"translate({x} {y}) rotate({ang})")


def paperclip_box(x, y, ang):
    return turned_box(-3, -3, 87, 31, ang, at=(x, y))


def mug(x, y, col="#f2f2f2"):
    return [circle(x + 5, y + 8, 64, "#000000", opacity=0.18), path(f"M{x + 52} {y - 16}Q{x + 100} {y - 10} {x + 96} {y + 20}Q{x + 92} {y + 40} {x + 54} {y + 30}",
                                                                     stroke=shade(col, 0.85), stroke_width=16),
            circle(x, y, 62, col), circle(x, y, 50, "#6b3e22"), ellipse(x - 14, y - 14, 18, 10, "#ffffff", opacity=0.15)]


def mug_box(x, y):
    return [x - 62, y - 62, 170, 134]


STACK_TURNS = (-3, 2, -1, 4)


def paper_stack(x, y, n=4, height=150):
    out = []
    for i in range(n):
        out.append(rect(x + i * 3, y - i * 4, 200, height, "#fbfaf5", stroke="#d4d0c4", stroke_width=2,
                        transform=f"rotate({STACK_TURNS[i % 4]} {x + 100} {y + height / 2:g})"))
    for k in range(min(5, (height - 30) // 22)):
        out.append(rect(x + 30, y + 20 - n * 4 + k * 22, 140 - (k % 2) * 40, 6, "#b8bcc4", rx=3))
    return out


def paper_stack_box(x, y, n=4, height=150):
    return union([turned_box(x + i * 3 - 1, y - i * 4 - 1, x + i * 3 + 201, y - i * 4 + height + 1, STACK_TURNS[i % 4],
                             about=(x + 100, y + height / 2))
                  for i in range(n)])


def desk_airport():
    defs, b = base("#d3dbe2", "#bcc7d1", "#7f8b97", 1)
    b += [rect(0, 0, W, 14, "#9aa6b2")]
    props = Props(b)
    props.put("scanner", [rect(34, 40, 230, 150, "#000000", rx=18, opacity=0.2), rect(30, 30, 230, 150, "#2f3640", rx=18),
                          rect(50, 50, 190, 96, "#4a5462", rx=8), rect(60, 94, 170, 6, "#e2524a", opacity=0.9), circle(234, 160, 7, "#3fd07a")],
              [30, 30, 234, 160])
    props.put("stampPad", stamp_pad(860, 40), turned_box(*STAMP_PAD_BOX, at=(860, 40)))
    props.put("rubberStamp", rubber_stamp(1000, 230), rubber_stamp_box(1000, 230))
    props.put("pen", pen(60, FRONT, -2), pen_box(60, FRONT, -2))
    props.put("inTray", [rect(566, 22, 220, 150, "#000000", rx=10, opacity=0.18), rect(560, 14, 220, 150, "#5b6672", rx=10),
                         rect(572, 26, 196, 126, "#7b8693", rx=6)] + paper_stack(576, 26, n=2, height=120), [560, 14, 226, 162])
    props.put("paperclips", [paperclip(700, FRONT - 6, -8), paperclip(820, FRONT, 6, "#d2a23c")],
              union([paperclip_box(700, FRONT - 6, -8), paperclip_box(820, FRONT, 6)]))
    return doc(W, H, b, defs), props.items


def desk_prefecture():
    defs, b = base("#c98f56", "#b27a44", "#7a4a28", 2, grain_col="#7a4a26")
    props = Props(b)
    dial = [circle(110, 110, 70, "#000000", opacity=0.2), circle(104, 102, 66, "#3a4658"), circle(104, 102, 54, "#232a34")]
    for i, col in enumerate(("#d2423c", "#2c5da8", "#2e9e4f", "#f2b632")):
        a = math.radians(i * 90 + 30)
        dial += [circle(104 + 26 * math.cos(a), 102 + 26 * math.sin(a), 10, col)]
    props.put("dial", dial, [36, 36, 144, 144])
    props.put("stampPad", stamp_pad(870, 40, ink="#a03333"), turned_box(*STAMP_PAD_BOX, at=(870, 40)))
    props.put("rubberStamp", rubber_stamp(1000, 240, handle="#3a4658"), rubber_stamp_box(1000, 240))
    props.put("paperStack", paper_stack(560, 32, height=130), paper_stack_box(560, 32, height=130))
    props.put("pen", pen(60, FRONT, -2, body="#1f1f24"), pen_box(60, FRONT, -2))
    return doc(W, H, b, defs), props.items


def desk_employment():
    defs, b = base("#f4f5f2", "#e4e6e2", "#9aa0a6", 3)
    b += [rect(0, 0, W, 14, "#c8ccd0")]
    props = Props(b)
    props.put("mug", mug(110, 110, col="#3a78c2"), mug_box(110, 110))
    props.put("stampPad", stamp_pad(870, 40, ink="#2e7d4a", box="#3d4654"), turned_box(*STAMP_PAD_BOX, at=(870, 40)))
    notes, boxes = [], []
    for i, col in enumerate(("#fff08a", "#ffc8d8", "#b8f0c8")):
        turn = (-6, 3, -2)[i]
        notes.append(rect(640 - i * 4, 36 - i * 6, 150, 130, col, transform=f"rotate({turn} 715 101)"))
        boxes.append(turned_box(640 - i * 4, 36 - i * 6, 790 - i * 4, 166 - i * 6, turn, about=(715, 101)))
    props.put("notes", notes, union(boxes))
    props.put("pen", pen(60, FRONT, -2, body="#e07a3a"), pen_box(60, FRONT, -2))
    props.put("paperclip", paperclip(760, FRONT - 4, 8), paperclip_box(760, FRONT - 4, 8))
    return doc(W, H, b, defs), props.items


def desk_school():
    defs, b = base("#e9cf9e", "#dcbd84", "#b08850", 4, grain_col="#b88a4a", grain_op=0.15)
    props = Props(b)
    props.put("apple", [circle(118, 118, 58, "#000000", opacity=0.18), circle(90, 110, 46, "#d2423c"), circle(134, 110, 46, "#d2423c"),
                        circle(96, 96, 12, "#ffffff", opacity=0.3), path("M112 70Q116 50 124 40", stroke="#6b4228", stroke_width=7, stroke_linecap="round"),
                        path("M122 56Q150 36 168 56Q144 72 122 56Z", fill="#4fae5a")],
              [44, 36, 136, 140])
    props.put("stampPad", stamp_pad(870, 40, ink="#7b4f9a"), turned_box(*STAMP_PAD_BOX, at=(870, 40)))
    cols = ("#d2423c", "#f2b632", "#2e9e4f", "#3a78c2", "#7b4f9a")
    # the pens side by side along the back, the ruler along the front
    props.put("pens", [pen(330 + i * 6, 36 + i * 30, -2 + i, body=col, length=220) for i, col in enumerate(cols)],
              union([pen_box(330 + i * 6, 36 + i * 30, -2 + i, length=220) for i in range(len(cols))]))
    props.put("ruler", [g([rect(0, 0, 360, 40, "#f7e58a", stroke="#c8b04a", stroke_width=2)]
                          + [line(10 + k * 17, 0, 10 + k * 17, 10 if k % 5 else 20, "#6b5a2a", 2) for k in range(21)],
                          transform=f"translate(640 {FRONT - 8}) rotate(-1)")],
              turned_box(-1, -1, 361, 41, -1, at=(640, FRONT - 8)))
    return doc(W, H, b, defs), props.items


def desk_townhall():
    defs, b = base("#7a3f26", "#62321e", "#4a2414", 5, grain_col="#3a1a0c", grain_op=0.22)
    defs.append(linear("blot", 0, 0, 1, 1, [(0, "#3f6f4a"), (1, "#2f5a3a")]))
    # the blotter is where the documents go: not an item to keep off
    b += [rect(150, 70, 780, 860, "#000000", rx=10, opacity=0.2), rect(146, 62, 780, 860, "url(#blot)", rx=10),
          rect(146, 62, 780, 860, "none", rx=10, stroke="#d8b25a", stroke_width=5), rect(160, 76, 752, 832, "none", rx=6, stroke="#d8b25a", stroke_width=2, opacity=0.6)]
    props = Props(b)
    # ink bottle, stamp pad and stamp along the back, the fountain pen along the front:
    # the two rows of documents need the whole width between them
    props.put("inkBottle", [rect(30, 60, 96, 96, "#000000", rx=16, opacity=0.2), rect(24, 52, 96, 96, "#1f2a44", rx=16),
                            circle(72, 100, 26, "#0e1220"), circle(72, 100, 16, "#2f3f6a")], [24, 52, 102, 104])
    props.put("pen", [g([rect(0, 0, 260, 22, "#1a1a1f", rx=11), rect(70, 0, 14, 22, "#d8b25a"), path("M260 3L300 11L260 19Z", fill="#d8b25a"),
                         rect(0, 4, 260, 5, "#ffffff", rx=2.5, opacity=0.2)], transform=f"translate(60 {FRONT}) rotate(-2)")],
              turned_box(0, 0, 300, 22, -2, at=(60, FRONT)))
    props.put("stampPad", [g(stamp_pad(0, 0, ink="#a03333", box="#b8893a"), transform="translate(950 190) rotate(-90)")],
              turned_box(*STAMP_PAD_BOX, -90, at=(950, 190)))
    props.put("rubberStamp", rubber_stamp(880, 100, handle="#d8b25a"), rubber_stamp_box(880, 100))
    return doc(W, H, b, defs), props.items


ALL = [desk_airport, desk_prefecture, desk_employment, desk_school, desk_townhall]
