#!/usr/bin/env python3
"""Writes the figures of the Sequence Mode screen (assets/figures/sequence/*.json) and
the dashed rim of an empty socket (assets/sequence/socket-rim.png):

- action-block: the instruction block, a chunky toy brick with two studs on top whose
  face shows an action's picture in "azione"; it is drawn at the size it has in the
  program, where it sits in a socket of its own outline, and it turns grey while the
  toy runs a program;
- container: the program board, a long tray for the six sockets with a row of lamps
  and arrows under them and, at its right end, the round dock of the stop button;
- slots: the six sockets on the tray, sunken wells with dashed rims and a pale "+";
  "slot1_add" to "slot6_add" light the socket where a dragged block would land;
- stop-button: the program's round red stop button, pale until the program has a block;
- intro: the picture of the introduction, a hand dragging a block into the free socket
  of a little board.

Every figure is centred on its origin, in units of the 1920 x 1080 canvas. The
container, the slots and the stop button share one origin, the centre of the row of
sockets: socket n (1 to 6) is centred at x = SOCKET_X[n - 1], y 0, so the program's
first slot is at (SOCKET_X[0], 0) and its slots SOCKET_PITCH apart, and the stop button
is at (STOP_X, 0). Animations that follow each other on a track (an opening and the loop
queued behind it, a tap and its loop, the board's play intro, loop and outro) meet in
the same pose, and no figure sets a mix duration. Run it again after a change (after
tools/action_figures.py when the pictures change) and commit what it writes:

    python3 tools/sequence_figures.py
"""

import math
import pathlib
from typing import NamedTuple

import action_figures
from figure_shapes import ellipse, fade, image, key, polygon, pop_in, pulse, rectangle, scale_pulse, slot, write_figure
from palette import (CREAM, GREEN_BRIGHT, GREY_DARK, INK, ORANGE, ORANGE_DARK, RED, SKIN, SKY, SKY_DEEP, SKY_LIGHT,
                     WHITE, YELLOW)
from shape_art import group, rasterize, svg

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "figures" / "sequence"
SPRITES = "sequence"
HIDDEN = "#ffffff00"


def write(name, figure):
    write_figure(OUT, name, figure)


def with_alpha(colour, alpha):
    return colour + f"{round(alpha * 255):02x}"


def wave_keys(i, count, period, low, high, width=None, name="alpha"):
    """Keys of a light that passes along `count` lamps once a period, from the first to
    the last: lamp `i` is brightest at its share of the period and `low` elsewhere. The
    lamps that the light has not reached at the start begin and end at `low`, so the
    loop joins without a jump."""
    width = width or period / count
    peak = period * (i + 0.5) / count
    keys = [key(0, **{name: low})]
    if peak - width > 0:
        keys.append(key(peak - width, **{name: low}, curve="easeInOut"))
    else:
        keys[0]["curve"] = "easeInOut"
    keys.append(key(peak, **{name: high}, curve="easeInOut"))
    keys.append(key(min(peak + width, period), **{name: low}))
    if keys[-1]["time"] < period:
        keys.append(key(period, **{name: low}))
    return keys


def rounded_rect_path(w, h, r):
    """A function from length along a rounded rectangle (clockwise from the middle of its
    top edge) to the point there, and the rectangle's perimeter."""
    hx, hy = w / 2 - r, h / 2 - r
    corner = math.pi * r / 2
    pieces = [("line", (0, h / 2), (1, 0), hx), ("arc", (hx, hy), 90, corner),
              ("line", (w / 2, hy), (0, -1), 2 * hy), ("arc", (hx, -hy), 0, corner),
              ("line", (hx, -h / 2), (-1, 0), 2 * hx), ("arc", (-hx, -hy), -90, corner),
              ("line", (-w / 2, -hy), (0, 1), 2 * hy), ("arc", (-hx, hy), 180, corner),
              ("line", (-hx, h / 2), (1, 0), hx)]
    perimeter = sum(p[3] for p in pieces)

    def at(s):
        s %= perimeter
        for kind, start, direction, length in pieces:
            if s <= length:
                if kind == "line":
                    return start[0] + direction[0] * s, start[1] + direction[1] * s
                a = math.radians(direction - 90 * s / length)
                return start[0] + r * math.cos(a), start[1] + r * math.sin(a)
            s -= length
        return 0, h / 2

    return at, perimeter


def band(path, s0, s1, thickness, steps=8):
    """A piece of band `thickness` wide along the path from length s0 to s1."""
    eps = (s1 - s0) / steps / 4
    left, right = [], []
    for i in range(steps + 1):
        s = s0 + (s1 - s0) * i / steps
        x, y = path(s)
        (ax, ay), (bx, by) = path(s - eps), path(s + eps)
        d = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / d, (bx - ax) / d
        left.append((x + nx * thickness / 2, y + ny * thickness / 2))
        right.append((x - nx * thickness / 2, y - ny * thickness / 2))
    return left + right[::-1]


def plus(size, thickness, fill, outline=None, width=0):
    """A "+" of two rounded bars, drawn as one silhouette."""
    bars = [rectangle(size, thickness, fill, thickness / 2, outline, width),
            rectangle(thickness, size, fill, thickness / 2, outline, width)]
    return bars


# ---- Geometry shared by the block, the sockets and the board --------------------------------

SOCKETS = 6
SOCKET_PITCH = 200  # what the program's x offset between two slots must be
SOCKET_X = [SOCKET_PITCH * (i - (SOCKETS - 1) / 2) for i in range(SOCKETS)]  # -500 ... 500
STOP_X = 760  # the stop button's centre on the board's dock

# The block: a top face with a darker side below it (its thickness) and two studs.
BLOCK_W, BLOCK_H, BLOCK_R = 170, 150, 34
BLOCK_TOP_Y = 4
SIDE_DROP = 12
STUD_W, STUD_H, STUD_X = 44, 24, 42
STUD_Y = BLOCK_TOP_Y + BLOCK_H / 2 + 6
FACE_W, FACE_H = 142, 126
PICTURE_SIZE = action_figures.VIEW
BLOCK_LINE = 8
HIT_BOX = (170, 186, 6)  # width, height and centre y of what a finger can take hold of

# The well a block rests in: the block's outline with room around it.
WELL_W, WELL_H, WELL_R, WELL_Y = 194, 190, 42, -2
WELL = "#185a99"  # a shade deeper than the tray, as if sunk into it
GLOW = "#fff6c8"  # the light round the socket a dragged block would take
BUMP_W, BUMP_H, BUMP_Y = 58, 30, 96
RIM_VIEW = 224
RIM_PIXELS = 448
DASHES = 26

BOARD_LEFT, BOARD_RIGHT, BOARD_TOP, BOARD_BOTTOM = -655, 895, 145, -165
TRAY = (1250, 234, 5)  # width, height and centre y of the sunken tray the sockets sit in
LAMP_Y = -139


# ---- The dashed rim of an empty socket ----------------------------------------------------

def socket_rim():
    """Short white dashes round the well: "something goes here"."""
    path, perimeter = rounded_rect_path(WELL_W - 16, WELL_H - 16, WELL_R - 8)
    piece = perimeter / DASHES
    return [polygon(band(path, i * piece + piece * 0.2, (i + 1) * piece - piece * 0.2, 9), WHITE)
            for i in range(DASHES)]


def write_sprites():
    rasterize(svg(socket_rim(), RIM_VIEW), ASSETS / SPRITES / "socket-rim.png", RIM_PIXELS)


# ---- Action block -------------------------------------------------------------------------

OFF_TOP, OFF_SIDE = "#b8c4cf", "#8d9bab"  # the switched-off grey of the bottom bar's button


class Brick(NamedTuple):
    """The measurements of an instruction block: its top face (`w` x `h`, corner `r`,
    centred at `top_y`), the side below it (`side_drop` lower), its two studs (`stud_w`
    x `stud_h`, `stud_x` either side of the middle, centred at `stud_y`), the cream face
    for the picture, the shadow under it (width, height, centre y) and the shine."""
    w: float
    h: float
    r: float
    top_y: float
    side_drop: float
    stud_w: float
    stud_h: float
    stud_x: float
    stud_y: float
    face_w: float
    face_h: float
    shadow: tuple
    shine_w: float
    line: float


SEQUENCE_BRICK = Brick(BLOCK_W, BLOCK_H, BLOCK_R, BLOCK_TOP_Y, SIDE_DROP, STUD_W, STUD_H, STUD_X, STUD_Y, FACE_W,
                       FACE_H, (184, 34, -88), 96, BLOCK_LINE)


def action_block(b=SEQUENCE_BRICK, pictures=None):
    """The block's orange brick has a grey twin over it, shown only while the toy runs
    a program and the palette cannot be used. `pictures` are the attachments of
    "azione" (every action's picture unless given)."""
    parts = [{"name": "root"}, {"name": "block", "parent": "root"},
             {"name": "picture", "parent": "block", "y": b.top_y - 2}]
    slots = [slot("shadow", "root"), slot("side", "block"), slot("side-off", "block", color=HIDDEN),
             slot("stud-left", "block", "stud"), slot("stud-left-off", "block", "stud-off", color=HIDDEN),
             slot("stud-right", "block", "stud"), slot("stud-right-off", "block", "stud-off", color=HIDDEN),
             slot("top", "block"), slot("top-off", "block", color=HIDDEN), slot("face", "block"),
             slot("face-off", "block", color=HIDDEN), slot("shine", "block"), slot("azione", "picture", "forward")]

    def stud(fill, outline, x):
        return rectangle(b.stud_w, b.stud_h, fill, 10, outline, b.line - 2, x=x, y=b.stud_y)

    def side(fill, outline):
        return rectangle(b.w, b.h, fill, b.r, outline, b.line, y=b.top_y - b.side_drop)

    def top(fill, outline):
        return rectangle(b.w, b.h, fill, b.r, outline, b.line, y=b.top_y)

    shadow_w, shadow_h, shadow_y = b.shadow
    attachments = {
        "shadow": {"shadow": ellipse(shadow_w, shadow_h, "#0d3b6638", y=shadow_y)},
        "side": {"side": side(ORANGE_DARK, INK)},
        "side-off": {"side-off": side(OFF_SIDE, GREY_DARK)},
        "stud-left": {"stud": stud(ORANGE, INK, -b.stud_x)},
        "stud-left-off": {"stud-off": stud(OFF_TOP, GREY_DARK, -b.stud_x)},
        "stud-right": {"stud": stud(ORANGE, INK, b.stud_x)},
        "stud-right-off": {"stud-off": stud(OFF_TOP, GREY_DARK, b.stud_x)},
        "top": {"top": top(ORANGE, INK)},
        "top-off": {"top-off": top(OFF_TOP, GREY_DARK)},
        "face": {"face": rectangle(b.face_w, b.face_h, CREAM, 26, ORANGE_DARK, 4, y=b.top_y - 2)},
        "face-off": {"face-off": rectangle(b.face_w, b.face_h, "#e9eef3", 26, GREY_DARK, 4, y=b.top_y - 2)},
        "shine": {"shine": rectangle(b.shine_w, 8, "#ffffffa0", 4, y=b.top_y + b.h / 2 - 7)},
        "azione": pictures or action_figures.attachments(PICTURE_SIZE),
    }
    grey = {name: {"alpha": [key(0, alpha=1)]}
            for name in ("side-off", "stud-left-off", "stud-right-off", "top-off", "face-off")}
    animations = {
        "appear-sequence": {
            "duration": 0.45,
            "parts": {"root": {"scale": pop_in(0.45)}},
        },
        # At rest the picture sways a little, as the Free Mode buttons do.
        "loop-sequence": {
            "duration": 2.0,
            "parts": {"picture": {"translate": [key(0, x=0, y=0, curve="easeInOut"),
                                                key(1.0, x=0, y=3, curve="easeInOut"), key(2.0, x=0, y=0)],
                                  "rotate": [key(0, angle=0, curve="easeInOut"), key(0.5, angle=1.5, curve="easeInOut"),
                                             key(1.5, angle=-1.5, curve="easeInOut"), key(2.0, angle=0)]}},
            "slots": {"shine": {"alpha": pulse(2.0, 1.0, 0.6)}},
        },
        # Asleep: grey and still, the face and the picture faded.
        "off-sequence": {
            "duration": 2.0,
            "slots": {**grey, "shine": {"alpha": [key(0, alpha=0)]},
                      "shadow": {"alpha": [key(0, alpha=0.5)]}, "azione": {"color": [key(0, color="#c3ccd680")]}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Program board (container) -------------------------------------------------------------

LAMP_X = SOCKET_X
ARROW_X = [(a + b) / 2 for a, b in zip(SOCKET_X, SOCKET_X[1:])]
PLAY_PERIOD = 1.2
LAMP_REST = 0.7  # alpha of the calm lamps in the setup pose, where the loop starts and ends


def arrow_head(x, y, size, fill):
    """A small chevron pointing right: the program runs from left to right."""
    return polygon([(x - size * 0.45, y + size * 0.6), (x + size * 0.55, y), (x - size * 0.45, y - size * 0.6),
                    (x - size * 0.05, y)], fill)


def container():
    board_w, board_h = BOARD_RIGHT - BOARD_LEFT, BOARD_TOP - BOARD_BOTTOM
    board_x, board_y = (BOARD_LEFT + BOARD_RIGHT) / 2, (BOARD_TOP + BOARD_BOTTOM) / 2
    tray_w, tray_h, tray_y = TRAY
    parts = [{"name": "root"}, {"name": "board", "parent": "root"}, {"name": "lamps", "parent": "board"}]
    slots = [slot("shadow", "board"), slot("board", "board"), slot("shine", "board"), slot("tray", "board"),
             slot("tray-line", "board"), slot("dock", "board"), slot("dock-ring", "board")]
    attachments = {
        "shadow": {"shadow": rectangle(board_w, board_h, "#0d3b6640", 64, x=board_x, y=board_y - 12)},
        "board": {"board": rectangle(board_w, board_h, SKY, 64, INK, 10, x=board_x, y=board_y)},
        "shine": {"shine": rectangle(board_w - 140, 10, "#ffffff59", 5, x=board_x, y=BOARD_TOP - 12)},
        "tray": {"tray": rectangle(tray_w, tray_h, SKY_DEEP, 46, INK, 6, y=tray_y)},
        "tray-line": {"tray-line": rectangle(tray_w - 24, tray_h - 24, "#00000000", 36, "#ffffff1f", 4, y=tray_y)},
        "dock": {"dock": ellipse(206, 206, SKY_DEEP, INK, 6, x=STOP_X)},
        "dock-ring": {"dock-ring": ellipse(184, 184, "#00000000", "#ffffff33", 4, x=STOP_X)},
    }
    for i, x in enumerate(LAMP_X):
        slots.append(slot(f"lamp{i + 1}", "lamps", "lamp", color=with_alpha(WHITE, LAMP_REST)))
        attachments[f"lamp{i + 1}"] = {"lamp": ellipse(26, 26, SKY_LIGHT, INK, 4, x=x, y=LAMP_Y)}
        slots.append(slot(f"lamp-on{i + 1}", "lamps", "lamp-on", color=HIDDEN))
        attachments[f"lamp-on{i + 1}"] = {"lamp-on": ellipse(26, 26, GREEN_BRIGHT, INK, 4, x=x, y=LAMP_Y)}
    for i, x in enumerate(ARROW_X):
        slots.append(slot(f"arrow{i + 1}", "lamps", "arrow", color=with_alpha(WHITE, LAMP_REST)))
        attachments[f"arrow{i + 1}"] = {"arrow": arrow_head(x, LAMP_Y, 22, SKY_LIGHT)}
        slots.append(slot(f"arrow-on{i + 1}", "lamps", "arrow-on", color=HIDDEN))
        attachments[f"arrow-on{i + 1}"] = {"arrow-on": arrow_head(x, LAMP_Y, 22, YELLOW)}

    lamps, arrows = len(LAMP_X), len(ARROW_X)
    # Along the row lamp, arrow, lamp, ... : place k of 2 * lamps - 1.
    places = 2 * lamps - 1

    def run(k, low, high):
        return wave_keys(k, places, PLAY_PERIOD, low, high, width=PLAY_PERIOD / 4)

    play_slots = {}
    for i in range(lamps):
        play_slots[f"lamp-on{i + 1}"] = {"alpha": run(2 * i, 0.55, 1.0)}
    for i in range(arrows):
        play_slots[f"arrow-on{i + 1}"] = {"alpha": run(2 * i + 1, 0.35, 1.0)}
    play_start = {name: keys["alpha"][0]["alpha"] for name, keys in play_slots.items()}

    def switch(name, start, on):
        """One light switched on (or off) over 0.15 s from `start`: it ends on the value
        the play loop starts with, or on dark."""
        end = play_start[name] if on else 0.0
        begin = 0.0 if on else play_start[name]
        keys = [key(0, alpha=begin, curve="easeOut")]
        if start > 0:
            keys.append(key(start, alpha=begin, curve="easeOut"))
        return {"alpha": keys + [key(start + 0.15, alpha=end), key(0.5, alpha=end)]}

    intro_slots, outro_slots = {}, {}
    for k in range(places):
        name = f"lamp-on{k // 2 + 1}" if k % 2 == 0 else f"arrow-on{k // 2 + 1}"
        intro_slots[name] = switch(name, 0.03 * k, True)
        outro_slots[name] = switch(name, 0.03 * (places - 1 - k), False)
    calm = 4.0
    appear_slots = {}
    for k in range(places):
        name = f"lamp{k // 2 + 1}" if k % 2 == 0 else f"arrow{k // 2 + 1}"
        appear_slots[name] = {"alpha": fade(0.5 + 0.035 * k, 0.62 + 0.035 * k, 0, LAMP_REST)}
    animations = {
        # The board springs up from a flat line, then its lamps come on from left to right.
        "appear": {
            "duration": 1.0,
            "parts": {"board": {"scale": [key(0, x=0.6, y=0, curve="easeOut"),
                                          key(0.32, x=1.03, y=1.08, curve="easeInOut"),
                                          key(0.42, x=0.99, y=0.97, curve="easeInOut"), key(0.5, x=1, y=1)]}},
            "slots": appear_slots,
        },
        "loop": {
            "duration": calm,
            "slots": {**{f"lamp{i + 1}": {"alpha": wave_keys(2 * i, places, calm, LAMP_REST, 1.0, calm / 5)}
                         for i in range(lamps)},
                      **{f"arrow{i + 1}": {"alpha": wave_keys(2 * i + 1, places, calm, LAMP_REST, 1.0, calm / 5)}
                         for i in range(arrows)}},
        },
        # While the toy runs the program the lamps turn green and a light runs along them.
        "play-intro": {"duration": 0.5, "slots": intro_slots},
        "play": {"duration": PLAY_PERIOD, "slots": play_slots},
        "play-outro": {"duration": 0.5, "slots": outro_slots},
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Sockets (slot display) ----------------------------------------------------------------

RIM_REST = 0.75  # alpha of the rims in the setup pose, where the loop starts and ends
HINT_REST = 0.35
ADD_PERIOD = 0.9
SLOTS_PLAY_PERIOD = 2.4
WARM = "#ffe27a"


def slots():
    """Per socket n: a warm halo behind it for the playing look, the well, the dashed
    rim, a pale "+" and, for the add animation, a glow, a lit rim, a light in the well
    and a big "+" of its own, so that the add animations on their own track never touch
    what the looks below them move."""
    parts = [{"name": "root"}]
    for n in range(1, SOCKETS + 1):
        parts.append({"name": f"socket{n}", "parent": "root", "x": SOCKET_X[n - 1]})
        parts.append({"name": f"add{n}", "parent": f"socket{n}", "y": WELL_Y})
    slots_, attachments = [], {}

    def add(name, part, shape, color=None, attachment=None):
        slots_.append(slot(name, part, attachment or name, color=color))
        attachments[name] = {attachment or name: shape}

    for n in range(1, SOCKETS + 1):
        add(f"run{n}", f"socket{n}", rectangle(WELL_W + 30, WELL_H + 30, YELLOW, WELL_R + 12, y=WELL_Y), HIDDEN, "run")
    for n in range(1, SOCKETS + 1):
        add(f"glow{n}", f"socket{n}", rectangle(WELL_W + 44, WELL_H + 44, GLOW, WELL_R + 18, y=WELL_Y),
            HIDDEN, "glow")
    for n in range(1, SOCKETS + 1):
        s = f"socket{n}"
        # The well has the block's outline: the bumps for its studs first, the body over them.
        add(f"bump-left{n}", s, rectangle(BUMP_W, BUMP_H, WELL, 12, INK, 5, x=-STUD_X, y=BUMP_Y), None, "bump")
        add(f"bump-right{n}", s, rectangle(BUMP_W, BUMP_H, WELL, 12, INK, 5, x=STUD_X, y=BUMP_Y), None, "bump")
        add(f"well{n}", s, rectangle(WELL_W, WELL_H, WELL, WELL_R, INK, 5, y=WELL_Y), None, "well")
        add(f"well-lit{n}", s, rectangle(WELL_W - 10, WELL_H - 10, "#5fb0ee", WELL_R - 4, y=WELL_Y), HIDDEN,
            "well-lit")
        add(f"rim{n}", s, image(f"{SPRITES}/socket-rim", RIM_VIEW, RIM_VIEW, y=WELL_Y), with_alpha(WHITE, RIM_REST),
            "rim")
        add(f"rim-lit{n}", s, rectangle(WELL_W - 4, WELL_H - 4, "#00000000", WELL_R - 2, YELLOW, 10, y=WELL_Y), HIDDEN,
            "rim-lit")
        hint = plus(64, 16, WHITE)
        add(f"hint-a{n}", s, dict(hint[0], y=WELL_Y), with_alpha(WHITE, HINT_REST), "hint")
        add(f"hint-b{n}", s, dict(hint[1], y=WELL_Y), with_alpha(WHITE, HINT_REST), "hint")
    for n in range(1, SOCKETS + 1):
        big = plus(96, 28, WHITE, INK, 6)
        # Outlines of both bars first, then both fills: one "+" without a seam.
        add(f"plus-line-a{n}", f"add{n}", dict(big[0]), HIDDEN, "plus-line")
        add(f"plus-line-b{n}", f"add{n}", dict(big[1]), HIDDEN, "plus-line")
        add(f"plus-a{n}", f"add{n}", rectangle(96 - 6, 28 - 6, WHITE, 11), HIDDEN, "plus")
        add(f"plus-b{n}", f"add{n}", rectangle(28 - 6, 96 - 6, WHITE, 11), HIDDEN, "plus")

    def per_socket(fn):
        out = {}
        for n in range(1, SOCKETS + 1):
            out.update(fn(n))
        return out

    def socket_slots(n):
        return [f"bump-left{n}", f"bump-right{n}", f"well{n}", f"rim{n}", f"hint-a{n}", f"hint-b{n}"]

    # Opening: the sockets pop up one after another, left to right.
    appear_parts, appear_slots = {}, {}
    for n in range(1, SOCKETS + 1):
        start = 0.2 + 0.07 * (n - 1)
        appear_parts[f"socket{n}"] = {"scale": pop_in(start + 0.35, start=start, peak=1.1)}
        appear_slots[f"hint-a{n}"] = {"alpha": fade(start + 0.25, start + 0.45, 0, HINT_REST)}
        appear_slots[f"hint-b{n}"] = {"alpha": fade(start + 0.25, start + 0.45, 0, HINT_REST)}

    calm = 3.0
    loop_slots = per_socket(lambda n: {
        f"rim{n}": {"alpha": wave_keys(n - 1, SOCKETS, calm, RIM_REST, 1.0, calm / 4)},
        f"hint-a{n}": {"alpha": wave_keys(n - 1, SOCKETS, calm, HINT_REST, 0.6, calm / 4)},
        f"hint-b{n}": {"alpha": wave_keys(n - 1, SOCKETS, calm, HINT_REST, 0.6, calm / 4)},
    })
    play_slots = per_socket(lambda n: {
        f"rim{n}": {"color": [key(0, color=WARM)]},
        f"run{n}": {"alpha": wave_keys(n - 1, SOCKETS, SLOTS_PLAY_PERIOD, 0.0, 0.9, SLOTS_PLAY_PERIOD / 5)},
        f"hint-a{n}": {"alpha": [key(0, alpha=0)]},
        f"hint-b{n}": {"alpha": [key(0, alpha=0)]},
    })

    def add_animation(n):
        half = ADD_PERIOD / 2
        lit = {"alpha": [key(0, alpha=0.85, curve="easeInOut"), key(half, alpha=1, curve="easeInOut"),
                         key(ADD_PERIOD, alpha=0.85)]}
        return {
            "duration": ADD_PERIOD,
            "parts": {f"add{n}": {"scale": scale_pulse(ADD_PERIOD, 0.92, 1.12)}},
            "slots": {f"glow{n}": {"alpha": pulse(ADD_PERIOD, 0.75, 1.0)},
                      f"well-lit{n}": {"alpha": pulse(ADD_PERIOD, 0.6, 0.9)},
                      f"rim-lit{n}": lit,
                      **{f"{p}{n}": {"alpha": [key(0, alpha=1)]}
                         for p in ("plus-line-a", "plus-line-b", "plus-a", "plus-b")}},
        }

    animations = {
        "appear": {"duration": 1.0, "events": [{"name": "appear-categorie", "time": 0.6}], "parts": appear_parts,
                   "slots": appear_slots},
        # A soft light passes along the empty sockets from left to right: that is the way
        # the program fills and runs.
        "loop": {"duration": calm, "slots": loop_slots},
        "play": {"duration": SLOTS_PLAY_PERIOD, "slots": play_slots},
    }
    for n in range(1, SOCKETS + 1):
        animations[f"slot{n}_add"] = add_animation(n)
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Stop button -----------------------------------------------------------------------------

STOP_SIZE = 160


def press(duration, low=0.86, high=1.06):
    return [key(0, x=1, y=1, curve="easeOut"), key(duration * 0.33, x=low, y=low, curve="easeInOut"),
            key(duration * 0.72, x=high, y=high, curve="easeInOut"), key(duration, x=1, y=1)]


def stop_button():
    """The red stop button on the board's dock. Switched off it is a pale, greyed red;
    the red face and its glow lie over that and show once the program has a block."""
    parts = [{"name": "root"}, {"name": "button", "parent": "root"}]
    slots_ = [slot("glow", "root", color=HIDDEN), slot("shadow", "button"), slot("button-off", "button"),
              slot("button", "button", color=HIDDEN), slot("shine", "button"), slot("icon", "button")]
    attachments = {
        "glow": {"glow": ellipse(STOP_SIZE + 46, STOP_SIZE + 46, "#ffc4b8")},
        "shadow": {"shadow": ellipse(STOP_SIZE + 6, STOP_SIZE + 6, "#0d3b6640", y=-9)},
        "button-off": {"button-off": ellipse(STOP_SIZE, STOP_SIZE, "#d4a9ad", "#7a5b5f", 10)},
        "button": {"button": ellipse(STOP_SIZE, STOP_SIZE, RED, INK, 10)},
        "shine": {"shine": ellipse(96, 32, "#ffffff59", y=44)},
        "icon": {"icon": rectangle(60, 60, WHITE, 12, INK, 7)},
    }
    on = {"button": {"alpha": [key(0, alpha=1)]}, "icon": {"color": [key(0, color=WHITE)]}}
    loop_glow = pulse(1.6, 0.45, 0.9)
    animations = {
        "off": {"duration": 2.0, "slots": {"button": {"alpha": [key(0, alpha=0)]},
                                           "icon": {"color": [key(0, color="#e6dfe0")]}}},
        "loop": {
            "duration": 1.6,
            "parts": {"button": {"scale": scale_pulse(1.6, 1.0, 1.04)}},
            "slots": {**on, "glow": {"alpha": loop_glow}},
        },
        "tap": {
            "duration": 0.3,
            "parts": {"button": {"scale": press(0.3)}},
            "slots": {**on, "glow": {"alpha": [key(0, alpha=0.6, curve="easeOut"), key(0.1, alpha=1, curve="easeInOut"),
                                               key(0.3, alpha=loop_glow[0]["alpha"])]},
                      "shine": {"alpha": [key(0, alpha=1), key(0.1, alpha=0.4, curve="easeInOut"),
                                          key(0.3, alpha=1)]}},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Introduction picture --------------------------------------------------------------------

INTRO_SCALE = 0.56
INTRO_PITCH = 126
INTRO_BOARD_Y = 50
INTRO_LOOP = 3.6


def brick_pieces(b, picture):
    """The orange brick of a block as (name, shape) pairs, back to front: side, studs,
    top, face and the picture at `picture` (a sprite path)."""
    return [("side", rectangle(b.w, b.h, ORANGE_DARK, b.r, INK, b.line, y=b.top_y - b.side_drop)),
            ("stud-left", rectangle(b.stud_w, b.stud_h, ORANGE, 10, INK, b.line - 2, x=-b.stud_x, y=b.stud_y)),
            ("stud-right", rectangle(b.stud_w, b.stud_h, ORANGE, 10, INK, b.line - 2, x=b.stud_x, y=b.stud_y)),
            ("top", rectangle(b.w, b.h, ORANGE, b.r, INK, b.line, y=b.top_y)),
            ("face", rectangle(b.face_w, b.face_h, CREAM, 26, ORANGE_DARK, 4, y=b.top_y - 2)),
            ("picture", image(picture, PICTURE_SIZE, PICTURE_SIZE, y=b.top_y - 2))]


def pointing_hand():
    """A fist with the index finger up (its tip near (-8, 49)), seen from the front, as
    one silhouette."""
    return group([rectangle(24, 62, SKIN, 12, INK, 5, x=-8, y=18),
                  rectangle(62, 52, SKIN, 20, INK, 5, x=4, y=-14),
                  rectangle(22, 40, SKIN, 11, INK, 5, x=-30, y=-12, rotation=30),
                  rectangle(50, 30, "#4a90d9", 8, INK, 5, x=6, y=-50)], merge=True)


def intro():
    """A little board of two sockets, the first holding a block; a hand brings a second
    block from below, it grows while carried, snaps into the free socket with a sparkle,
    then fades and the hand fetches it again."""
    s = INTRO_SCALE
    left, right = -INTRO_PITCH / 2, INTRO_PITCH / 2
    start = (96, -70)
    parts = [{"name": "root"},
             {"name": "board", "parent": "root", "y": INTRO_BOARD_Y},
             {"name": "socket1", "parent": "board", "x": left, "scaleX": s, "scaleY": s},
             {"name": "socket2", "parent": "board", "x": right, "scaleX": s, "scaleY": s},
             {"name": "spark", "parent": "board", "x": right},
             {"name": "carried", "parent": "root", "x": start[0], "y": start[1]},
             {"name": "block2", "parent": "carried", "scaleX": s, "scaleY": s},
             {"name": "hand", "parent": "carried", "x": 16, "y": -84}]
    slots_, attachments = [], {}

    def add(name, part, shape, color=None):
        slots_.append(slot(name, part, color=color))
        attachments[name] = {name: shape}

    board_w = 2 * INTRO_PITCH + 60
    add("board-shadow", "board", rectangle(board_w, 150, "#0d3b6640", 36, y=-8))
    add("board", "board", rectangle(board_w, 150, SKY, 36, INK, 8))
    add("tray", "board", rectangle(board_w - 24, 126, SKY_DEEP, 28, INK, 5))
    add("glow", "socket2", rectangle(WELL_W + 40, WELL_H + 40, GLOW, WELL_R + 16, y=WELL_Y), HIDDEN)
    for n in (1, 2):
        add(f"well{n}", f"socket{n}", rectangle(WELL_W, WELL_H, WELL, WELL_R, INK, 8, y=WELL_Y))
    add("rim", "socket2", image(f"{SPRITES}/socket-rim", RIM_VIEW, RIM_VIEW, y=WELL_Y), with_alpha(WHITE, 0.8))
    add("plus-a", "socket2", rectangle(70, 20, WHITE, 10, y=WELL_Y), with_alpha(WHITE, 0.5))
    add("plus-b", "socket2", rectangle(20, 70, WHITE, 10, y=WELL_Y), with_alpha(WHITE, 0.5))

    def block_shapes(part, prefix, picture):
        pieces = brick_pieces(SEQUENCE_BRICK, f"{action_figures.SPRITE_FOLDER}/{picture}")
        for name, shape in pieces:
            add(f"{prefix}{name}", part, shape)
        return [f"{prefix}{name}" for name, _ in pieces]

    block_shapes("socket1", "first-", "forward")
    carried = block_shapes("block2", "second-", "roar")
    # The sparkle of the snap: a ring of short rays round the second socket.
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        x, y = 78 * math.cos(a), 78 * math.sin(a)
        add(f"ray{i + 1}", "spark", rectangle(22, 8, YELLOW, 4, INK, 3, x=round(x, 2), y=round(y, 2),
                                              rotation=round(math.degrees(a), 2)), HIDDEN)
    hand = pointing_hand()
    for i, shape in enumerate(hand["shapes"]):
        add(f"hand{i + 1}", "hand", shape)
    hand_slots = [f"hand{i + 1}" for i in range(len(hand["shapes"]))]

    t_move, t_drop, t_snap, t_gone, t_back = 0.35, 1.35, 1.6, 2.7, 3.05
    target = (right, INTRO_BOARD_Y)
    move = [key(0, x=0, y=0), key(t_move, x=0, y=0, curve="easeInOut"),
            key(t_drop, x=target[0] - start[0], y=target[1] - start[1]), key(INTRO_LOOP, x=target[0] - start[0],
                                                                              y=target[1] - start[1])]
    grow = [key(0, x=0.9, y=0.9, curve="easeOut"), key(t_move, x=1.1, y=1.1), key(t_drop, x=1.1, y=1.1,
                                                                                    curve="easeIn"),
            key(t_drop + 0.1, x=0.95, y=0.95, curve="easeOut"), key(t_snap, x=1, y=1)]
    block_alpha = [key(0, alpha=0, curve="easeOut"), key(0.25, alpha=1), key(t_gone, alpha=1, curve="easeIn"),
                   key(t_back, alpha=0)]
    hand_alpha = [key(0, alpha=0, curve="easeOut"), key(0.25, alpha=1), key(t_drop + 0.1, alpha=1, curve="easeIn"),
                  key(t_drop + 0.4, alpha=0)]
    hand_away = [key(0, x=0, y=0), key(t_drop + 0.05, x=0, y=0, curve="easeIn"), key(t_drop + 0.4, x=30, y=-50)]
    rays = {}
    for i in range(8):
        rays[f"ray{i + 1}"] = {"alpha": [key(0, alpha=0), key(t_drop, alpha=0, curve="easeOut"),
                                         key(t_drop + 0.12, alpha=1, curve="easeIn"), key(t_drop + 0.55, alpha=0)]}
    animations = {
        "loop": {
            "duration": INTRO_LOOP,
            "parts": {"carried": {"translate": move}, "block2": {"scale": grow},
                      "hand": {"translate": hand_away},
                      "spark": {"scale": [key(0, x=0.7, y=0.7), key(t_drop, x=0.7, y=0.7, curve="easeOut"),
                                          key(t_drop + 0.55, x=1.25, y=1.25)]}},
            "slots": {**{n: {"alpha": block_alpha} for n in carried},
                      **{n: {"alpha": hand_alpha} for n in hand_slots},
                      "glow": {"alpha": [key(0, alpha=0.6, curve="easeInOut"), key(0.5, alpha=1, curve="easeInOut"),
                                         key(0.95, alpha=0.7, curve="easeInOut"), key(t_drop, alpha=1, curve="easeIn"),
                                         key(t_drop + 0.3, alpha=0), key(t_back, alpha=0, curve="easeInOut"),
                                         key(INTRO_LOOP, alpha=0.6)]},
                      **rays},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


if __name__ == "__main__":
    write_sprites()
    write("action-block", action_block())
    write("container", container())
    write("slots", slots())
    write("stop-button", stop_button())
    write("intro", intro())
