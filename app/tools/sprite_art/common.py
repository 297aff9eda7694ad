"""Shared motifs: the national emblem, security waves, blank form fields."""
import math

from .svg import circle, ellipse, g, path, poly, polyline, rect, star_points, wave


def emblem(cx, cy, r, col, inner=None):
    """Laurel wreath around a shield with a star: reads as 'official' with no words."""
    out = []
    R = r * 0.86
    for s in (-1, 1):
        # the branch is an arc from the bottom up the side; leaves grow on both sides of it
        a0, a1 = 105, 232
        angles = [math.radians(a0 + (a1 - a0) * i / 8) for i in range(9)]
        pts = [(cx - s * R * math.cos(a), cy + R * math.sin(a)) for a in angles]
        d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}" + "".join(f"L{x:.1f} {y:.1f}" for x, y in pts[1:])
        out.append(path(d, stroke=col, stroke_width=max(1.5, r * 0.05), stroke_linecap="round", stroke_linejoin="round"))
        for i in range(1, 9):
            a = angles[i]
            x, y = pts[i]
            tx, ty = s * math.sin(a), math.cos(a)  # growth direction along the arc
            base_ang = math.degrees(math.atan2(ty, tx))
            size = 1.0 - 0.35 * i / 8
            for side in (-1, 1):
                ang = base_ang + side * 38
                lx = x + math.cos(math.radians(ang)) * r * 0.13 * size
                ly = y + math.sin(math.radians(ang)) * r * 0.13 * size
                out.append(ellipse(0, 0, r * 0.15 * size, r * 0.058 * size, col, transform=f"translate({lx:.1f} {ly:.1f}) rotate({ang:.0f})"))
    # ribbon where the branches meet
    out.append(path(f"M{cx:.1f} {cy + R * 0.98:.1f}L{cx - r * 0.2:.1f} {cy + r * 1.08:.1f}L{cx - r * 0.12:.1f} {cy + R * 0.9:.1f}Z"
                    f"M{cx:.1f} {cy + R * 0.98:.1f}L{cx + r * 0.2:.1f} {cy + r * 1.08:.1f}L{cx + r * 0.12:.1f} {cy + R * 0.9:.1f}Z", fill=col))
    sh = r * 0.5
    out.append(path(f"M{cx - sh:.1f} {cy - sh * 0.9:.1f}H{cx + sh:.1f}V{cy:.1f}Q{cx + sh:.1f} {cy + sh * 0.9:.1f} {cx:.1f} {cy + sh * 1.2:.1f}"
                    f"Q{cx - sh:.1f} {cy + sh * 0.9:.1f} {cx - sh:.1f} {cy:.1f}Z", fill=col))
    out.append(poly(star_points(cx, cy - sh * 0.05, sh * 0.62, sh * 0.26), inner or "#ffffff"))
    return out


def guilloche(x0, y0, x1, y1, col, rows=10, amp=10, period=120, opacity=0.35, width=1.5):
    out = []
    step = (y1 - y0) / rows
    for i in range(rows):
        y = y0 + step * (i + 0.5)
        ph = (i % 2) * period / 2
        pts = wave(x0 - ph, x1, y, amp, period, step=period / 10)
        pts = [(max(x0, x), yy) for x, yy in pts]
        out.append(polyline(pts, col, width, opacity=opacity))
    return out


def rosette(cx, cy, r, col, petals=12, opacity=0.3):
    """Overlapping rings, the classic banknote rosette."""
    out = []
    for i in range(petals):
        a = math.radians(i * 360 / petals)
        out.append(circle(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), r * 0.5, "none", stroke=col, stroke_width=1.4, opacity=opacity))
    return out


class Form:
    """Collects blank fields: a value box under a free label strip (the game writes the label)."""

    def __init__(self, ink="#5b6b80", box="#ffffff", box_op=0.65, label_h=24):
        self.fields, self.labels, self.out = {}, {}, []
        self.ink, self.box, self.box_op, self.label_h = ink, box, box_op, label_h

    def field(self, name, x, y, w, h):
        """(x, y) is the top of the label; the value box sits under it."""
        lh = self.label_h
        self.labels[name] = [x, y, w, lh]
        self.fields[name] = [x, y + lh, w, h]
        self.out.append(rect(x, y + lh, w, h, self.box, rx=6, opacity=self.box_op))
        self.out.append(rect(x, y + lh + h - 3, w, 3, self.ink, opacity=0.55))

    def slot(self, name, x, y, w, h, fill="#e4e8ec", stroke="#8a97a8"):
        self.fields[name] = [x, y, w, h]
        self.out.append(rect(x - 4, y - 4, w + 8, h + 8, "#ffffff", rx=4, opacity=0.9))
        self.out.append(rect(x, y, w, h, fill, stroke=stroke, stroke_width=2))

    def layout(self):
        return dict(self.fields, labels=self.labels)


def mrz(x, y, w, rows, col, h=16, gap=30):
    """Machine-readable zone look: chevrons and blocks, no letters."""
    out = []
    for r in range(rows):
        yy = y + r * gap
        xx = x
        k = r * 7
        while xx < x + w - 14:
            k += 1
            if k % 5 in (0, 3):
                out.append(path(f"M{xx + 10:.0f} {yy:.0f}L{xx:.0f} {yy + h / 2:.0f}L{xx + 10:.0f} {yy + h:.0f}", stroke=col, stroke_width=2.5, opacity=0.6))
            else:
                out.append(rect(xx, yy + 2, 10, h - 4, col, rx=1.5, opacity=0.45))
            xx += 17
    return out


def shadow_rect(x, y, w, h, rx, dy=8, op=0.22):
    return rect(x + 2, y + dy, w, h, "#000000", rx=rx, opacity=op)


def group(items, t=None):
    return g(items, transform=t)
