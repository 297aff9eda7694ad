"""Tiny SVG writer limited to what the game's rasteriser understands:
basic shapes, paths, groups with transforms and gradients in <defs>."""
import math


def num(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


def el(tag, **attrs):
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        parts.append(f'{k}="{num(v)}"')
    return f"<{tag} {' '.join(parts)}/>"


def rect(x, y, w, h, fill, **a):
    return el("rect", x=x, y=y, width=w, height=h, fill=fill, **a)


def circle(cx, cy, r, fill, **a):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **a)


def ellipse(cx, cy, rx, ry, fill, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **a)


def line(x1, y1, x2, y2, stroke, width=2, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **a)


def path(d, fill="none", **a):
    return el("path", d=d, fill=fill, **a)


def poly(points, fill, **a):
    return el("polygon", points=" ".join(f"{num(float(x))},{num(float(y))}" for x, y in points), fill=fill, **a)


def polyline(points, stroke, width=2, **a):
    return el("polyline", points=" ".join(f"{num(float(x))},{num(float(y))}" for x, y in points),
              fill="none", stroke=stroke, stroke_width=width, **a)


def g(children, transform=None, **a):
    attrs = "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v)}"' for k, v in a.items() if v is not None)
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{attrs}>" + "".join(children) + "</g>"


def pc(v):
    return f"{v * 100:g}%"


def _stops(stops):
    out = []
    for st in stops:
        off, col = st[0], st[1]
        op = f' stop-opacity="{num(st[2])}"' if len(st) > 2 else ""
        out.append(f'<stop offset="{num(off)}" stop-color="{col}"{op}/>')
    return "".join(out)


def linear(gid, x1, y1, x2, y2, stops):
    """Gradient in bounding-box fractions, e.g. linear('sky', 0, 0, 0, 1, [...]).
    Written as percentages: the game's rasteriser reads bare numbers as pixels."""
    return (f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">'
            + _stops(stops) + "</linearGradient>")


def radial(gid, cx, cy, r, stops):
    return (f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">'
            + _stops(stops) + "</radialGradient>")


def doc(w, h, body, defs=()):
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + d + "".join(body) + "</svg>\n")


def rounded_rect_path(x, y, w, h, r):
    """Closed subpath of a rounded rectangle, to combine with others under evenodd."""
    return (f"M{num(float(x + r))} {num(float(y))}H{num(float(x + w - r))}"
            f"Q{num(float(x + w))} {num(float(y))} {num(float(x + w))} {num(float(y + r))}"
            f"V{num(float(y + h - r))}Q{num(float(x + w))} {num(float(y + h))} {num(float(x + w - r))} {num(float(y + h))}"
            f"H{num(float(x + r))}Q{num(float(x))} {num(float(y + h))} {num(float(x))} {num(float(y + h - r))}"
            f"V{num(float(y + r))}Q{num(float(x))} {num(float(y))} {num(float(x + r))} {num(float(y))}Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shade(hexcol, f):
    """Darken (f < 1) or lighten (f > 1) a #rrggbb colour."""
    r, gg, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, gg, b = (int(c * f) for c in (r, gg, b))
    else:
        t = f - 1
        r, gg, b = (int(c + (255 - c) * t) for c in (r, gg, b))
    return f"#{min(r,255):02x}{min(gg,255):02x}{min(b,255):02x}"


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(x + (y - x) * t):02x}" for x, y in zip(a, b))


def wave(x0, x1, y, amp, period, step=12):
    """Points of a horizontal sine line, used for guilloche security patterns."""
    pts = []
    x = x0
    while x <= x1:
        pts.append((x, y + amp * math.sin((x - x0) * 2 * math.pi / period)))
        x += step
    return pts
