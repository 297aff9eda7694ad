"""Parametric bust portraits: one drawing routine, many people.

A person is drawn in a 600 x 760 design space (head centre x = 300); the
portrait, ID photo and ghost photo are crops/scalings of that drawing."""
import math
import random

from .svg import circle, doc, ellipse, g, linear, mix, path, poly, rect, shade, radial

W, H = 600, 760
CX = 300

# Geometry by age class: children get rounder faces, bigger eyes, narrow shoulders.
GEOM = {
    "adult": dict(top=150, hw=112, chin=440, eye_y=302, eye_dx=50, eye_rx=19, eye_ry=12, brow_y=264,
                  nose_y=350, mouth_y=392, neck=44, torso_top=502, sh_male=(38, 562), sh_female=(72, 528)),
    "child": dict(top=168, hw=118, chin=428, eye_y=316, eye_dx=49, eye_rx=21, eye_ry=15, brow_y=280,
                  nose_y=358, mouth_y=388, neck=34, torso_top=478, sh_male=(140, 460), sh_female=(146, 454)),
}


def n(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


class Painter:
    """Draws one person; `cmap` recolours everything (used for the ghost photo)."""

    def __init__(self, p, expr="neutral", cmap=None):
        self.p = p
        self.expr = expr
        self.cmap = cmap or (lambda c: c)
        self.kid = p["maturity"] == "CHILD"
        self.G = GEOM["child" if self.kid else "adult"]
        self.female = p["gender"] == "FEMALE"
        self.skin = p["skin"]
        self.skin_d = shade(self.skin, 0.82)
        self.skin_dd = shade(self.skin, 0.62)
        self.hair = p.get("hair_color", "#3b2a20")
        self.out = []

    def c(self, col):
        return self.cmap(col)

    def add(self, *items):
        self.out.extend(items)

    # ---- shapes -------------------------------------------------------
    def face_path(self, grow=0.0):
        G = self.G
        top, hw, chin = G["top"] - grow, G["hw"] + grow, G["chin"] + grow
        jaw = self.p.get("jaw", 0.42 if self.female else 0.55)
        if self.kid:
            jaw = 0.62
        cy = top + (chin - top) * 0.5
        return (f"M{n(CX)} {n(top)}C{n(CX + hw * 0.62)} {n(top)} {n(CX + hw)} {n(top + (cy - top) * 0.42)} {n(CX + hw)} {n(cy)}"
                f"C{n(CX + hw)} {n(cy + (chin - cy) * 0.55)} {n(CX + hw * jaw)} {n(chin)} {n(CX)} {n(chin)}"
                f"C{n(CX - hw * jaw)} {n(chin)} {n(CX - hw)} {n(cy + (chin - cy) * 0.55)} {n(CX - hw)} {n(cy)}"
                f"C{n(CX - hw)} {n(top + (cy - top) * 0.42)} {n(CX - hw * 0.62)} {n(top)} {n(CX)} {n(top)}Z")

    def torso_bounds(self):
        return self.G["sh_female"] if self.female else self.G["sh_male"]

    def torso_path(self, inset=0):
        L, R = self.torso_bounds()
        L += inset
        R -= inset
        t = self.G["torso_top"] + inset
        nk = self.G["neck"] + 18
        ys = t + (150 if self.kid else 130)
        return (f"M{n(L)} {H + 5}L{n(L)} {n(ys)}C{n(L)} {n(t + 40)} {n(L + 70)} {n(t + 6)} {n(CX - nk)} {n(t)}"
                f"L{n(CX + nk)} {n(t)}C{n(R - 70)} {n(t + 6)} {n(R)} {n(t + 40)} {n(R)} {n(ys)}L{n(R)} {H + 5}Z")

    # ---- layers -------------------------------------------------------
    def draw(self):
        p = self.p
        self.hair_back()
        self.body()
        if p.get("hair") != "hijab":
            self.ears()
        self.add(path(self.face_path(), fill=self.c(self.skin)))
        # soft shade along the jaw for volume
        G = self.G
        self.add(path(f"M{CX - G['hw'] + 10} {G['eye_y'] + 40}C{CX - G['hw'] + 20} {G['chin'] - 30} {CX - 40} {G['chin'] - 2} {CX} {G['chin'] - 2}"
                      f"C{CX - 60} {G['chin'] - 20} {CX - G['hw'] + 30} {G['chin'] - 60} {CX - G['hw'] + 10} {G['eye_y'] + 40}Z",
                      fill=self.c(self.skin_d), opacity=0.35))
        self.cheeks()
        if p.get("senior"):
            self.wrinkles()
        if p.get("freckles"):
            self.freckles()
        self.eyes()
        self.brows()
        self.nose()
        if p.get("beard"):
            self.beard()
        self.mouth()
        if p.get("moustache"):
            self.moustache()
        self.hair_front()
        if p.get("glasses"):
            self.glasses()
        if p.get("earrings") and p.get("hair") != "hijab":
            self.earrings()
        return self.out

    def ears(self):
        G = self.G
        y = G["eye_y"] + 12
        for s in (-1, 1):
            x = CX + s * (G["hw"] - 2)
            self.add(ellipse(x, y, 17, 27, self.c(self.skin)),
                     ellipse(x + s * 3, y, 8, 15, self.c(self.skin_d), opacity=0.6))

    def earrings(self):
        G = self.G
        for s in (-1, 1):
            x = CX + s * (G["hw"] + 2)
            self.add(circle(x, G["eye_y"] + 42, 7, self.c(self.p.get("earring_color", "#e8c15a"))))

    def body(self):
        p, G = self.p, self.G
        cl = p["clothes"]
        col = p["clothes_color"]
        acc = p.get("accent", "#ffffff")
        L, R = self.torso_bounds()
        t = G["torso_top"]
        nk = G["neck"]
        hijab = p.get("hair") == "hijab"
        # neck with a shadow under the chin
        if not hijab:
            self.add(path(f"M{CX - nk} {G['chin'] - 60}L{CX - nk} {t + 20}Q{CX} {t + 50} {CX + nk} {t + 20}L{CX + nk} {G['chin'] - 60}Z",
                      fill=self.c(self.skin_d)))
            self.add(path(f"M{CX - nk} {G['chin'] - 20}Q{CX} {G['chin'] + 40} {CX + nk} {G['chin'] - 20}L{CX + nk} {G['chin'] - 60}L{CX - nk} {G['chin'] - 60}Z",
                          fill=self.c(self.skin_dd), opacity=0.45))
        if cl == "hoodie":
            # hood behind the neck
            self.add(path(f"M{CX - nk - 70} {t + 40}C{CX - nk - 60} {t - 40} {CX + nk + 60} {t - 40} {CX + nk + 70} {t + 40}Z",
                          fill=self.c(shade(col, 0.8))))
        self.add(path(self.torso_path(), fill=self.c(col)))
        # shoulder light
        self.add(path(f"M{L + 10} {t + 140}C{L + 14} {t + 50} {L + 70} {t + 18} {CX - nk - 20} {t + 10}", stroke=self.c(shade(col, 1.25)),
                      stroke_width=10, stroke_linecap="round", opacity=0.45))
        stripes = p.get("stripes")
        if stripes:
            ys = t + (150 if self.kid else 130)
            y = ys + 14
            while y < H:
                self.add(rect(L, y, R - L, 22, self.c(stripes)))
                y += 48
        dark = self.c(shade(col, 0.72))
        if cl == "suit":
            # shirt triangle, tie, lapels
            self.add(poly([(CX - nk - 8, t), (CX + nk + 8, t), (CX, t + 170)], self.c(acc)))
            tie = p.get("tie", "#b23a48")
            self.add(poly([(CX - 14, t + 22), (CX + 14, t + 22), (CX + 9, t + 40), (CX + 22, t + 170), (CX, t + 200), (CX - 22, t + 170), (CX - 9, t + 40)], self.c(tie)),
                     poly([(CX - 14, t + 22), (CX + 14, t + 22), (CX + 9, t + 40), (CX - 9, t + 40)], self.c(shade(tie, 0.75))))
            for s in (-1, 1):
                self.add(poly([(CX + s * (nk + 10), t - 2), (CX + s * (nk + 46), t + 10), (CX + s * 40, t + 120), (CX + s * 64, t + 140),
                               (CX + s * 6, t + 230), (CX + s * 4, t + 180)], dark))
        elif cl == "shirt":
            self.add(path(f"M{CX - nk - 4} {t}L{CX} {t + 70}L{CX + nk + 4} {t}Z", fill=self.c(self.skin_d)))
            for s in (-1, 1):
                self.add(poly([(CX + s * (nk + 6), t - 10), (CX + s * 2, t + 72), (CX + s * (nk + 40), t + 60), (CX + s * (nk + 30), t + 6)], self.c(shade(col, 0.92)),
                              stroke=self.c(shade(col, 0.78)), stroke_width=3, stroke_linejoin="round"))
            for i in range(3):
                self.add(circle(CX, t + 110 + i * 55, 6, self.c(shade(col, 0.7))))
            self.add(path(f"M{CX} {t + 75}L{CX} {H}", stroke=self.c(shade(col, 0.8)), stroke_width=3))
        elif cl in ("sweater", "tshirt", "dress"):
            deep = 34 if cl != "dress" else 26
            self.add(path(f"M{CX - nk - 10} {t - 2}Q{CX} {t + deep + 36} {CX + nk + 10} {t - 2}", fill=self.c(self.skin_d)))
            self.add(path(f"M{CX - nk - 12} {t - 2}Q{CX} {t + deep + 40} {CX + nk + 12} {t - 2}", stroke=self.c(shade(col, 0.78) if cl != "dress" else acc),
                          stroke_width=14 if cl == "sweater" else 8, stroke_linecap="round"))
            if cl == "dress":
                # rounded white collar
                for s in (-1, 1):
                    self.add(path(f"M{CX + s * 4} {t + 36}C{CX + s * 10} {t + 80} {CX + s * (nk + 60)} {t + 70} {CX + s * (nk + 56)} {t + 4}"
                                  f"L{CX + s * (nk + 8)} {t - 2}Q{CX + s * 20} {t + 30} {CX + s * 4} {t + 36}Z", fill=self.c(acc)))
            if p.get("emblem"):
                self.add(poly([(x, y) for x, y in _star(CX + 70 * (1 if not self.kid else 0.8), t + 130, 26, 11)], self.c(p["emblem"])))
        elif cl == "hoodie":
            self.add(path(f"M{CX - nk - 30} {t + 10}Q{CX} {t + 80} {CX + nk + 30} {t + 10}Q{CX} {t + 40} {CX - nk - 30} {t + 10}Z", fill=self.c(shade(col, 0.7))))
            for s in (-1, 1):
                self.add(path(f"M{CX + s * 24} {t + 40}L{CX + s * 28} {t + 150}", stroke=self.c(acc), stroke_width=6, stroke_linecap="round"),
                         circle(CX + s * 28, t + 155, 7, self.c(acc)))
            self.add(path(f"M{CX - 90} {H}L{CX - 80} {t + 200}L{CX + 80} {t + 200}L{CX + 90} {H}", stroke=dark, stroke_width=5))
        elif cl in ("blouse", "cardigan"):
            inner = p.get("inner", "#f4efe6")
            if cl == "cardigan":
                self.add(poly([(CX - nk - 6, t), (CX + nk + 6, t), (CX + 40, t + 200), (CX - 40, t + 200)], self.c(inner)))
                self.add(path(f"M{CX - nk - 6} {t}Q{CX} {t + 40} {CX + nk + 6} {t}", fill=self.c(self.skin_d)))
                for s in (-1, 1):
                    self.add(poly([(CX + s * (nk + 8), t - 4), (CX + s * (nk + 30), t + 4), (CX + s * 14, t + 230), (CX + s * 4, t + 230)], dark))
                for i in range(3):
                    self.add(circle(CX - 22, t + 250 + i * 50, 7, self.c(acc)))
                self.add(path(f"M{CX - 8} {t + 220}L{CX - 8} {H}", stroke=dark, stroke_width=4))
            else:
                self.add(path(f"M{CX - nk - 8} {t - 2}L{CX} {t + 100}L{CX + nk + 8} {t - 2}Z", fill=self.c(self.skin_d)))
                self.add(path(f"M{CX - nk - 8} {t - 2}L{CX} {t + 100}L{CX + nk + 8} {t - 2}", stroke=self.c(acc), stroke_width=8, stroke_linejoin="round"))
        if hijab:
            scarf = p.get("scarf", "#2f8f8a")
            hw = G["hw"]
            self.add(path(f"M{CX - hw - 30} {G['chin'] - 60}C{CX - hw - 30} {t + 40} {CX - 60} {t + 120} {CX} {t + 130}"
                          f"C{CX + 60} {t + 120} {CX + hw + 30} {t + 40} {CX + hw + 30} {G['chin'] - 60}Z", fill=self.c(scarf)))
            self.add(path(f"M{CX - 70} {t + 60}Q{CX} {t + 100} {CX + 70} {t + 60}", stroke=self.c(shade(scarf, 0.8)), stroke_width=5, stroke_linecap="round"))
        if p.get("necklace"):
            for i in range(11):
                a = math.radians(200 + i * 14)
                self.add(circle(CX + 56 * math.cos(a) * -1, t + 8 - 56 * math.sin(a) * 0.55 + 10, 5.5, self.c(p["necklace"])))

    def cheeks(self):
        G = self.G
        op = 0.32 if self.expr == "happy" else 0.18
        col = self.p.get("blush", "#e8838a")
        for s in (-1, 1):
            self.add(ellipse(CX + s * (G["eye_dx"] + 14), G["eye_y"] + 52, 24, 14, self.c(col), opacity=op))

    def freckles(self):
        G = self.G
        rnd = random.Random(7)
        for s in (-1, 1):
            for _ in range(7):
                self.add(circle(CX + s * (G["eye_dx"] + rnd.uniform(-12, 24)), G["eye_y"] + 40 + rnd.uniform(-8, 14), 2.6,
                                self.c(shade(self.skin, 0.7)), opacity=0.8))

    def wrinkles(self):
        G = self.G
        w = self.c(self.skin_dd)
        for s in (-1, 1):
            x = CX + s * (G["eye_dx"] + G["eye_rx"] + 6)
            for dy in (-6, 4):
                self.add(path(f"M{x} {G['eye_y'] + dy}l{s * 12} {dy * 0.8}", stroke=w, stroke_width=2.5, stroke_linecap="round", opacity=0.55))
            self.add(path(f"M{CX + s * 30} {G['nose_y'] + 4}Q{CX + s * 48} {G['mouth_y'] - 10} {CX + s * 44} {G['mouth_y'] + 12}",
                          stroke=w, stroke_width=3, stroke_linecap="round", opacity=0.45))
        self.add(path(f"M{CX - 40} {G['brow_y'] - 28}Q{CX} {G['brow_y'] - 36} {CX + 40} {G['brow_y'] - 28}", stroke=w, stroke_width=2.5, opacity=0.4))

    def eyes(self):
        G, e = self.G, self.expr
        rx, ry = G["eye_rx"], G["eye_ry"]
        iris = self.p.get("eye_color", "#5a3b22")
        lash = self.c("#2a1d18")
        for s in (-1, 1):
            x, y = CX + s * G["eye_dx"], G["eye_y"]
            if e == "happy":
                # smiling eyes: closed upward arcs
                self.add(path(f"M{x - rx} {y + 3}Q{x} {y - ry * 1.7} {x + rx} {y + 3}", stroke=lash, stroke_width=5.5, stroke_linecap="round"))
                continue
            self.add(ellipse(x, y, rx, ry, self.c("#ffffff")))
            ir = ry * 0.95 if not self.kid else ry * 0.9
            self.add(circle(x, y + 1, ir, self.c(iris)), circle(x, y + 1, ir * 0.5, self.c("#1c1412")),
                     circle(x + ir * 0.35, y - ir * 0.35, ir * 0.3, self.c("#ffffff")))
            if e == "sad":
                # drooping lids at the outer corners
                self.add(path(f"M{x - rx - 2} {y - ry - 2}L{x + rx + 2} {y - ry - 2}L{x + rx + 2} {y - ry * 0.1 if s > 0 else y - ry}"
                              f"L{x - rx - 2} {y - ry if s > 0 else y - ry * 0.1}Z", fill=self.c(self.skin)))
                self.add(path(f"M{x - rx} {y - ry * (0.2 if s < 0 else 0.9)}Q{x} {y - ry * 0.9} {x + rx} {y - ry * (0.9 if s < 0 else 0.2)}",
                              stroke=lash, stroke_width=4, stroke_linecap="round"))
            else:
                self.add(path(f"M{x - rx - 1} {y + 1}Q{x - rx * 0.6} {y - ry * 1.3} {x} {y - ry - 1}Q{x + rx * 0.6} {y - ry * 1.3} {x + rx + 1} {y + 1}",
                              stroke=lash, stroke_width=4.5 if self.female else 3.5, stroke_linecap="round"))
                if self.female:
                    self.add(path(f"M{x + s * rx} {y - 2}l{s * 7} {-6}", stroke=lash, stroke_width=3.5, stroke_linecap="round"))

    def brows(self):
        G, e = self.G, self.expr
        col = self.c(shade(self.p.get("brow_color", self.hair), 0.85))
        wdt = 6 if self.female or self.kid else 8.5
        for s in (-1, 1):
            xi, xo = CX + s * (G["eye_dx"] - 22), CX + s * (G["eye_dx"] + 24)
            y = G["brow_y"]
            if e == "happy":
                d = f"M{xi} {y - 2}Q{(xi + xo) / 2} {y - 16} {xo} {y - 4}"
            elif e == "sad":
                d = f"M{xi} {y - 12}Q{(xi + xo) / 2} {y - 8} {xo} {y + 4}"
            else:
                d = f"M{xi} {y}Q{(xi + xo) / 2} {y - 10} {xo} {y - 2}"
            self.add(path(d, stroke=col, stroke_width=wdt, stroke_linecap="round"))

    def nose(self):
        G = self.G
        y = G["nose_y"]
        col = self.c(self.skin_dd)
        if self.kid:
            self.add(path(f"M{CX - 9} {y}Q{CX} {y + 8} {CX + 9} {y}", stroke=col, stroke_width=4, stroke_linecap="round", opacity=0.8))
            return
        self.add(path(f"M{CX + 4} {y - 48}Q{CX + 10} {y - 20} {CX + 13} {y - 4}", stroke=self.c(self.skin_d), stroke_width=4, stroke_linecap="round"),
                 path(f"M{CX - 15} {y - 2}Q{CX - 6} {y + 9} {CX} {y + 4}Q{CX + 6} {y + 9} {CX + 15} {y - 2}", stroke=col, stroke_width=4, stroke_linecap="round"))

    def mouth(self):
        G, e = self.G, self.expr
        y = G["mouth_y"]
        w = 28 if self.kid else 32
        lip = self.c(self.p.get("lip", mix(self.skin, "#b0454f", 0.5)))
        dark = self.c("#5b1f24")
        if e == "happy":
            self.add(path(f"M{CX - w - 6} {y - 6}Q{CX} {y + 50} {CX + w + 6} {y - 6}Q{CX} {y + 4} {CX - w - 6} {y - 6}Z", fill=dark))
            self.add(path(f"M{CX - w} {y - 3}Q{CX} {y + 6} {CX + w} {y - 3}L{CX + w - 5} {y + 8}Q{CX} {y + 14} {CX - w + 5} {y + 8}Z", fill=self.c("#ffffff")))
            self.add(path(f"M{CX - 16} {y + 28}Q{CX} {y + 16} {CX + 16} {y + 28}Q{CX} {y + 36} {CX - 16} {y + 28}Z", fill=self.c("#e06a72")))
        elif e == "sad":
            self.add(path(f"M{CX - w + 6} {y + 14}Q{CX} {y - 8} {CX + w - 6} {y + 14}", stroke=dark, stroke_width=6, stroke_linecap="round"))
        else:
            if self.female and not self.kid:
                self.add(path(f"M{CX - w + 2} {y}Q{CX - 12} {y - 9} {CX} {y - 4}Q{CX + 12} {y - 9} {CX + w - 2} {y}Q{CX} {y + 18} {CX - w + 2} {y}Z", fill=lip))
            self.add(path(f"M{CX - w + 2} {y}Q{CX} {y + 12} {CX + w - 2} {y}", stroke=dark, stroke_width=5, stroke_linecap="round"))

    def beard(self):
        G = self.G
        col = self.c(self.p.get("beard_color", self.hair))
        hw, chin, ey = G["hw"], G["chin"], G["eye_y"]
        op = 1.0
        if self.p.get("beard") == "stubble":
            # a shadow kept inside the face outline
            op, hw, chin = 0.28, hw - 8, chin - 22
        self.add(path(f"M{CX - hw + 2} {ey + 20}C{CX - hw + 4} {chin - 10} {CX - 50} {chin + 18} {CX} {chin + 18}"
                      f"C{CX + 50} {chin + 18} {CX + hw - 4} {chin - 10} {CX + hw - 2} {ey + 20}"
                      f"L{CX + hw - 18} {ey + 30}C{CX + hw - 30} {G['mouth_y'] - 20} {CX + 40} {G['mouth_y'] - 24} {CX} {G['mouth_y'] - 22}"
                      f"C{CX - 40} {G['mouth_y'] - 24} {CX - hw + 30} {G['mouth_y'] - 20} {CX - hw + 18} {ey + 30}Z", fill=col, opacity=op))
        if op == 1.0:
            # lip opening
            self.add(ellipse(CX, G["mouth_y"] + 4, 36, 16, self.c(mix(self.skin, "#b0454f", 0.35))))

    def moustache(self):
        G = self.G
        y = G["mouth_y"] - 12
        col = self.c(self.p.get("beard_color", self.hair))
        self.add(path(f"M{CX} {y - 4}C{CX - 20} {y - 14} {CX - 44} {y - 6} {CX - 46} {y + 10}C{CX - 30} {y + 4} {CX - 12} {y + 6} {CX} {y + 2}"
                      f"C{CX + 12} {y + 6} {CX + 30} {y + 4} {CX + 46} {y + 10}C{CX + 44} {y - 6} {CX + 20} {y - 14} {CX} {y - 4}Z", fill=col))

    def glasses(self):
        G = self.G
        col = self.c(self.p.get("glasses", "#2b2b33"))
        for s in (-1, 1):
            x = CX + s * G["eye_dx"]
            self.add(rect(x - 34, G["eye_y"] - 24, 68, 48, self.c("#dff1ff"), rx=16, opacity=0.18),
                     rect(x - 34, G["eye_y"] - 24, 68, 48, "none", rx=16, stroke=col, stroke_width=5))
        self.add(path(f"M{CX - 16} {G['eye_y'] - 8}Q{CX} {G['eye_y'] - 16} {CX + 16} {G['eye_y'] - 8}", stroke=col, stroke_width=5),
                 path(f"M{CX - G['eye_dx'] - 34} {G['eye_y'] - 10}L{CX - G['hw'] + 2} {G['eye_y'] - 4}M{CX + G['eye_dx'] + 34} {G['eye_y'] - 10}L{CX + G['hw'] - 2} {G['eye_y'] - 4}",
                      stroke=col, stroke_width=5))

    # ---- hair -----------------------------------------------------------
    def cap(self, thick=22, side_y=None, hair_y=None, part=0.0, wide=6):
        """Hair covering the top of the head, with a forehead hairline."""
        G = self.G
        top, hw = G["top"], G["hw"]
        side_y = side_y or G["eye_y"] + 5
        hair_y = hair_y or top + 62
        o = hw + wide
        px = CX + part * hw
        return (f"M{CX - o} {side_y}C{CX - o - 4} {top + 10} {CX - hw * 0.6} {top - thick} {CX} {top - thick}"
                f"C{CX + hw * 0.6} {top - thick} {CX + o + 4} {top + 10} {CX + o} {side_y}"
                f"L{CX + hw - 10} {side_y}C{CX + hw - 8} {hair_y + 10} {px + hw * 0.5} {hair_y - 6} {px} {hair_y - (12 if part else 0)}"
                f"C{px - hw * 0.5} {hair_y + 4} {CX - hw + 8} {hair_y + 10} {CX - hw + 10} {side_y}Z")

    def hair_back(self):
        st = self.p.get("hair")
        G = self.G
        col = self.c(self.hair)
        back = self.c(shade(self.hair, 0.8))
        top, hw = G["top"], G["hw"]
        if st == "long":
            self.add(path(f"M{CX - hw - 26} {top + 120}C{CX - hw - 40} {top - 50} {CX + hw + 40} {top - 50} {CX + hw + 26} {top + 120}"
                          f"C{CX + hw + 40} {top + 260} {CX + hw + 50} {top + 380} {CX + hw + 70} {top + 420}L{CX - hw - 70} {top + 420}"
                          f"C{CX - hw - 50} {top + 380} {CX - hw - 40} {top + 260} {CX - hw - 26} {top + 120}Z", fill=back))
        elif st == "braids":
            # a curtain of hair, then the gaps between braids and a bead at each end
            self.add(path(f"M{CX - hw - 40} {top + 120}C{CX - hw - 50} {top - 50} {CX + hw + 50} {top - 50} {CX + hw + 40} {top + 120}"
                          f"L{CX + hw + 56} {top + 420}L{CX - hw - 56} {top + 420}Z", fill=back))
            gap = self.c(shade(self.hair, 1.6))
            for i in range(13):
                x = CX - hw - 40 + i * (2 * hw + 80) / 12
                if abs(x - CX) < hw - 24:
                    continue
                x2 = x + (x - CX) * 0.1
                self.add(path(f"M{x:.1f} {top + 90}L{x2:.1f} {top + 416}", stroke=gap, stroke_width=3, opacity=0.6))
            for i in range(12):
                x = CX - hw - 32 + i * (2 * hw + 64) / 11
                if abs(x - CX) < hw - 10:
                    continue
                self.add(circle(x + (x - CX) * 0.1, top + 424, 9, self.c(self.p.get("accent", "#e8c15a"))))
        elif st == "bob":
            self.add(path(f"M{CX - hw - 30} {top + 110}C{CX - hw - 40} {top - 50} {CX + hw + 40} {top - 50} {CX + hw + 30} {top + 110}"
                          f"L{CX + hw + 32} {G['chin'] - 10}Q{CX + hw + 10} {G['chin'] + 6} {CX + hw - 20} {G['chin'] - 14}"
                          f"L{CX - hw + 20} {G['chin'] - 14}Q{CX - hw - 10} {G['chin'] + 6} {CX - hw - 32} {G['chin'] - 10}Z", fill=back))
        elif st == "afro":
            rnd = random.Random(3)
            r0 = hw + 62
            for i in range(16):
                a = math.radians(180 + i * 12 - 6)
                self.add(circle(CX + r0 * 0.98 * math.cos(a), top + 95 + r0 * 0.82 * math.sin(a), 52 + rnd.uniform(-6, 6), back))
            self.add(ellipse(CX, top + 80, r0 - 6, r0 * 0.78, back))
        elif st == "puffs":
            for s in (-1, 1):
                cx, cy = CX + s * (hw + 10), top + 10
                self.add(circle(cx, cy, 62, back))
                for i in range(10):
                    a = math.radians(i * 36)
                    self.add(circle(cx + 52 * math.cos(a), cy + 52 * math.sin(a), 18, back))
                self.add(circle(cx, cy, 58, col))
        elif st == "ponytail":
            self.add(path(f"M{CX + hw - 10} {top + 40}C{CX + hw + 90} {top + 30} {CX + hw + 80} {top + 200} {CX + hw + 40} {top + 300}"
                          f"C{CX + hw + 30} {top + 200} {CX + hw + 20} {top + 120} {CX + hw - 30} {top + 90}Z", fill=back))
        elif st == "bun":
            self.add(circle(CX, top - 40, 52, col), path(f"M{CX - 40} {top - 30}Q{CX} {top - 10} {CX + 40} {top - 30}", stroke=back, stroke_width=5))
        elif st == "hijab":
            scarf = self.c(self.p.get("scarf", "#2f8f8a"))
            self.add(path(f"M{CX - hw - 36} {top + 140}C{CX - hw - 40} {top - 60} {CX + hw + 40} {top - 60} {CX + hw + 36} {top + 140}"
                          f"C{CX + hw + 40} {G['chin'] + 20} {CX + hw + 120} {G['torso_top'] + 20} {CX + hw + 150} {G['torso_top'] + 110}"
                          f"L{CX - hw - 150} {G['torso_top'] + 110}C{CX - hw - 120} {G['torso_top'] + 20} {CX - hw - 40} {G['chin'] + 20} {CX - hw - 36} {top + 140}Z", fill=scarf))

    def hair_front(self):
        st = self.p.get("hair")
        G = self.G
        col = self.c(self.hair)
        light = self.c(shade(self.hair, 1.25))
        top, hw = G["top"], G["hw"]
        if st in ("short", "sidepart", "receding", "buzz"):
            if st == "receding":
                for s in (-1, 1):
                    self.add(path(f"M{CX + s * (hw + 6)} {G['eye_y'] + 6}C{CX + s * (hw + 10)} {top + 60} {CX + s * (hw - 10)} {top + 40} {CX + s * (hw - 40)} {top + 30}"
                                  f"C{CX + s * (hw - 30)} {top + 60} {CX + s * (hw - 12)} {top + 100} {CX + s * (hw - 10)} {G['eye_y'] + 6}Z", fill=col))
                self.add(path(f"M{CX - 50} {top + 12}Q{CX} {top - 4} {CX + 50} {top + 12}", stroke=col, stroke_width=6, stroke_linecap="round", opacity=0.6))
                return
            thick = {"short": 26, "sidepart": 34, "buzz": 8}[st]
            part = -0.35 if st == "sidepart" else 0.0
            hy = top + (48 if st == "buzz" else 55)
            self.add(path(self.cap(thick=thick, hair_y=hy, part=part, wide=2 if st == "buzz" else 8), fill=col,
                          opacity=0.92 if st == "buzz" else 1))
            if st == "sidepart":
                self.add(path(f"M{CX - 0.35 * hw} {top - 20}C{CX + 10} {top + 10} {CX + 60} {top + 20} {CX + hw - 10} {top + 40}", stroke=light, stroke_width=6,
                              stroke_linecap="round", opacity=0.6))
        elif st == "messy":
            pts = []
            for i in range(9):
                x = CX - hw + 10 + i * (2 * hw - 20) / 8
                pts.append(f"L{x:.1f} {top + (58 if i % 2 == 0 else 38)}")
            self.add(path(f"M{CX - hw - 8} {G['eye_y'] - 4}C{CX - hw - 14} {top - 10} {CX - 60} {top - 36} {CX} {top - 36}C{CX + 60} {top - 36} {CX + hw + 14} {top - 10} {CX + hw + 8} {G['eye_y'] - 4}"
                          f"L{CX + hw - 4} {top + 70}" + "".join(reversed(pts)) + f"L{CX - hw + 4} {top + 70}Z", fill=col))
            self.add(path(f"M{CX - 30} {top - 34}l-14 -22l30 14l14 -22l8 28", fill=col))
        elif st == "curly":
            self.add(path(self.cap(thick=34, hair_y=top + 52, wide=12), fill=col))
            for i in range(9):
                a = math.radians(200 + i * 17.5)
                self.add(circle(CX + (hw + 4) * math.cos(a), top + 70 + (hw - 10) * math.sin(a) * 0.95, 22, col))
        elif st == "afro":
            self.add(path(self.cap(thick=30, hair_y=top + 50, wide=14), fill=col))
        elif st == "braids":
            self.add(path(self.cap(thick=26, hair_y=top + 56, part=-0.1, wide=14), fill=col))
            for k in range(5):
                x = CX - 60 + k * 30
                self.add(path(f"M{x} {top - 18}Q{x - 10} {top + 20} {x - 30 + k * 6} {top + 50}", stroke=self.c(shade(self.hair, 0.7)), stroke_width=3, opacity=0.7))
        elif st == "puffs":
            self.add(path(self.cap(thick=14, hair_y=top + 52, wide=6), fill=col),
                     path(f"M{CX} {top - 12}L{CX} {top + 48}", stroke=self.c(shade(self.hair, 0.7)), stroke_width=3))
            for s in (-1, 1):
                self.add(circle(CX + s * (hw - 14), top + 2, 12, self.c(self.p.get("accent", "#ff6fa0"))))
        elif st == "long":
            self.add(path(self.cap(thick=28, hair_y=top + 58, part=0.25, wide=16, side_y=G["chin"] - 30), fill=col))
            self.add(path(f"M{CX + 0.25 * hw} {top - 20}C{CX + 0.25 * hw - 10} {top + 20} {CX - 40} {top + 50} {CX - hw + 12} {top + 110}", stroke=light,
                          stroke_width=5, stroke_linecap="round", opacity=0.55))
        elif st == "bob":
            self.add(path(f"M{CX - hw - 16} {G['eye_y']}C{CX - hw - 22} {top - 10} {CX - 60} {top - 30} {CX} {top - 30}C{CX + 60} {top - 30} {CX + hw + 22} {top - 10} {CX + hw + 16} {G['eye_y']}"
                          f"L{CX + hw - 6} {G['eye_y']}C{CX + hw - 8} {top + 70} {CX + hw - 20} {top + 85} {CX + hw - 40} {top + 88}"
                          f"L{CX - hw + 40} {top + 88}C{CX - hw + 20} {top + 85} {CX - hw + 8} {top + 70} {CX - hw + 6} {G['eye_y']}Z", fill=col))
            self.add(path(f"M{CX - 60} {top - 14}Q{CX} {top - 26} {CX + 60} {top - 14}", stroke=light, stroke_width=6, stroke_linecap="round", opacity=0.5))
        elif st == "ponytail":
            self.add(path(self.cap(thick=20, hair_y=top + 58, part=0.3, wide=6), fill=col),
                     circle(CX + hw - 6, top + 55, 11, self.c(self.p.get("accent", "#3aa56b"))))
        elif st == "bun":
            self.add(path(self.cap(thick=20, hair_y=top + 60, wide=8), fill=col),
                     path(f"M{CX - 70} {top - 4}Q{CX - 30} {top + 30} {CX} {top + 50}M{CX + 70} {top - 4}Q{CX + 30} {top + 30} {CX} {top + 50}",
                          stroke=self.c(shade(self.hair, 0.85)), stroke_width=4, opacity=0.6))
        elif st == "hijab":
            scarf = self.p.get("scarf", "#2f8f8a")
            # evenodd ring framing the face
            inner = self.face_path(grow=-4).replace("M", "M", 1)
            outer = (f"M{CX} {top - 34}C{CX + hw + 60} {top - 34} {CX + hw + 40} {G['chin'] + 10} {CX + hw + 24} {G['chin'] + 30}"
                     f"L{CX - hw - 24} {G['chin'] + 30}C{CX - hw - 40} {G['chin'] + 10} {CX - hw - 60} {top - 34} {CX} {top - 34}Z")
            crop = (f"M{CX - hw + 6} {top + 40}C{CX - hw + 20} {top + 30} {CX - 40} {top + 26} {CX} {top + 26}"
                    f"C{CX + 40} {top + 26} {CX + hw - 20} {top + 30} {CX + hw - 6} {top + 40}L{CX + hw + 12} {G['chin'] + 40}"
                    f"L{CX + 30} {G['chin'] + 40}Q{CX} {G['chin'] + 14} {CX - 30} {G['chin'] + 40}L{CX - hw - 12} {G['chin'] + 40}Z")
            self.add(path(outer + crop, fill=self.c(scarf), fill_rule="evenodd"))
            self.add(path(f"M{CX - hw + 6} {top + 40}C{CX - hw + 20} {top + 30} {CX - 40} {top + 26} {CX} {top + 26}C{CX + 40} {top + 26} {CX + hw - 20} {top + 30} {CX + hw - 6} {top + 40}",
                          stroke=self.c(shade(scarf, 0.75)), stroke_width=6, stroke_linecap="round"))
            del inner


def _star(cx, cy, ro, ri):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


PORTRAIT_SIZES = {("ADULT", "MALE"): (650, 785), ("ADULT", "FEMALE"): (494, 767),
                  ("CHILD", "FEMALE"): (1410, 1896), ("CHILD", "MALE"): (1062, 1898)}


def portrait(p, expr):
    vw, vh = PORTRAIT_SIZES[(p["maturity"], p["gender"])]
    top = 30 if p.get("hair") in ("afro", "bun", "puffs") else 70
    if p["maturity"] == "CHILD":
        top += 20
    s = vh * 0.98 / (H - top)
    tx, ty = (vw - W * s) / 2, vh - H * s
    return doc(vw, vh, [g(Painter(p, expr).draw(), transform=f"translate({tx:.1f} {ty:.1f}) scale({s:.4f})")])


# Crop of the design space shown on the ID photo (head and shoulders).
PHOTO_W, PHOTO_H = 300, 380
_CROP = {"ADULT": (105, 90, 390), "CHILD": (110, 100, 380)}


def id_photo(p, ghost=False):
    x0, y0, cw = _CROP[p["maturity"]]
    s = PHOTO_W / cw
    defs, body = [], []
    cmap = None
    if ghost:
        def cmap(col):
            r, gg, b = (int(col[i:i + 2], 16) for i in (1, 3, 5))
            lum = 0.3 * r + 0.59 * gg + 0.11 * b
            return mix("#8aa3c2", "#eef2f7", lum / 255)
    else:
        defs.append(linear("bg", 0, 0, 0, 1, [(0, "#eef3f7"), (1, "#d3dde6")]))
        body.append(rect(0, 0, PHOTO_W, PHOTO_H, "url(#bg)"))
    person = g(Painter(p, "neutral", cmap).draw(), transform=f"translate({-x0 * s:.1f} {-y0 * s:.1f}) scale({s:.4f})",
)
    body.append(person)
    return doc(PHOTO_W, PHOTO_H, body, defs)


def signature(p):
    """A loose handwritten-looking loop, seeded by the person's name."""
    rnd = random.Random(p["firstName"] + p["lastName"])
    x, y = 20.0, 70.0
    d = [f"M{x:.0f} {y:.0f}"]
    for i in range(rnd.randint(5, 7)):
        h = rnd.uniform(25, 50)
        w = rnd.uniform(22, 38)
        d.append(f"C{x + w * 0.2:.0f} {y - h:.0f} {x + w * 0.9:.0f} {y - h:.0f} {x + w * 0.6:.0f} {y:.0f}")
        d.append(f"S{x + w * 1.1:.0f} {y + rnd.uniform(5, 18):.0f} {x + w * 1.3:.0f} {y - 4:.0f}")
        x += w * 1.3
        if x > 250:
            break
    d.append(f"M12 {y + 22:.0f}Q{x * 0.5:.0f} {y + 6:.0f} {min(x + 10, 290):.0f} {y + 16:.0f}")
    return doc(300, 120, [path("".join(d), stroke="#22357a", stroke_width=4, stroke_linecap="round", stroke_linejoin="round")])
