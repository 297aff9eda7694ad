"""Pictograms of the seven procedures, centred on (0, 0) within a radius of about 70."""
from .svg import circle, g, path, poly, rect, star_points


def plane(c, bg):
    return [path("M-6 -66Q0 -74 6 -66V-16L64 18V32L6 10V44L24 58V68L0 60L-24 68V58L-6 44V10L-64 32V18L-6 -16Z", fill=c)]


def card(c, bg):
    return [rect(-66, -44, 132, 88, c, rx=12), rect(-54, -32, 40, 52, bg), circle(-34, -14, 11, c),
            path("M-50 18Q-34 -2 -18 18Z", fill=c), rect(0, -26, 54, 9, bg, rx=4), rect(0, -6, 54, 9, bg, rx=4),
            rect(0, 14, 36, 9, bg, rx=4), rect(-54, 30, 108, 6, bg, rx=3)]


def briefcase(c, bg):
    return [path("M-22 -40H22Q30 -40 30 -32V-24H20V-30H-20V-24H-30V-32Q-30 -40 -22 -40Z", fill=c),
            rect(-64, -26, 128, 86, c, rx=12), rect(-64, 6, 128, 8, bg, opacity=0.8), rect(-12, 0, 24, 20, bg, rx=4)]


def school(c, bg):
    return [poly([(-70, -18), (0, -52), (70, -18), (0, 16)], c), path("M-40 0V34Q0 56 40 34V0L0 20Z", fill=c),
            path("M58 -14V30", stroke=c, stroke_width=6), circle(58, 34, 8, c)]


def pram(c, bg):
    return [path("M-60 -8H48Q50 30 10 40H-30Q-60 36 -60 -8Z", fill=c), path("M-60 -8Q-60 -60 -4 -60V-8Z", fill=c),
            path("M48 -8L66 -40H78", stroke=c, stroke_width=8, stroke_linecap="round", fill="none"),
            circle(-36, 54, 14, c), circle(30, 54, 14, c)]


def rings(c, bg):
    return [circle(-22, 8, 38, "none", stroke=c, stroke_width=12), circle(24, 8, 38, "none", stroke=c, stroke_width=12),
            poly([(14, -42), (24, -58), (34, -42), (24, -34)], c)]


def flag(c, bg):
    return [rect(-52, -64, 10, 132, c, rx=4), path("M-42 -60Q0 -76 58 -56V8Q0 -10 -42 6Z", fill=c),
            poly(star_points(8, -26, 18, 8), bg)]


ALL = [plane, card, briefcase, school, pram, rings, flag]


def icon(level, col, bg, at=(0, 0), scale=1.0):
    """`bg` is the colour behind the pictogram, for the details cut into it."""
    return g(ALL[level - 1](col, bg), transform=f"translate({at[0]} {at[1]}) scale({scale})")
