"""The reading-comfort controls, the right-or-wrong cue and the marks of the report on the desk."""
from .progression import pill
from .svg import circle, doc, path, rect
from .ui import BLUE, CHECK, CROSS, GREEN, RED


def cue_panel():
    w, h = 640, 150
    return doc(w, h, [rect(6, 12, w - 12, h - 16, "#000000", rx=40, opacity=0.25),
                      rect(6, 6, w - 12, h - 16, "#ffffff", rx=40, stroke="#26324a", stroke_width=6)])


def cue_icon(col, mark):
    return doc(120, 120, [circle(60, 60, 56, col),
                          path(mark, stroke="#ffffff", stroke_width=16, stroke_linecap="round", stroke_linejoin="round",
                               transform="translate(60 62) scale(0.55)")])


def mark_badge():
    # White, tinted by the game: the colour says which decision, the "!" that the report names the document.
    return doc(100, 100, [circle(50, 50, 46, "#ffffff", stroke="#26324a", stroke_width=6),
                          rect(43, 20, 14, 40, "#26324a", rx=7), circle(50, 76, 8, "#26324a")])


ALL = {
    "ui/button_wide_blue": lambda: pill(620, 150, BLUE, "gwb"),
    "ui/cue_panel": cue_panel,
    "ui/cue_right": lambda: cue_icon(GREEN, CHECK),
    "ui/cue_wrong": lambda: cue_icon(RED, CROSS),
    "ui/mark_badge": mark_badge,
}
