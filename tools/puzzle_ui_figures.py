#!/usr/bin/env python3
"""Writes the figures of the Puzzle Mode screen around the ground (assets/figures/puzzle/)
and the pictures the puzzle scenes show (assets/puzzle/*.png):

- action-block: the program block, the orange brick of Sequence Mode sized for the 4 x 4
  program, whose face shows "forward", "backward", "turn-left", "turn-right" or
  "air-attack" in "azione"; grey and still in "off-sequence", lit in "loop-sequence";
- container: the program board with its sixteen wells and, below it, the shelf of the
  palette; "appear1" opens it, "loop" sends a soft light along the wells in the order
  the program runs, "play" rims it green and dims the shelf while a program runs;
- popup-star: one star of the end-of-level and tutorial popups, pale at the start of
  "appear" (where the stars that are not earned stay frozen), lit at "sfx-stella2";
- end-level-button: the round button of the end-of-level popups, dressed by the code
  with "successivo", "ripeti" or "conferma" in "tasto" and its glow in "bagliore";
- repeat-button: the round repeat button beside the ground;
- hint-button: the round light-bulb button under it, which pops in when it appears and
  whose bulb glows now and then;
- tutorial-guide: the hint of the first level, a hand that carries a forward block from
  the palette into the first well;
- tutorial-picture: the picture of the tutorial popups, a dragon on three tiles run by a
  small program: "loop" flies it to the goal star, "loop-fire" blows out a burning forest;
- end-level-won: rays and falling confetti behind the stars of a won level;
- end-level-lost: the dragon's calm face with a little puff of smoke, for a lost level.

Pictures: air-attack (the dragon blowing a gust of wind, on the air-attack block), gust
(that wind alone, blowing upwards, for the tutorial picture), star-active and
star-inactive (an earned and a missing star of the level's record), button-next,
button-repeat and button-confirm (the faces of the round buttons), goal-box (the panel
behind the goal lines), hud-plate (the plate behind the fire counter and the stars),
button-hint (the face of the hint button: a lit bulb on a yellow disc), hint-glow (the
halo around the palette block the hint points at) and hint-mark (the red cross on the
program block the hint says must go).

Every figure is centred on its origin, in units of the 1920 x 1080 canvas. The container
shares its origin with the program area: well n (1 to 16) is centred on the program's
cell n - 1, at (CELL_X[(n - 1) % 4], CELL_Y[(n - 1) // 4]), and the palette's blocks rest
on the shelf centred at (0, SHELF_Y). The tutorial guide is placed on the palette's
forward block and travels GUIDE_TRAVEL to the first well. Animations that follow each
other on a track meet in the same pose, and no figure sets a mix duration. Run it after
tools/action_figures.py, tools/puzzle_figures.py and tools/popup_figures.py when their
pictures change, and commit what it writes:

    python3 tools/puzzle_ui_figures.py
"""

import math
import pathlib

import action_figures
import popup_figures
import puzzle_figures
import sequence_figures
from figure_shapes import (arc_band, ellipse, fade, image, key, polygon, pop_in, pulse, rectangle, scale_pulse, slot,
                           write_figure)
from palette import (BLUE, BLUE_LIGHT, CREAM, GREEN, GREEN_BRIGHT, GREEN_DARK, INK, ORANGE, ORANGE_LIGHT, PAPER,
                     PINK, PURPLE, RED, GREY_LIGHT, SKY, SKY_DEEP, SKY_LIGHT, SKY_MID, WHITE, YELLOW, YELLOW_LIGHT)
from sequence_figures import Brick, brick_pieces, pointing_hand, press, wave_keys, with_alpha
from shape_art import edged_stroke, group, rasterize, svg

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "figures" / "puzzle"
SPRITES = "puzzle"
HIDDEN = "#ffffff00"
PALE_STAR, PALE_STAR_EDGE = "#dce8f3", "#8fb0cc"  # a star not earned: pale on any plate


def write(name, figure):
    write_figure(OUT, name, figure)


def sprite(name):
    return f"{SPRITES}/{name}"


def embed(figure, prefix, parent, parts_at=None):
    """The parts, slots and attachments of another figure, renamed with `prefix` and hung
    under `parent`, so that a picture can show a small copy of it. `parts_at` gives the
    embedded root's setup (x, y, scale)."""
    x, y, s = parts_at or (0, 0, 1)
    parts, slots_, attachments = [], [], {}
    for p in figure["parts"]:
        q = dict(p, name=prefix + p["name"], parent=prefix + p["parent"] if "parent" in p else parent)
        if "parent" not in p:
            q.update({"x": x, "y": y, "scaleX": s, "scaleY": s})
        parts.append(q)
    for s_ in figure["slots"]:
        q = dict(s_, name=prefix + s_["name"], part=prefix + s_["part"])
        slots_.append(q)
        attachments[prefix + s_["name"]] = figure["attachments"][s_["name"]]
    return parts, slots_, attachments


# ---- Pictures ------------------------------------------------------------------------------

PICTURE_VIEW = action_figures.VIEW
LINE = action_figures.LINE
PICTURE_PIXELS = action_figures.PIXELS


def swoosh(x0, y0, x1, y1, bend, curl, turn):
    """A stream of wind from (x0, y0) to (x1, y1), bowed by `bend`, that ends in a curl of
    radius `curl` rolling up (`turn` 1) or down (-1)."""
    points = []
    for i in range(11):
        t = i / 10
        points.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + bend * math.sin(math.pi * t)))
    cy = y1 + turn * curl
    for i in range(1, 13):
        a = math.radians(-90 * turn + turn * 22 * i)
        r = curl * (1 - 0.45 * i / 12)
        points.append((x1 + r * math.cos(a), cy + r * math.sin(a)))
    return points


def wind():
    """A pale cloud of air widening to the right from the origin, with swirls in it and
    two more rolling away."""
    cloud = group([polygon([(-4, 4), (34, 30), (40, -30), (-4, -10)], BLUE_LIGHT, INK, LINE),
                   ellipse(34, 34, BLUE_LIGHT, INK, LINE, x=36, y=26),
                   ellipse(38, 38, BLUE_LIGHT, INK, LINE, x=48, y=0),
                   ellipse(32, 32, BLUE_LIGHT, INK, LINE, x=38, y=-26)], merge=True)
    swirls = (edged_stroke(swoosh(2, 4, 30, 10, 3, 10, 1), WHITE, 6, BLUE, 2)
              + edged_stroke(swoosh(8, -10, 34, -16, -2, 7, -1), WHITE, 6, BLUE, 2))
    away = (edged_stroke(swoosh(26, 46, 44, 50, 2, 6, 1), BLUE_LIGHT, 6, INK, 3)
            + edged_stroke(swoosh(28, -46, 46, -50, -2, 6, -1), BLUE_LIGHT, 6, INK, 3))
    return [cloud] + swirls + away


def air_attack():
    """The dragon's head from the side, as in the fire picture, blowing a gust of wind
    where the fire picture has its flame."""
    head = action_figures.spit_fire()[2:]  # the head without its flame
    return [group(wind() + head, x=-2)]


def gust():
    """The wind alone, blowing upwards, for the tutorial picture."""
    return [group([group(wind(), x=-28)], rotation=90)]


def hud_star(active):
    if active:
        return [polygon(puzzle_figures.star(5, 44, 21), YELLOW, INK, 6), ellipse(14, 20, "#ffffffb0", x=-10, y=10)]
    return [polygon(puzzle_figures.star(5, 42, 20), PALE_STAR, PALE_STAR_EDGE, 5)]


BUTTON_DISC = 170
BUTTON_VIEW = 184
BUTTON_PIXELS = 368


def right_arrow():
    body = [(-46, 16), (6, 16), (6, 40), (50, 0), (6, -40), (6, -16), (-46, -16)]
    return [polygon(body, WHITE, INK, 6)]


def circle_arrow():
    """A thick arrow going anticlockwise round most of a circle, its head at the top
    pointing back to where it began: "again"."""
    radius, thickness, first, last = 36, 22, 125, 415
    band = arc_band(0, -4, radius, thickness, first, last, 24)
    end = math.radians(last)
    tip = (radius * math.cos(end), -4 + radius * math.sin(end))
    tangent = (-math.sin(end), math.cos(end))
    normal = (math.cos(end), math.sin(end))
    head = [(tip[0] + normal[0] * 26, tip[1] + normal[1] * 26),
            (tip[0] + tangent[0] * 30, tip[1] + tangent[1] * 30),
            (tip[0] - normal[0] * 26, tip[1] - normal[1] * 26)]
    return [group([polygon(band, WHITE, INK, 6), polygon(head, WHITE, INK, 6)], merge=True)]


def check_mark():
    return [polygon([(-46, 4), (-14, -30), (48, 36), (34, 50), (-14, 0), (-32, 18)], WHITE, INK, 6)]


def light_bulb():
    """A round bulb with a screw base and a few short rays: "an idea"."""
    glass = ellipse(66, 70, YELLOW_LIGHT, INK, 6, y=10)
    base = [rectangle(34, 12, GREY_LIGHT, 4, INK, 5, y=-34), rectangle(28, 10, GREY_LIGHT, 4, INK, 5, y=-45)]
    shine = ellipse(16, 22, "#ffffffc0", x=-13, y=20)
    rays = []
    for angle in (90, 30, 150):
        a = math.radians(angle)
        rays.append(rectangle(8, 18, WHITE, 4, INK, 3, x=56 * math.cos(a), y=10 + 56 * math.sin(a),
                              rotation=90 - angle))
    return rays + [glass, shine] + base


def hint_glow():
    """A soft yellow halo a little larger than a block on the palette."""
    w, h = HINT_GLOW
    return [rectangle(w - 4, h - 4, "#fff1a8a0", 54), rectangle(w - 26, h - 26, HIDDEN, 44, YELLOW, 16),
            rectangle(w - 8, h - 8, HIDDEN, 52, ORANGE, 4)]


def hint_mark():
    """A red badge with a white cross: "take this one out"."""
    arm = [(-9, -30), (9, -30), (9, -9), (30, -9), (30, 9), (9, 9), (9, 30), (-9, 30), (-9, 9), (-30, 9), (-30, -9),
           (-9, -9)]
    c, s_ = math.cos(math.radians(45)), math.sin(math.radians(45))
    cross = [(x * c - y * s_, x * s_ + y * c) for x, y in arm]
    return [ellipse(88, 88, RED, WHITE, 6), polygon(cross, WHITE, INK, 4)]


def button_face(fill, icon):
    return ([ellipse(BUTTON_DISC, BUTTON_DISC, fill, INK, 10), ellipse(104, 36, "#ffffff59", y=48)] + icon)


GOAL_BOX = (880, 240)
HUD_PLATE = (210, 104)
HINT_GLOW = (190, 190)
HINT_MARK = 96


def goal_box():
    w, h = GOAL_BOX
    return [rectangle(w - 8, h - 8, CREAM, 44, ORANGE_LIGHT, 8),
            rectangle(w - 80, 50, "#ffe3a8", 25, y=h / 2 - 46)]


def hud_plate():
    """Deep enough for the white number of the fire counter and for a pale star to read
    as a missing one."""
    w, h = HUD_PLATE
    return [rectangle(w - 10, h - 10, SKY_DEEP, 40, INK, 8), rectangle(w - 70, 8, "#ffffff40", 4, y=h / 2 - 17)]


def write_sprites():
    air = air_attack()
    rasterize(svg(air, PICTURE_VIEW), ASSETS / SPRITES / "air-attack.png", PICTURE_PIXELS)
    rasterize(svg(gust(), PICTURE_VIEW), ASSETS / SPRITES / "gust.png", PICTURE_PIXELS)
    for name, active in (("star-active", True), ("star-inactive", False)):
        rasterize(svg(hud_star(active), 96), ASSETS / SPRITES / f"{name}.png", 192)
    faces = {"button-next": button_face(GREEN, right_arrow()), "button-repeat": button_face(ORANGE, circle_arrow()),
             "button-confirm": button_face(ORANGE, check_mark()), "button-hint": button_face(YELLOW, light_bulb())}
    for name, shapes in faces.items():
        rasterize(svg(shapes, BUTTON_VIEW), ASSETS / SPRITES / f"{name}.png", BUTTON_PIXELS)
    for name, shapes, (w, h) in (("goal-box", goal_box(), GOAL_BOX), ("hud-plate", hud_plate(), HUD_PLATE)):
        rasterize(svg(shapes, w, height=h), ASSETS / SPRITES / f"{name}.png", 2 * w, 2 * h)
    rasterize(svg(hint_glow(), HINT_GLOW[0], height=HINT_GLOW[1]), ASSETS / SPRITES / "hint-glow.png", 2 * HINT_GLOW[0],
              2 * HINT_GLOW[1])
    rasterize(svg(hint_mark(), HINT_MARK), ASSETS / SPRITES / "hint-mark.png", 2 * HINT_MARK)


# ---- Program block ---------------------------------------------------------------------------

# At the 0.7 it has in the program the brick stays inside one cell of the grid (135 x 131),
# and at the palette's 0.9 it is well over the 120 units of a target.
PUZZLE_BRICK = Brick(w=172, h=154, r=34, top_y=0, side_drop=10, stud_w=40, stud_h=18, stud_x=40, stud_y=80,
                     face_w=146, face_h=128, shadow=(168, 18, -82), shine_w=100, line=8)
PICTURES = {"forward": "actions/forward", "backward": "actions/backward", "turn-left": "actions/turn-left",
            "turn-right": "actions/turn-right", "air-attack": sprite("air-attack")}


def action_block():
    size = sequence_figures.PICTURE_SIZE
    return sequence_figures.action_block(PUZZLE_BRICK, {n: image(p, size, size) for n, p in PICTURES.items()})


# ---- Program board and palette shelf (container) ----------------------------------------------

COLUMNS, ROWS = 4, 4
CELL_X = [-202 + 135 * i for i in range(COLUMNS)]  # the program's cells, as its grid fields place them
CELL_Y = [197.5 - 131 * j for j in range(ROWS)]
WELL = (126, 122, 24)  # width, height, corner of a well
BOARD_MARGIN = 20
SHELF = (930, 176, 48)  # width, height, corner of the palette's shelf
SHELF_GAP = 12
SHELF_Y = CELL_Y[-1] - WELL[1] / 2 - BOARD_MARGIN - SHELF_GAP - SHELF[1] / 2  # the palette's centre, under the board
PALETTE_X = [-378, -189, 0, 189, 378]  # five blocks; the four of the levels without air attack at -378, -126, 126, 378
WELL_COLOUR = "#185a99"
LIT_WELL = "#5fb0ee"
APPEAR = 1.1  # the blocks appear on the shelf as the opening ends
LOOP = 4.0


def board_box():
    left = CELL_X[0] - WELL[0] / 2 - BOARD_MARGIN
    right = CELL_X[-1] + WELL[0] / 2 + BOARD_MARGIN
    top = CELL_Y[0] + WELL[1] / 2 + BOARD_MARGIN
    bottom = CELL_Y[-1] - WELL[1] / 2 - BOARD_MARGIN
    return (left + right) / 2, (top + bottom) / 2, right - left, top - bottom


def spring_up(start, end):
    """Scale keys of a board that springs up from a flat line between `start` and `end`."""
    span = end - start
    keys = [key(0, x=0.6, y=0)]
    if start > 0:
        keys.append(key(start, x=0.6, y=0, curve="easeOut"))
    else:
        keys[0]["curve"] = "easeOut"
    return keys + [key(start + span * 0.64, x=1.03, y=1.08, curve="easeInOut"),
                   key(start + span * 0.84, x=0.99, y=0.97, curve="easeInOut"), key(end, x=1, y=1)]


def container():
    bx, by, bw, bh = board_box()
    sw, sh, sr = SHELF
    parts = [{"name": "root"}, {"name": "board", "parent": "root", "x": bx, "y": by},
             {"name": "shelf", "parent": "root", "y": SHELF_Y}]
    for n in range(1, COLUMNS * ROWS + 1):
        parts.append({"name": f"well{n}", "parent": "board", "x": CELL_X[(n - 1) % COLUMNS] - bx,
                      "y": CELL_Y[(n - 1) // COLUMNS] - by})
    slots_ = [slot("frame-glow", "board", color=HIDDEN), slot("shelf-shadow", "shelf"), slot("shelf", "shelf"),
              slot("shelf-groove", "shelf"), slot("shelf-dim", "shelf", color=HIDDEN), slot("board-shadow", "board"),
              slot("board", "board"), slot("board-shine", "board")]
    attachments = {
        "frame-glow": {"frame-glow": rectangle(bw + 36, bh + 36, "#00000000", 62, GREEN_BRIGHT, 14)},
        "shelf-shadow": {"shelf-shadow": rectangle(sw, sh, "#0d3b6640", sr, y=-12)},
        "shelf": {"shelf": rectangle(sw, sh, SKY, sr, INK, 10)},
        "shelf-groove": {"shelf-groove": rectangle(sw - 40, sh - 40, "#00000000", sr - 16, "#ffffff2e", 4)},
        "shelf-dim": {"shelf-dim": rectangle(sw - 10, sh - 10, "#0d3b6659", sr - 4)},
        "board-shadow": {"board-shadow": rectangle(bw, bh, "#0d3b6640", 48, y=-12)},
        "board": {"board": rectangle(bw, bh, SKY, 48, INK, 10)},
        "board-shine": {"board-shine": rectangle(bw - 120, 10, "#ffffff59", 5, y=bh / 2 - 12)},
    }
    ww, wh, wr = WELL
    for n in range(1, COLUMNS * ROWS + 1):
        slots_ += [slot(f"well{n}", f"well{n}", "well"), slot(f"well-lit{n}", f"well{n}", "well-lit", color=HIDDEN)]
        attachments[f"well{n}"] = {"well": rectangle(ww, wh, WELL_COLOUR, wr, INK, 5)}
        attachments[f"well-lit{n}"] = {"well-lit": rectangle(ww - 12, wh - 12, LIT_WELL, wr - 4)}
    # A faint "play" sign in the first well: the program starts there.
    slots_.append(slot("start-mark", "well1", color=with_alpha(WHITE, 0.35)))
    attachments["start-mark"] = {"start-mark": polygon([(-16, -22), (-16, 22), (22, 0)], WHITE)}

    wells = COLUMNS * ROWS
    appear_parts = {"board": {"scale": spring_up(0, 0.5)}, "shelf": {"scale": spring_up(0.4, 0.95)}}
    for n in range(1, wells + 1):
        start = 0.3 + 0.03 * (n - 1)
        appear_parts[f"well{n}"] = {"scale": pop_in(start + 0.3, start=start, peak=1.12)}
    loop_slots = {f"well-lit{n}": {"alpha": wave_keys(n - 1, wells, LOOP, 0.0, 0.45, LOOP / wells * 1.5)}
                  for n in range(1, wells + 1)}
    animations = {
        "appear1": {
            "duration": APPEAR,
            "parts": appear_parts,
            "slots": {"start-mark": {"alpha": fade(0.85, 1.05, 0, 0.35)}},
        },
        # A light passes through the wells one by one, row after row: the order the
        # program runs in.
        "loop": {"duration": LOOP, "slots": loop_slots},
        # While the dragon runs the program the board is rimmed green and the shelf,
        # whose blocks cannot be taken, darkens.
        "play": {
            "duration": 1.6,
            "slots": {"frame-glow": {"alpha": pulse(1.6, 0.3, 0.85)}, "shelf-dim": {"alpha": [key(0, alpha=1)]},
                      "start-mark": {"alpha": [key(0, alpha=0)]}},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Popup star ------------------------------------------------------------------------------

STAR_OUTER, STAR_INNER = 62, 29
STAR_APPEAR = 0.8
STAR_SOUND = 0.05  # "sfx-stella1": the star starts to light
STAR_LIT = 0.45  # "sfx-stella2": it is lit, and the next star starts
STAR_TURN = 72  # a fifth of a turn: the lit star ends where a pale one stands


def popup_star():
    parts = [{"name": "root"}, {"name": "star", "parent": "root"}, {"name": "rays", "parent": "root"}]
    slots_ = [slot("glow", "root", color=HIDDEN)]
    attachments = {"glow": {"glow": ellipse(168, 168, YELLOW_LIGHT)}}
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        slots_.append(slot(f"ray{i + 1}", "rays", "ray", color=HIDDEN))
        attachments[f"ray{i + 1}"] = {"ray": rectangle(30, 10, YELLOW, 5, INK, 3, x=round(92 * math.cos(a), 2),
                                                       y=round(92 * math.sin(a), 2),
                                                       rotation=round(math.degrees(a), 2))}
    slots_ += [slot("star-pale", "star"), slot("star-lit", "star", color=HIDDEN),
               slot("shine", "star", color=HIDDEN)]
    attachments.update({
        "star-pale": {"star-pale": polygon(puzzle_figures.star(5, STAR_OUTER, STAR_INNER), PALE_STAR, PALE_STAR_EDGE,
                                           7)},
        "star-lit": {"star-lit": polygon(puzzle_figures.star(5, STAR_OUTER, STAR_INNER), YELLOW, INK, 8)},
        "shine": {"shine": ellipse(18, 28, "#ffffffb8", x=-14, y=14)},
    })
    lit_glow = 0.45
    animations = {
        # A little crouch, then the star turns and grows past its size as it lights, and
        # settles; the rays burst out as it lights.
        "appear": {
            "duration": STAR_APPEAR,
            "events": [{"name": "sfx-stella1", "time": STAR_SOUND}, {"name": "sfx-stella2", "time": STAR_LIT}],
            "parts": {
                "star": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(0.15, x=0.86, y=0.86, curve="easeOut"),
                                   key(STAR_LIT, x=1.25, y=1.25, curve="easeInOut"),
                                   key(0.64, x=0.95, y=0.95, curve="easeInOut"), key(STAR_APPEAR, x=1, y=1)],
                         "rotate": [key(0, angle=0), key(0.15, angle=0, curve="easeInOut"),
                                    key(0.6, angle=STAR_TURN)]},
                "rays": {"scale": [key(0, x=0.6, y=0.6), key(STAR_LIT - 0.03, x=0.6, y=0.6, curve="easeOut"),
                                   key(STAR_APPEAR, x=1.3, y=1.3)]},
            },
            "slots": {
                "star-lit": {"alpha": [key(0, alpha=0), key(0.3, alpha=0, curve="easeIn"), key(STAR_LIT, alpha=1)]},
                "shine": {"alpha": [key(0, alpha=0), key(STAR_LIT, alpha=0, curve="easeOut"), key(0.6, alpha=1)]},
                "glow": {"alpha": [key(0, alpha=0), key(0.3, alpha=0, curve="easeOut"), key(0.5, alpha=0.8,
                                                                                           curve="easeInOut"),
                                   key(STAR_APPEAR, alpha=lit_glow)]},
                **{f"ray{i + 1}": {"alpha": [key(0, alpha=0), key(STAR_LIT - 0.03, alpha=0, curve="easeOut"),
                                             key(0.52, alpha=1, curve="easeIn"), key(STAR_APPEAR, alpha=0)]}
                   for i in range(8)},
            },
        },
        "loop": {
            "duration": 2.4,
            "parts": {"star": {"scale": scale_pulse(2.4, 1.0, 1.05),
                               "rotate": [key(0, angle=STAR_TURN, curve="easeInOut"),
                                          key(0.6, angle=STAR_TURN + 4, curve="easeInOut"),
                                          key(1.8, angle=STAR_TURN - 4, curve="easeInOut"),
                                          key(2.4, angle=STAR_TURN)]},
                      "rays": {"scale": [key(0, x=1.3, y=1.3)]}},
            "slots": {"star-lit": {"alpha": [key(0, alpha=1)]}, "shine": {"alpha": pulse(2.4, 1.0, 0.55)},
                      "glow": {"alpha": pulse(2.4, lit_glow, 0.7)}},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Round buttons ----------------------------------------------------------------------------

BUTTON_TYPES = {"successivo": ("button-next", "#c7f5a8"), "ripeti": ("button-repeat", "#ffd166"),
                "conferma": ("button-confirm", "#ffd166")}


def end_level_button():
    """The popup button whose face and glow the code chooses by the button's type."""
    parts = [{"name": "root"}, {"name": "button", "parent": "root"}]
    slots_ = [slot("bagliore", "root", "successivo-bagliore", color="#ffffff80"), slot("shadow", "button"),
              slot("tasto", "button", "successivo")]
    attachments = {
        "bagliore": {f"{name}-bagliore": ellipse(220, 220, colour) for name, (_, colour) in BUTTON_TYPES.items()},
        "shadow": {"shadow": ellipse(BUTTON_DISC + 6, BUTTON_DISC + 6, "#0d3b6640", y=-9)},
        "tasto": {name: image(sprite(face), BUTTON_VIEW, BUTTON_VIEW) for name, (face, _) in BUTTON_TYPES.items()},
    }
    glow = pulse(1.6, 0.5, 0.9)
    animations = {
        "loop": {"duration": 1.6, "parts": {"button": {"scale": scale_pulse(1.6, 1.0, 1.04)}},
                 "slots": {"bagliore": {"alpha": glow}}},
        "tap": {"duration": 0.25, "parts": {"button": {"scale": press(0.25, 0.88, 1.04)}},
                "slots": {"bagliore": {"alpha": [key(0, alpha=0.8, curve="easeOut"), key(0.1, alpha=1,
                                                                                          curve="easeInOut"),
                                                 key(0.25, alpha=glow[0]["alpha"])]}}},
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


REPEAT_DISC = 130


def repeat_button():
    """The repeat button beside the ground: the arrow rocks back now and then, as if to
    say "once more"."""
    size = BUTTON_VIEW * REPEAT_DISC / BUTTON_DISC
    parts = [{"name": "root"}, {"name": "button", "parent": "root"}]
    slots_ = [slot("glow", "root", color="#ffffff66"), slot("shadow", "button"), slot("button", "button")]
    attachments = {
        "glow": {"glow": ellipse(REPEAT_DISC + 34, REPEAT_DISC + 34, YELLOW_LIGHT)},
        "shadow": {"shadow": ellipse(REPEAT_DISC + 6, REPEAT_DISC + 6, "#0d3b6640", y=-8)},
        "button": {"button": image(sprite("button-repeat"), round(size, 2), round(size, 2))},
    }
    animations = {
        "loop": {
            "duration": 3.0,
            "parts": {"button": {"rotate": [key(0, angle=0), key(2.2, angle=0, curve="easeInOut"),
                                            key(2.5, angle=14, curve="easeInOut"), key(3.0, angle=0)]}},
            "slots": {"glow": {"alpha": pulse(3.0, 0.4, 0.8)}},
        },
        "tap": {"duration": 0.3, "parts": {"button": {"scale": press(0.3, 0.86, 1.08),
                                                      "rotate": [key(0, angle=0, curve="easeOut"),
                                                                 key(0.15, angle=28, curve="easeInOut"),
                                                                 key(0.3, angle=0)]}},
                "slots": {"glow": {"alpha": [key(0, alpha=0.7), key(0.1, alpha=1), key(0.3, alpha=0.4)]}}},
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


def hint_button():
    """The hint button: it pops in when it appears ("appear"), then its bulb glows now
    and then ("loop"); a press squeezes it ("tap")."""
    size = BUTTON_VIEW * REPEAT_DISC / BUTTON_DISC
    parts = [{"name": "root"}, {"name": "button", "parent": "root"}]
    slots_ = [slot("glow", "root", color="#ffffff66"), slot("shadow", "button"), slot("button", "button")]
    attachments = {
        "glow": {"glow": ellipse(REPEAT_DISC + 34, REPEAT_DISC + 34, YELLOW_LIGHT)},
        "shadow": {"shadow": ellipse(REPEAT_DISC + 6, REPEAT_DISC + 6, "#0d3b6640", y=-8)},
        "button": {"button": image(sprite("button-hint"), round(size, 2), round(size, 2))},
    }
    animations = {
        "appear": {"duration": 0.4, "parts": {"button": {"scale": pop_in(0.4)}},
                   "slots": {"glow": {"alpha": [key(0, alpha=0), key(0.4, alpha=0.4)]}}},
        "loop": {"duration": 2.0, "slots": {"glow": {"alpha": pulse(2.0, 0.4, 1.0)}}},
        "tap": {"duration": 0.3, "parts": {"button": {"scale": press(0.3, 0.86, 1.08)}},
                "slots": {"glow": {"alpha": [key(0, alpha=0.7), key(0.1, alpha=1), key(0.3, alpha=0.4)]}}},
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Tutorial guide ------------------------------------------------------------------------

# From the palette's forward block (x -378 on the shelf) to the first well, in the layout
# of the puzzle screen: the shelf SHELF_Y under the program's origin.
GUIDE_TRAVEL = (CELL_X[0] - PALETTE_X[0], CELL_Y[0] - SHELF_Y)
GUIDE_LOOP = 3.2
ON_SHELF, IN_PROGRAM = 0.9, 0.7  # the block's scales on the palette and in the program


def tutorial_guide():
    """A hand presses the forward block on the palette, carries a pale copy of it up into
    the first well, which lights to take it, and lets go with a sparkle."""
    tx, ty = GUIDE_TRAVEL
    parts = [{"name": "root"}, {"name": "target", "parent": "root", "x": tx, "y": ty},
             {"name": "carried", "parent": "root"},
             {"name": "ghost", "parent": "carried", "scaleX": ON_SHELF, "scaleY": ON_SHELF},
             {"name": "hand", "parent": "carried", "x": 22, "y": -78}]
    slots_, attachments = [], {}

    def add(name, part, shape, color=None):
        slots_.append(slot(name, part, color=color))
        attachments[name] = {name: shape}

    add("target-glow", "target", rectangle(WELL[0] + 34, WELL[1] + 34, YELLOW_LIGHT, WELL[2] + 14), HIDDEN)
    add("target-rim", "target", rectangle(WELL[0] + 4, WELL[1] + 4, "#00000000", WELL[2] + 2, YELLOW, 10), HIDDEN)
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        add(f"ray{i + 1}", "target", rectangle(24, 9, YELLOW, 4, INK, 3, x=round(88 * math.cos(a), 2),
                                               y=round(88 * math.sin(a), 2), rotation=round(math.degrees(a), 2)),
            HIDDEN)
    ghost = []
    for name, shape in brick_pieces(PUZZLE_BRICK, PICTURES["forward"]):
        add(f"ghost-{name}", "ghost", shape, HIDDEN)
        ghost.append(f"ghost-{name}")
    hand = []
    for i, shape in enumerate(pointing_hand()["shapes"]):
        add(f"hand{i + 1}", "hand", shape, HIDDEN)
        hand.append(f"hand{i + 1}")

    t_press, t_lift, t_drop, t_let_go, t_gone = 0.3, 0.55, 1.7, 1.95, 2.6
    ghost_alpha = [key(0, alpha=0), key(t_press, alpha=0, curve="easeOut"), key(t_lift, alpha=0.8),
                   key(t_let_go, alpha=0.8, curve="easeIn"), key(t_gone, alpha=0)]
    hand_alpha = [key(0, alpha=0, curve="easeOut"), key(0.2, alpha=1), key(t_let_go, alpha=1, curve="easeIn"),
                  key(t_let_go + 0.3, alpha=0)]
    rays = [key(0, alpha=0), key(t_drop, alpha=0, curve="easeOut"), key(t_drop + 0.12, alpha=1, curve="easeIn"),
            key(t_drop + 0.55, alpha=0)]
    animations = {
        "loop": {
            "duration": GUIDE_LOOP,
            "parts": {
                "carried": {"translate": [key(0, x=0, y=0), key(t_lift, x=0, y=0, curve="easeInOut"),
                                          key(t_drop, x=tx, y=ty)]},
                "hand": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(t_press, x=0.9, y=0.9),
                                   key(t_drop, x=0.9, y=0.9, curve="easeOut"), key(t_let_go, x=1, y=1)],
                         "translate": [key(0, x=0, y=0), key(t_let_go - 0.05, x=0, y=0, curve="easeIn"),
                                       key(t_let_go + 0.3, x=24, y=-40)]},
                # Taken up, the block grows a little, as a dragged block does; in the
                # well it takes the size of the program's blocks.
                "ghost": {"scale": [key(0, x=1, y=1), key(t_press, x=1, y=1, curve="easeOut"),
                                    key(t_lift, x=1.1, y=1.1), key(t_drop, x=1.1, y=1.1, curve="easeInOut"),
                                    key(t_let_go, x=IN_PROGRAM / ON_SHELF, y=IN_PROGRAM / ON_SHELF)]},
                "target": {"scale": [key(0, x=1, y=1), key(t_drop, x=1, y=1, curve="easeOut"),
                                     key(t_drop + 0.55, x=1.15, y=1.15)]},
            },
            "slots": {
                **{n: {"alpha": ghost_alpha} for n in ghost},
                **{n: {"alpha": hand_alpha} for n in hand},
                "target-glow": {"alpha": [key(0, alpha=0), key(t_lift, alpha=0, curve="easeInOut"),
                                          key(t_drop - 0.2, alpha=0.9, curve="easeInOut"),
                                          key(t_let_go + 0.2, alpha=0.9, curve="easeIn"), key(t_gone, alpha=0)]},
                "target-rim": {"alpha": [key(0, alpha=0), key(t_lift, alpha=0, curve="easeInOut"),
                                         key(t_drop - 0.2, alpha=1), key(t_let_go + 0.2, alpha=1, curve="easeIn"),
                                         key(t_gone, alpha=0)]},
                **{f"ray{i + 1}": {"alpha": rays} for i in range(8)},
            },
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Tutorial picture -------------------------------------------------------------------------

MINI_TILE = 0.68  # the tiles of the picture, against those of the ground
MINI_PITCH = round(puzzle_figures.TILE_RADIUS * math.sqrt(3) * MINI_TILE, 2)  # one tile up
COLUMN_X = 60
MINI_BLOCK = 0.5
PICTURE_LOOP = 4.0
TREE_GREEN, TREE_BURNT = "#2f8f3a", "#5b4632"


def tutorial_picture():
    """Three grass tiles in a column with the dragon on the lowest and, beside them, a
    program of two blocks. "loop": each block lights in turn and the dragon flies one
    tile forward, reaching the star on the top tile. "loop-fire": the top tile is a
    burning forest; the air-attack block lights, a gust flies up from the dragon and
    the flames go out."""
    tiles_y = [-MINI_PITCH, 0, MINI_PITCH]
    parts = [{"name": "root"}]
    for i, y in enumerate(tiles_y):
        parts.append({"name": f"tile{i + 1}", "parent": "root", "x": COLUMN_X, "y": y, "scaleX": MINI_TILE,
                      "scaleY": MINI_TILE})
    parts += [{"name": "goal", "parent": "tile3"}, {"name": "spark", "parent": "tile3"},
              {"name": "fire", "parent": "tile3"},
              {"name": "gust", "parent": "root", "x": COLUMN_X, "y": tiles_y[0] + 40},
              {"name": "block1", "parent": "root", "x": -80, "y": 60, "scaleX": MINI_BLOCK, "scaleY": MINI_BLOCK},
              {"name": "block2", "parent": "root", "x": -80, "y": -60, "scaleX": MINI_BLOCK, "scaleY": MINI_BLOCK}]
    for n, angle in puzzle_figures.FLAME_ANGLE.items():
        a = math.radians(angle)
        parts.append({"name": f"flame{n}", "parent": "fire", "x": round(36 * math.cos(a), 2),
                      "y": round(36 * math.sin(a), 2), "scaleX": puzzle_figures.FULL_FLAMES,
                      "scaleY": puzzle_figures.FULL_FLAMES})
    slots_, attachments = [], {}

    def add(name, part, shape, color=None, attachment=None):
        slots_.append(slot(name, part, attachment or name, color=color))
        attachments[name] = {attachment or name: shape}

    for i in range(3):
        add(f"tile{i + 1}", f"tile{i + 1}", puzzle_figures.tile_base("erba"))
    add("fire-glow", "fire", ellipse(130, 112, "#ff5722"), HIDDEN)
    for i, (x, y, s) in enumerate([(-30, -8, 34), (22, 14, 38), (4, -30, 30)], start=1):
        add(f"tree{i}", "tile3", dict(puzzle_figures.tree(x, y, s), fill=WHITE), HIDDEN)  # painted by its colour
    flame = polygon([(-14, -14), (-16, 4), (-6, 16), (0, 34), (6, 16), (16, 4), (14, -14)], "#ffb300", "#e65100", 4)
    for n in puzzle_figures.FLAME_ANGLE:
        add(f"flame{n}", f"flame{n}", flame, HIDDEN, "flame")
    add("goal", "goal", polygon(puzzle_figures.star(5, 48, 22), "#ffd54f", "#e69a00", 6))
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        add(f"ray{i + 1}", "spark", rectangle(26, 10, YELLOW, 5, INK, 3, x=round(86 * math.cos(a), 2),
                                              y=round(86 * math.sin(a), 2), rotation=round(math.degrees(a), 2)),
            HIDDEN, "ray")
    add("gust", "gust", image(sprite("gust"), 96, 96), HIDDEN)
    # The program: two small blocks, each lit by a warm halo when it runs.
    for b in (1, 2):
        add(f"halo{b}", f"block{b}", rectangle(230, 230, YELLOW, 56), HIDDEN, "halo")
        for name, shape in brick_pieces(PUZZLE_BRICK, PICTURES["forward"]):
            add(f"block{b}-{name}", f"block{b}", shape, None, name)
    attachments["block1-picture"]["air-attack"] = image(sprite("air-attack"), sequence_figures.PICTURE_SIZE,
                                                        sequence_figures.PICTURE_SIZE, y=PUZZLE_BRICK.top_y - 2)
    d_parts, d_slots, d_attachments = embed(puzzle_figures.dragon(), "d-", "root", (COLUMN_X, tiles_y[0], 0.62))
    parts += d_parts
    slots_ += d_slots
    attachments.update(d_attachments)

    def flap(period, count):
        keys = []
        for k in range(count):
            t = k * period
            keys += [key(t, x=1, y=1, curve="easeInOut"), key(t + period / 2, x=0.65, y=1, curve="easeInOut")]
        return keys + [key(count * period, x=1, y=1)]

    wings = {"d-wing-left": {"scale": flap(0.8, 5)}, "d-wing-right": {"scale": flap(0.8, 5)}}

    def light(on, off):
        return {"alpha": [key(0, alpha=0), key(on, alpha=0, curve="easeOut"), key(on + 0.2, alpha=0.9),
                          key(off, alpha=0.9, curve="easeIn"), key(off + 0.3, alpha=0)]}

    def bump(at):
        """A block that runs swells a little (scale keys multiply the block's small size)."""
        return {"scale": [key(0, x=1, y=1), key(at, x=1, y=1, curve="easeOut"),
                          key(at + 0.15, x=1.12, y=1.12, curve="easeInOut"), key(at + 0.35, x=1, y=1)]}

    sparkle = {f"ray{i + 1}": {"alpha": [key(0, alpha=0), key(2.5, alpha=0, curve="easeOut"),
                                         key(2.65, alpha=1, curve="easeIn"), key(3.1, alpha=0)]} for i in range(8)}
    dragon_alpha = [key(0, alpha=1), key(3.2, alpha=1, curve="easeIn"), key(3.45, alpha=0), key(3.6, alpha=0,
                                                                                                  curve="easeOut"),
                    key(3.9, alpha=1)]
    mission = {
        "duration": PICTURE_LOOP,
        "parts": {
            "d-root": {"translate": [key(0, x=0, y=0), key(0.55, x=0, y=0, curve="easeInOut"),
                                     key(1.3, x=0, y=MINI_PITCH), key(1.75, x=0, y=MINI_PITCH, curve="easeInOut"),
                                     key(2.5, x=0, y=2 * MINI_PITCH), key(3.45, x=0, y=2 * MINI_PITCH),
                                     key(3.55, x=0, y=0)]},
            **wings,
            "block1": bump(0.35),
            "block2": bump(1.55),
            "spark": {"scale": [key(0, x=0.7, y=0.7), key(2.5, x=0.7, y=0.7, curve="easeOut"),
                                key(3.1, x=1.3, y=1.3)]},
            "goal": {"scale": [key(0, x=1, y=1), key(2.45, x=1, y=1, curve="easeOut"), key(2.7, x=1.3, y=1.3,
                                                                                            curve="easeInOut"),
                               key(3.1, x=1, y=1)]},
        },
        "slots": {
            "halo1": light(0.35, 1.3), "halo2": light(1.55, 2.5), **sparkle,
            **{n: {"alpha": dragon_alpha} for n in ("d-coda", "d-ali-left", "d-ali-right", "d-corpo", "d-pancia",
                                                    "d-testa", "d-occhio-left", "d-occhio-right")},
            "goal": {"alpha": [key(0, alpha=1)]},
            "block1-picture": {"attachment": [key(0, name="picture")]},
        },
    }
    flames_on = [key(0, x=1, y=1), key(1.1, x=1, y=1, curve="easeIn"), key(1.5, x=0, y=0), key(3.3, x=0, y=0,
                                                                                            curve="easeOut"),
                 key(3.9, x=1, y=1)]
    flames_alpha = [key(0, alpha=1), key(1.1, alpha=1, curve="easeIn"), key(1.5, alpha=0), key(3.3, alpha=0,
                                                                                              curve="easeOut"),
                    key(3.8, alpha=1)]
    trees = [key(0, color=TREE_BURNT), key(1.3, color=TREE_BURNT, curve="easeInOut"), key(1.9, color=TREE_GREEN),
             key(3.3, color=TREE_GREEN, curve="easeInOut"), key(3.9, color=TREE_BURNT)]
    fire = {
        "duration": PICTURE_LOOP,
        "parts": {
            **wings,
            "block1": bump(0.3),
            "gust": {"translate": [key(0, x=0, y=0), key(0.6, x=0, y=0, curve="easeIn"),
                                   key(1.35, x=0, y=2 * MINI_PITCH - 40)],
                     "scale": [key(0, x=0.6, y=0.6), key(0.6, x=0.6, y=0.6, curve="easeOut"), key(1.35, x=1.3, y=1.3)]},
            "d-head": {"translate": [key(0, x=0, y=0), key(0.45, x=0, y=0, curve="easeOut"), key(0.6, x=0, y=10),
                                     key(1.0, x=0, y=10, curve="easeInOut"), key(1.3, x=0, y=0)]},
            **{f"flame{n}": {"scale": flames_on} for n in puzzle_figures.FLAME_ANGLE},
            "spark": {"scale": [key(0, x=0.7, y=0.7), key(1.35, x=0.7, y=0.7, curve="easeOut"),
                                key(1.9, x=1.3, y=1.3)]},
        },
        "slots": {
            "halo1": light(0.3, 1.4), "halo2": {"alpha": [key(0, alpha=0)]},
            **{f"block2-{name}": {"alpha": [key(0, alpha=0)]} for name, _ in brick_pieces(PUZZLE_BRICK, "")},
            "block1-picture": {"attachment": [key(0, name="air-attack")]},
            "goal": {"alpha": [key(0, alpha=0)]},
            **{f"tree{i}": {"color": trees} for i in range(1, 4)},
            **{f"flame{n}": {"alpha": flames_alpha} for n in puzzle_figures.FLAME_ANGLE},
            "fire-glow": {"alpha": [key(0, alpha=0.7, curve="easeInOut"), key(0.55, alpha=0.5, curve="easeInOut"),
                                    key(1.1, alpha=0.7, curve="easeIn"), key(1.5, alpha=0),
                                    key(3.3, alpha=0, curve="easeOut"), key(3.9, alpha=0.7), key(4.0, alpha=0.7)]},
            "gust": {"alpha": [key(0, alpha=0), key(0.6, alpha=0, curve="easeOut"), key(0.8, alpha=1),
                               key(1.2, alpha=1, curve="easeIn"), key(1.45, alpha=0)]},
            **{f"ray{i + 1}": {"color": [key(0, color=SKY_LIGHT)],
                               "alpha": [key(0, alpha=0), key(1.35, alpha=0, curve="easeOut"),
                                         key(1.5, alpha=1, curve="easeIn"), key(1.95, alpha=0)]} for i in range(8)},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments,
            "animations": {"loop": mission, "loop-fire": fire}}


# ---- End-of-level pictures ----------------------------------------------------------------------

WON_LOOP = 4.0
RAYS = 12
CONFETTI_TOP, CONFETTI_FALL = 215, 360
CONFETTI_COLOURS = [RED, YELLOW, GREEN, BLUE, ORANGE, PINK, PURPLE, SKY_MID]


def periodic_keys(period, phase, points, name):
    """Keys of a value that goes through one cycle per `period`, given as (share of the
    cycle, value) pairs from share 0 to 1, with the cycle running `phase` (0 to 1) ahead:
    where the cycle starts again inside the loop, the value jumps there at once."""
    def at(share):
        for (s0, v0), (s1, v1) in zip(points, points[1:]):
            if s0 <= share <= s1:
                return v0 + (v1 - v0) * (share - s0) / (s1 - s0)
        return points[-1][1]

    phase %= 1.0
    values = {0.0: at(phase), period: at(phase) if phase > 0 else at(1.0)}
    for share, value in points:
        if 0 < share < 1:
            values[round(((share - phase) % 1.0) * period, 4)] = value
    wrap = round((1 - phase) * period, 4)
    if 0 < wrap < period:
        values[round(wrap - 0.001, 4)] = at(1.0)
        values[wrap] = at(0.0)
    return [key(t, **{name: round(v, 4)}) for t, v in sorted(values.items())]


def end_level_won():
    """A slow wheel of soft rays and confetti drifting down, behind the stars and the
    title of a won level. Its origin is the middle of the row of stars."""
    parts = [{"name": "root"}, {"name": "rays-frame", "parent": "root", "scaleX": 1.9, "scaleY": 0.72},
             {"name": "rays", "parent": "rays-frame"}]
    slots_, attachments = [], {}
    for i in range(RAYS):
        a = math.radians(360 * i / RAYS)
        half = math.radians(7)
        points = [(0, 0), (300 * math.cos(a - half), 300 * math.sin(a - half)),
                  (300 * math.cos(a + half), 300 * math.sin(a + half))]
        slots_.append(slot(f"ray{i + 1}", "rays", "ray", color="#ffffff99"))
        attachments[f"ray{i + 1}"] = {"ray": polygon(points, YELLOW_LIGHT)}
    slots_.append(slot("centre", "root", color="#ffffffb3"))
    attachments["centre"] = {"centre": ellipse(520, 220, PAPER)}
    # Turning by one ray's spacing over the loop, the wheel comes back to where it began.
    animation_parts = {"rays": {"rotate": [key(0, angle=0), key(WON_LOOP, angle=-360 / RAYS)]}}
    animation_slots = {}
    for i in range(16):
        x = -560 + 1120 * (i + 0.5) / 16 + (18 if i % 2 else -18)
        phase = (i * 7 % 16) / 16
        fall, piece = f"confetti{i + 1}", f"piece{i + 1}"
        parts += [{"name": fall, "parent": "root", "x": round(x, 2), "y": CONFETTI_TOP},
                  {"name": piece, "parent": fall}]
        colour = CONFETTI_COLOURS[i % len(CONFETTI_COLOURS)]
        slots_.append(slot(fall, piece, "piece"))
        attachments[fall] = {"piece": rectangle(22, 12, colour, 3, INK, 3) if i % 3 else ellipse(14, 14, colour, INK,
                                                                                               3)}
        sway = 16 if i % 2 else -16
        animation_parts[fall] = {"translate": [dict(k, x=0) for k in
                                               periodic_keys(WON_LOOP, phase, [(0, 0), (1, -CONFETTI_FALL)], "y")]}
        animation_parts[piece] = {
            "translate": [key(0, x=0, y=0, curve="easeInOut"), key(WON_LOOP / 4, x=sway, y=0, curve="easeInOut"),
                          key(WON_LOOP * 3 / 4, x=-sway, y=0, curve="easeInOut"), key(WON_LOOP, x=0, y=0)],
            "rotate": [key(0, angle=0), key(WON_LOOP, angle=360 if i % 2 else -360)],
        }
        animation_slots[fall] = {"alpha": periodic_keys(WON_LOOP, phase, [(0, 0), (0.12, 1), (0.85, 1), (1, 0)],
                                                        "alpha")}
    # Twinkles, twice a loop each, one after another.
    twinkles = [(-470, 130), (-300, -60), (-140, 190), (160, 200), (320, -70), (480, 120)]
    twice = [(0, 0), (0.125, 1), (0.25, 0), (0.5, 0), (0.625, 1), (0.75, 0), (1, 0)]
    twice_size = [(0, 0.4), (0.125, 1.1), (0.25, 0.4), (0.5, 0.4), (0.625, 1.1), (0.75, 0.4), (1, 0.4)]
    for i, (x, y) in enumerate(twinkles):
        name = f"twinkle{i + 1}"
        phase = i / len(twinkles) / 2
        parts.append({"name": name, "parent": "root", "x": x, "y": y})
        slots_.append(slot(name, name, "twinkle", color=HIDDEN))
        attachments[name] = {"twinkle": polygon(puzzle_figures.star(4, 22, 6), WHITE, YELLOW, 3)}
        animation_slots[name] = {"alpha": periodic_keys(WON_LOOP, phase, twice, "alpha")}
        animation_parts[name] = {"scale": [dict(k, y=k["x"]) for k in periodic_keys(WON_LOOP, phase, twice_size,
                                                                                      "x")]}
    return {"parts": parts, "slots": slots_, "attachments": attachments,
            "animations": {"loop": {"duration": WON_LOOP, "parts": animation_parts, "slots": animation_slots}}}


LOST_LOOP = 3.6


def end_level_lost():
    """The dragon's face of the introductions with kind, raised brows and a small smile;
    a puff of smoke drifts from its nose now and then: nothing bad, only once more."""
    figure = popup_figures.dragon()
    parts, slots_, attachments = figure["parts"], figure["slots"], figure["attachments"]
    # Brows raised at their inner ends: kind, a little sorry, not cross.
    for side, sign in (("left", -1), ("right", 1)):
        slots_.append(slot(f"brow-{side}", "head", "brow"))
        attachments[f"brow-{side}"] = {"brow": rectangle(44, 11, GREEN_DARK, 5.5, x=50 * sign, y=80,
                                                         rotation=-14 * sign)}
    slots_.append(slot("smile", "head"))
    attachments["smile"] = {"smile": polygon(arc_band(0, -40, 40, 8, 215, 325, 12), GREEN_DARK)}
    animation_parts = {
        "head": {"rotate": [key(0, angle=0, curve="easeInOut"), key(0.9, angle=-3, curve="easeInOut"),
                            key(2.7, angle=3, curve="easeInOut"), key(LOST_LOOP, angle=0)],
                 "translate": [key(0, x=0, y=0, curve="easeInOut"), key(1.8, x=0, y=-6, curve="easeInOut"),
                               key(LOST_LOOP, x=0, y=0)]},
        "eye-left": {"scale": blink(LOST_LOOP)}, "eye-right": {"scale": blink(LOST_LOOP)},
    }
    animation_slots = {}
    # One puff from each nostril in turn, drifting out to its side and fading.
    for i, side in enumerate((-1, 1)):
        name = f"puff{i + 1}"
        phase = i / 2
        parts.append({"name": name, "parent": "head", "x": 40 * side, "y": -46})
        slots_.append(slot(name, name, "puff", color=HIDDEN))
        attachments[name] = {"puff": ellipse(52, 40, "#eef3f7", "#9aa9b8", 5)}
        out = periodic_keys(LOST_LOOP, phase, [(0, 0), (0.45, 1), (1, 1)], "x")
        animation_parts[name] = {
            "translate": [dict(k, x=round(70 * side * k["x"], 2), y=round(26 * k["x"], 2)) for k in out],
            "scale": [dict(k, x=round(0.5 + 0.8 * k["x"], 4), y=round(0.5 + 0.8 * k["x"], 4)) for k in out],
        }
        animation_slots[name] = {"alpha": periodic_keys(LOST_LOOP, phase, [(0, 0), (0.08, 0.9), (0.45, 0), (1, 0)],
                                                        "alpha")}
    return {"parts": parts, "slots": slots_, "attachments": attachments,
            "animations": {"loop": {"duration": LOST_LOOP, "parts": animation_parts, "slots": animation_slots}}}


def blink(period):
    return [key(0, x=1, y=1), key(period - 0.5, x=1, y=1, curve="easeIn"),
            key(period - 0.4, x=1, y=0.15, curve="easeOut"), key(period - 0.3, x=1, y=1), key(period, x=1, y=1)]


if __name__ == "__main__":
    write_sprites()
    write("action-block", action_block())
    write("container", container())
    write("popup-star", popup_star())
    write("end-level-button", end_level_button())
    write("repeat-button", repeat_button())
    write("hint-button", hint_button())
    write("tutorial-guide", tutorial_guide())
    write("tutorial-picture", tutorial_picture())
    write("end-level-won", end_level_won())
    write("end-level-lost", end_level_lost())
