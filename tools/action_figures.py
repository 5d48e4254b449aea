#!/usr/bin/env python3
"""The pictures of the 21 toy actions, one for each picture name of the command
catalogue, as lists of shapes (see shape_art.py), and the sprites made of them.

Most children who use the app cannot read, so every picture explains its action by its
outline alone: thick arrows for the four movements, the dragon's wings in three poses,
its tail swinging both ways or one way, a light bulb, a roaring head, a flame, claw
marks, a heart, footprints behind a child, a runner, an arrow round a rock, a laughing
face, a ghost and a hand that says no. They are drawn in a square of 128 units (the
picture itself about 112 units across), with thick dark outlines on bright fills.

Each picture is written twice: assets/actions/<name>.png for the blocks, and
assets/actions/lit/<name>.png with a white sticker edge for the loading indicator. The
figures that show them (the free-mode block, the loading picture, and later the
sequence and puzzle blocks) take their image attachments from `attachments`. Run it
again after a change and commit the PNGs it writes:

    python3 tools/action_figures.py
"""

import math
import pathlib

from figure_shapes import ellipse, image, polygon, rectangle
from palette import (BLUE, BLUE_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT, GREY, GREY_LIGHT, INK, ORANGE, ORANGE_DEEP,
                     PINK, PURPLE, RED, RED_DARK, SKIN, WHITE, YELLOW, YELLOW_LIGHT)
from shape_art import arc_points, bezier, edged_stroke, group, mirrored, rasterize, stroke, svg

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
SPRITE_FOLDER = "actions"
LIT_FOLDER = "actions/lit"

VIEW = 128  # units of the square a picture is drawn in
LIT_VIEW = 144  # the lit pictures leave room for their sticker edge
PIXELS = 256  # twice the units, so that the pictures stay sharp on big screens
LIT_PIXELS = 384

LINE = 6  # outline width of the pictures

# Picture names in the order of the action types (Up 0 to Reject 20).
NAMES = ["forward", "backward", "turn-left", "turn-right", "wings", "fly", "fly-low", "wag-tail", "tail-left",
         "tail-right", "led", "roar", "spit-fire", "attack", "cuddle", "follow", "escape", "avoid", "fun", "scary",
         "reject"]


def shine(w, h, x, y, rotation=0):
    """The soft white gleam that makes a fill look like a toy's plastic."""
    s = ellipse(w, h, "#ffffff8c", x=x, y=y)
    if rotation:
        s["rotation"] = rotation
    return s


# ---- Movements ---------------------------------------------------------------------------

def straight_arrow():
    """A thick arrow pointing up."""
    arrow = polygon([(0, 56), (44, 10), (18, 10), (18, -54), (-18, -54), (-18, 10), (-44, 10)], BLUE, INK, LINE)
    return [arrow, rectangle(9, 46, "#ffffff80", 4.5, x=-7, y=-22)]


def forward():
    return straight_arrow()


def backward():
    return [dict(s, points=[[x, -y] for x, y in s["points"]][::-1]) if s["type"] == "polygon" else
            dict(s, y=-s["y"]) for s in straight_arrow()]


def turn_right():
    """A shaft that rises and bends to the right into an arrow head."""
    cx, cy, r, t, hw, hl, bottom = 0, -12, 34, 30, 36, 46, -54
    outer = [(cx + (r + t / 2) * math.cos(math.radians(a)), cy + (r + t / 2) * math.sin(math.radians(a)))
             for a in range(180, 89, -10)]
    inner = [(cx + (r - t / 2) * math.cos(math.radians(a)), cy + (r - t / 2) * math.sin(math.radians(a)))
             for a in range(90, 181, 10)]
    points = ([(cx - r - t / 2, bottom)] + outer + [(cx, cy + r + hw), (cx + hl, cy + r), (cx, cy + r - hw)] + inner
              + [(cx - r + t / 2, bottom)])
    shifted = [(x - 2, y) for x, y in points]
    return [polygon(shifted, BLUE, INK, LINE), rectangle(8, 34, "#ffffff80", 4, x=cx - r - 9, y=-30)]


def turn_left():
    return mirrored(turn_right())


# ---- Wings, flight and tail -------------------------------------------------------------------

def wing(tip_lift=0.0, scale=1.0):
    """The dragon's right wing, a bat wing with three fingers, hinged at its shoulder;
    `tip_lift` turns it up (degrees)."""
    shoulder = (6, 10)
    tips = [(54, 46), (56, 16), (44, -4), (24, -14)]
    lead = [(18, 32), (36, 44)]

    def place(p):
        x, y = p[0] - shoulder[0], p[1] - shoulder[1]
        a = math.radians(tip_lift)
        return (shoulder[0] + scale * (x * math.cos(a) - y * math.sin(a)),
                shoulder[1] + scale * (x * math.sin(a) + y * math.cos(a)))

    points = [shoulder] + lead + [tips[0]]
    for a, b in zip(tips, tips[1:]):
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        points.append((shoulder[0] + 0.7 * (mid[0] - shoulder[0]), shoulder[1] + 0.7 * (mid[1] - shoulder[1])))
        points.append(b)
    points.append((6, -8))
    placed = [place(p) for p in points]
    ribs = [stroke([place(shoulder), place(t)], "#c25e00", 4) for t in tips[:3]]
    return [polygon(placed, ORANGE, INK, LINE)] + ribs


def both_wings(tip_lift=0.0, scale=1.0, y=0.0):
    right = wing(tip_lift, scale)
    return [group(mirrored(right), y=y), group(right, y=y)]


def dragon_body(y=0.0, size=1.0):
    """The small dragon between the wings, seen from the front."""
    s = size
    return [group([
        polygon([(-12 * s, 44 * s), (-20 * s, 60 * s), (-4 * s, 50 * s)], ORANGE, INK, 4),
        polygon([(12 * s, 44 * s), (20 * s, 60 * s), (4 * s, 50 * s)], ORANGE, INK, 4),
        ellipse(30 * s, 60 * s, GREEN, INK, LINE, y=0),
        ellipse(16 * s, 38 * s, GREEN_LIGHT, x=0, y=-4 * s),
        ellipse(32 * s, 30 * s, GREEN, INK, LINE, y=38 * s),
        ellipse(7 * s, 8 * s, INK, x=-7 * s, y=41 * s),
        ellipse(7 * s, 8 * s, INK, x=7 * s, y=41 * s),
    ], y=y)]


def wings():
    """Both wings spread wide, with marks of their beat above and below each tip."""
    marks = []
    for side in (1, -1):
        marks += [stroke([(side * x, y) for x, y in arc_points(6, 8, 54, 58, 44, 6)], BLUE, 6),
                  stroke([(side * x, y) for x, y in arc_points(6, 8, 54, -4, -18, 6)], BLUE, 6)]
    return marks + both_wings(0, 1.0, y=-4) + dragon_body(-6, 0.9)


def fly():
    """Wings high and the dragon up in the sky, rising from lines of speed below it."""
    lines = []
    for x, top, bottom in ((-16, -30, -50), (0, -36, -58), (16, -30, -50)):
        lines += edged_stroke([(x, top), (x, bottom)], BLUE_LIGHT, 7, INK, 3)
    return lines + both_wings(34, 0.92, y=8) + dragon_body(6, 0.85)


def fly_low():
    """Wings spread flat, the dragon just above the grass with its shadow under it."""
    ground = [rectangle(120, 18, GREEN, 9, INK, LINE, y=-50),
              polygon([(-40, -41), (-36, -30), (-32, -41)], GREEN_DARK),
              polygon([(30, -41), (34, -31), (38, -41)], GREEN_DARK),
              ellipse(84, 12, "#0d3b6666", y=-36)]
    return ground + both_wings(-14, 0.95, y=6) + dragon_body(4, 0.8)


def tail(angle=0.0, ghost=False):
    """The dragon's tail rising from its base at (0, -44) and curling at its tip, with
    spikes along its back, turned by `angle` degrees; a ghost tail is a pale trace of
    where the tail swings."""
    steps = [i / 12 for i in range(13)]
    bend = 1 if angle >= 0 else -1
    centre = [(-bend * 10 * s * s, 72 * s) for s in steps]
    half = [13 - 8 * s for s in steps]
    left = [(x - w, y) for (x, y), w in zip(centre, half)]
    right = [(x + w, y) for (x, y), w in zip(centre, half)]
    tx, ty = centre[-1]
    tip = [(tx - bend * 3, ty + 22), (tx + 9, ty + 15), (tx + 13, ty + 5), (tx + 6, ty - 2), (tx, ty - 4),
           (tx - 6, ty - 2), (tx - 13, ty + 5), (tx - 9, ty + 15)]
    fill, spade, edge = (GREEN, ORANGE, INK) if not ghost else ("#6cc04a4d", "#ff9f1c4d", "#0d3b6638")
    spikes = []
    side = right if bend > 0 else left
    for i in (3, 6, 9):
        (x0, y0), (x1, y1) = side[i - 1], side[i + 1]
        mx, my = side[i]
        out = bend * 11 * (1 - i / 16)
        spikes.append(polygon([(x0, y0), (mx + out, my + 3), (x1, y1)], spade, edge, 4))
    shapes = spikes + [polygon(left + right[::-1], fill, edge, LINE), polygon(tip, spade, edge, LINE - 1)]
    return group(shapes, y=-44, rotation=angle, merge=not ghost, halo=not ghost)


def rump():
    return [ellipse(88, 34, GREEN, INK, LINE, y=-52), ellipse(46, 12, GREEN_LIGHT, y=-47)]


SWING_RADIUS = 100


def arrow_head(points, size=15):
    """A triangle that carries on from the last two points of a line."""
    (x1, y1), (x2, y2) = points[-2], points[-1]
    d = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    nx, ny = -uy, ux
    return polygon([(x2 + ux * size * 1.2, y2 + uy * size * 1.2), (x2 + nx * size, y2 + ny * size),
                    (x2 - nx * size, y2 - ny * size)], BLUE, INK, 4)


def swing_arrow(start, end, both=False):
    """A curved arrow over the tail from `start` to `end` degrees round its base, with
    a head at the end (and at the start too with `both`)."""
    points = arc_points(0, -44, SWING_RADIUS, start, end, 12)
    shapes = edged_stroke(points, BLUE, 8, INK, 3) + [arrow_head(points)]
    if both:
        shapes.append(arrow_head(points[::-1]))
    return shapes


def wag_tail():
    """The tail in the middle, its pale traces to both sides, a swing both ways."""
    return rump() + [tail(32, True), tail(-32, True), tail(0)] + swing_arrow(62, 118, both=True)


def tail_left():
    """The tail bent to the left of its pale upright trace, a swing to the left."""
    return rump() + [tail(-0.01, True), tail(34)] + swing_arrow(78, 124)


def tail_right():
    return mirrored(tail_left())


# ---- Effects ---------------------------------------------------------------------------------

def led():
    """A glowing light bulb with rays."""
    rays = []
    for a in (0, 35, 70, 110, 145, 180):
        r0, r1 = 42, 54
        p0 = (r0 * math.cos(math.radians(a)), 12 + r0 * math.sin(math.radians(a)))
        p1 = (r1 * math.cos(math.radians(a)), 12 + r1 * math.sin(math.radians(a)))
        rays += edged_stroke([p0, p1], YELLOW, 7, INK, 3)
    bulb = group([ellipse(62, 62, YELLOW_LIGHT, INK, LINE, y=12),
                  polygon([(-20, -4), (20, -4), (14, -22), (-14, -22)], YELLOW_LIGHT, INK, LINE)], merge=True)
    filament = stroke([(-10, -16), (-8, 8), (-3, 14), (0, 6), (3, 14), (8, 8), (10, -16)], ORANGE_DEEP, 4)
    base = [rectangle(34, 24, GREY, 6, INK, LINE, y=-32), stroke([(-15, -30), (15, -34)], INK, 3),
            rectangle(14, 10, INK, 4, y=-47)]
    return rays + [bulb, filament, shine(12, 22, -14, 24, -20)] + base


def dragon_face(y=0.0, mouth="open"):
    """The dragon's head from the front; `mouth` "open" roars."""
    shapes = [polygon([(-26, 24), (-42, 54), (-12, 34)], ORANGE, INK, LINE),
              polygon([(26, 24), (42, 54), (12, 34)], ORANGE, INK, LINE),
              ellipse(82, 72, GREEN, INK, LINE, y=6),
              ellipse(22, 24, WHITE, INK, 4, x=-18, y=18), ellipse(22, 24, WHITE, INK, 4, x=18, y=18),
              ellipse(10, 12, INK, x=-16, y=16), ellipse(10, 12, INK, x=16, y=16),
              ellipse(54, 34, GREEN_LIGHT, INK, 4, y=-16)]
    if mouth == "open":
        shapes += [ellipse(38, 30, RED_DARK, INK, 4, y=-20), ellipse(18, 10, PINK, y=-28),
                   polygon([(-14, -7), (-9, -16), (-4, -7)], WHITE), polygon([(14, -7), (9, -16), (4, -7)], WHITE)]
    return group(shapes, y=y)


def roar():
    """The dragon's head roaring, sound waves on both sides."""
    waves = []
    for side in (1, -1):
        for r in (50, 62):
            points = [(side * x, y) for x, y in arc_points(0, -6, r, -28, 28, 8)]
            waves += edged_stroke(points, BLUE, 6, INK, 3)
    return waves + [dragon_face(0)]


def spit_fire():
    """The dragon's head from the side, a big flame blowing out of its mouth."""
    outer = [(-4, 4), (10, 14), (24, 28), (36, 34), (36, 20), (54, 24), (48, 8), (62, 0), (48, -10), (56, -26),
             (36, -20), (30, -32), (14, -20), (-4, -10)]
    inner = [(6, 0), (18, 8), (30, 16), (34, 8), (46, 6), (38, -2), (46, -12), (30, -10), (22, -16), (8, -8)]
    head = group([
        polygon([(-44, 22), (-60, 42), (-34, 30)], ORANGE, INK, LINE),
        ellipse(48, 46, GREEN, INK, LINE, x=-38, y=6),
        rectangle(38, 28, GREEN, 12, INK, LINE, x=-16, y=-2),
    ], merge=True)
    return [polygon(outer, ORANGE_DEEP, INK, LINE), polygon(inner, YELLOW), head,
            ellipse(14, 16, WHITE, INK, 4, x=-38, y=14), ellipse(6, 8, INK, x=-36, y=13),
            ellipse(5, 5, INK, x=-6, y=4)]


def claw(offset):
    """One claw mark, a tapered slash from upper right to lower left."""
    a, b = (30 + offset, 50 - offset * 0.4), (-30 + offset, -48 - offset * 0.4)
    d = (b[0] - a[0], b[1] - a[1])
    length = math.hypot(*d)
    n = (-d[1] / length, d[0] / length)
    left, right = [], []
    for i in range(13):
        s = i / 12
        bulge = 8 * math.sin(math.pi * s)
        w = 2 + 8 * math.sin(math.pi * s) ** 0.7
        c = (a[0] + d[0] * s + n[0] * bulge, a[1] + d[1] * s + n[1] * bulge)
        left.append((c[0] + n[0] * w, c[1] + n[1] * w))
        right.append((c[0] - n[0] * w, c[1] - n[1] * w))
    return polygon(left + right[::-1], RED, INK, LINE - 1)


def burst(points, outer, inner, colour):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(90 + 180 * i / points)
        out.append((r * math.cos(a), r * math.sin(a)))
    return polygon(out, colour, INK, 4)


def attack():
    """Three claw marks over a burst."""
    return [burst(9, 58, 40, YELLOW), claw(-24), claw(0), claw(24)]


# ---- Reactions -------------------------------------------------------------------------------

def heart_points(size, cx=0.0, cy=0.0):
    out = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((cx + x * size / 32, cy + (y + 2) * size / 32))
    return out


def cuddle():
    """A big heart."""
    return [polygon(heart_points(112, 0, 0), PINK, INK, LINE), shine(16, 26, -26, 22, 40),
            ellipse(8, 8, "#ffffffb0", x=-14, y=34)]


def paw(x, y, rotation):
    return group([ellipse(20, 17, GREEN, INK, 4, y=-3), ellipse(8, 9, GREEN, INK, 3, x=-9, y=9),
                  ellipse(8, 9, GREEN, INK, 3, x=0, y=12), ellipse(8, 9, GREEN, INK, 3, x=9, y=9)],
                 x=x, y=y, rotation=rotation)


def child(x, y, wave=False):
    """A child standing, seen from the front."""
    arm_r = [(12, 12), (26, 30)] if wave else [(12, 12), (20, -8)]
    return group(edged_stroke([(-7, -18), (-8, -40)], BLUE, 9, INK, 3)
                 + edged_stroke([(7, -18), (8, -40)], BLUE, 9, INK, 3)
                 + edged_stroke([(-12, 12), (-20, -8)], SKIN, 8, INK, 3)
                 + edged_stroke(arm_r, SKIN, 8, INK, 3)
                 + [rectangle(30, 40, ORANGE, 10, INK, 4, y=0), ellipse(28, 28, SKIN, INK, 4, y=30),
                    polygon([(-14, 34), (-10, 46), (0, 48), (10, 46), (14, 34), (6, 40), (-6, 40)], "#8a5a2b"),
                    ellipse(4, 5, INK, x=-5, y=30), ellipse(4, 5, INK, x=5, y=30)],
                 x=x, y=y)


def follow():
    """Paw prints of the dragon walking behind a child."""
    return [paw(-46, -46, -40), paw(-34, -14, -30), paw(-12, -38, -50), child(30, 6, wave=True)]


def runner(x, y):
    limbs = [
        [(6, 22), (-12, 12), (-26, 22)],  # back arm
        [(-2, -6), (-16, -24), (-38, -28)],  # back leg
        [(-2, -6), (16, -22), (10, -46)],  # front leg
        [(10, 24), (26, 10), (38, 22)],  # front arm
    ]
    shapes = []
    for points in limbs[:2]:
        shapes += edged_stroke(points, ORANGE, 12, INK, 4)
    shapes += edged_stroke([(12, 26), (-2, -6)], ORANGE, 16, INK, 4)
    for points in limbs[2:]:
        shapes += edged_stroke(points, ORANGE, 12, INK, 4)
    shapes.append(ellipse(22, 22, ORANGE, INK, 4, x=18, y=42))
    return group(shapes, x=x, y=y)


def escape():
    """A runner with lines of speed behind."""
    lines = []
    for y, x0 in ((26, -60), (6, -56), (-14, -60)):
        lines += edged_stroke([(x0, y), (x0 + 18, y)], BLUE_LIGHT, 7, INK, 3)
    return lines + [runner(10, 2)]


def avoid():
    """An arrow that swerves round a rock."""
    rock = group([polygon([(-40, -22), (-34, 14), (-16, 26), (4, 18), (12, -2), (6, -24)], GREY, INK, LINE),
                  polygon([(-30, 8), (-18, 18), (-6, 12)], GREY_LIGHT)], x=-8, y=0)
    path = bezier((-2, -58), (56, -44), (60, 12), (14, 38), 20)
    (x1, y1), (x2, y2) = path[-2], path[-1]
    d = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    nx, ny = -uy, ux
    head = [(x2 + ux * 22, y2 + uy * 22), (x2 + nx * 20, y2 + ny * 20), (x2 - nx * 20, y2 - ny * 20)]
    return [rock] + edged_stroke(path, BLUE, 16, INK, 5) + [polygon(head, BLUE, INK, LINE - 1)]


def fun():
    """A laughing face among confetti."""
    face = [ellipse(96, 96, YELLOW, INK, LINE, y=-2),
            stroke(arc_points(-18, 10, 9, 20, 160, 8), INK, 6), stroke(arc_points(18, 10, 9, 20, 160, 8), INK, 6),
            polygon([(-30, -8)] + arc_points(0, -8, 30, 180, 360, 14)[1:-1] + [(30, -8)], RED_DARK, INK, 5),
            ellipse(24, 12, PINK, y=-30), ellipse(14, 9, "#ff8fa3", x=-32, y=-10),
            ellipse(14, 9, "#ff8fa3", x=32, y=-10)]
    confetti = [rectangle(12, 7, RED, 2, INK, 2, x=-52, y=46, rotation=30),
                rectangle(12, 7, BLUE, 2, INK, 2, x=50, y=50, rotation=-25),
                rectangle(12, 7, GREEN, 2, INK, 2, x=54, y=-46, rotation=60),
                rectangle(12, 7, ORANGE, 2, INK, 2, x=-54, y=-44, rotation=-50),
                ellipse(8, 8, PURPLE, INK, 2, x=0, y=58), ellipse(8, 8, PINK, INK, 2, x=-58, y=4)]
    return confetti + face


def scary():
    """A ghost with angry brows and zigzag teeth."""
    top = arc_points(0, 12, 42, 180, 0, 16)
    bottom = [(42, -40), (28, -52), (14, -40), (0, -52), (-14, -40), (-28, -52), (-42, -40)]
    body = polygon(top + bottom, PURPLE, INK, LINE)
    arms = [group([ellipse(22, 16, PURPLE, INK, LINE, x=-44, y=-4, ), ellipse(22, 16, PURPLE, INK, LINE, x=44, y=-4)])]
    teeth = []
    for i in range(5):
        x0 = -20 + i * 8
        teeth.append((x0 + 4, -18 if i % 2 == 0 else -16))
    mouth = [rectangle(46, 22, RED_DARK, 8, INK, 4, y=-20),
             polygon([(-21, -12), (-16, -20), (-11, -12), (-6, -20), (-1, -12), (4, -20), (9, -12), (14, -20),
                      (19, -12)], WHITE),
             polygon([(-19, -28), (-14, -21), (-9, -28), (-4, -21), (1, -28), (6, -21), (11, -28), (16, -21),
                      (20, -28)], WHITE)]
    eyes = [ellipse(16, 18, YELLOW, INK, 4, x=-15, y=16), ellipse(16, 18, YELLOW, INK, 4, x=15, y=16),
            ellipse(5, 12, INK, x=-14, y=15), ellipse(5, 12, INK, x=14, y=15),
            stroke([(-28, 32), (-6, 24)], INK, 7), stroke([(28, 32), (6, 24)], INK, 7)]
    return arms + [body] + eyes + mouth


def reject():
    """A raised open hand waving no, with shake marks on both sides."""
    fingers = [rectangle(14, h, SKIN, 7, INK, LINE - 1, x=x, y=-2 + h / 2) for x, h in
               ((-17, 40), (-3, 48), (11, 46), (24, 38))]
    thumb = rectangle(14, 34, SKIN, 7, INK, LINE - 1, x=-26, y=-20, rotation=42)
    palm = rectangle(54, 50, SKIN, 18, INK, LINE - 1, x=4, y=-20)
    hand = group(fingers + [thumb, palm], y=-4, rotation=-10, merge=True)
    lines = [stroke([(-4, -26), (10, -26)], "#e0a070", 3)]
    marks = []
    for side in (1, -1):
        for r in (52, 62):
            marks.append(stroke([(side * x, y) for x, y in arc_points(0, -8, r, 20, 50, 6)], BLUE, 6))
    return marks + [hand] + lines


PICTURES = {
    "forward": forward, "backward": backward, "turn-left": turn_left, "turn-right": turn_right, "wings": wings,
    "fly": fly, "fly-low": fly_low, "wag-tail": wag_tail, "tail-left": tail_left, "tail-right": tail_right,
    "led": led, "roar": roar, "spit-fire": spit_fire, "attack": attack, "cuddle": cuddle, "follow": follow,
    "escape": escape, "avoid": avoid, "fun": fun, "scary": scary, "reject": reject,
}
assert list(PICTURES) == NAMES


def picture(name):
    """The shapes of the picture of an action."""
    return PICTURES[name]()


def attachments(size, prefix="", lit=False):
    """Image attachments of the 21 pictures, `size` units across, named by the picture
    names (with `prefix` before them)."""
    folder = LIT_FOLDER if lit else SPRITE_FOLDER
    return {prefix + n: image(f"{folder}/{n}", size, size) for n in NAMES}


def write_sprites():
    for name in NAMES:
        shapes = picture(name)
        rasterize(svg(shapes, VIEW), ASSETS / SPRITE_FOLDER / f"{name}.png", PIXELS)
        rasterize(svg(shapes, LIT_VIEW, sticker=(WHITE, 7)), ASSETS / LIT_FOLDER / f"{name}.png", LIT_PIXELS)


if __name__ == "__main__":
    write_sprites()
