#!/usr/bin/env python3
"""Writes the figures of the main menu and of the puzzle level menu
(assets/figures/menus/*.json) and the pictures they and their scenes show
(assets/menus/*.png):

- splash-dragon: the toy dragon of the main menu, big and seen from the front. "waiting"
  (track 0) breathes and blinks, "light_add" (track 1) lets its eye, mouth and chest
  lights glow, "roar" rears up and roars with its mouth wide open from the "sfx-roar"
  moment on, "tap" answers a tap with a boop and a little flight;
- activity-menu: the three buttons of the main menu in one figure, each a card with a
  picture and a plate for its label: "drive" (a remote control steering the dragon),
  "program" (a row of blocks lighting one by one, sent to the dragon) and "puzzle" (a
  hexagon board where the dragon flies to the goal star). "tap1" to "tap3" press one
  button each (track 0), "appear" pops them in, "loop" (track 1) plays the pictures;
- level-button: a round level button whose face holds the number and, under it, three
  star slots ("stella1".., "stella-attiva1"..), with "lucchetto" laid over a locked one;
- arrow: the round paging arrow of the level menu, pointing right (mirror it for the
  left one);
- coming-soon: the picture of the coming-soon notice, a gift that is about to open.

Pictures: music-on and music-off (the main menu's music button), padlock (inside the
level button), completed-badge (the level menu's "3/5" plate), region-sign (the plate
under the level menu's top bar that names the region on screen), toy-dragon (the dragon in
the activity pictures, drawn from the figure itself) and the four region pictures
region-plateau, region-desert, region-heathland and region-mountain (see
region_art.py), on whose paths the level buttons stand at region_art.BUTTON_SPOTS.

Every figure is centred on its origin, in units of the 1920 x 1080 canvas, except the
dragon, whose origin is the ground between its feet (the screen-shape scale keeps it
standing). The activity menu's origin is the centre of its middle button; button n is
centred at (MENU_X[n - 1], 0). Animations that follow each other on a track meet in the
same pose, the animations of the upper tracks leave alone what those below move, and no
figure sets a mix duration. Run it after tools/action_figures.py, tools/bar_figures.py,
tools/puzzle_figures.py and tools/sequence_figures.py when their pictures change, and
commit what it writes:

    python3 tools/menu_figures.py
"""

import math
import pathlib

import action_figures
import bar_figures
import free_figures
import puzzle_figures
import puzzle_ui_figures
import region_art
import sequence_figures
from figure_shapes import (arc_band, ellipse, empty_slot, image, key, polygon, pop_in, pulse, rectangle, scale_pulse,
                           slot, write_figure)
from palette import (BLUE, CREAM, GREEN, GREEN_BRIGHT, GREEN_DARK, GREEN_LIGHT, GREY_DARK, INK, ORANGE, ORANGE_DARK,
                     ORANGE_DEEP, PAPER, PINK, RED, RED_DARK, SKY_DEEP, SKY_LIGHT, SKY_MID, WHITE, YELLOW,
                     YELLOW_LIGHT)
from shape_art import arc_points, group, rasterize, stroke, svg

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "figures" / "menus"
SPRITES = "menus"
HIDDEN = "#ffffff00"
PALE_STAR, PALE_STAR_EDGE = puzzle_ui_figures.PALE_STAR, puzzle_ui_figures.PALE_STAR_EDGE


def write(name, figure):
    write_figure(OUT, name, figure)


def sprite(name):
    return f"{SPRITES}/{name}"


def with_alpha(colour, alpha):
    return colour + f"{round(alpha * 255):02x}"


def sway(period, angle, phase_sign=1):
    """Rotation keys of a gentle swing either way and back, once a period."""
    return [key(0, angle=0, curve="easeInOut"), key(period / 4, angle=angle * phase_sign, curve="easeInOut"),
            key(3 * period / 4, angle=-angle * phase_sign, curve="easeInOut"), key(period, angle=0)]


def still(duration, **values):
    """Keys that hold one value from the start to the end."""
    return [key(0, **values), key(duration, **values)]


def picture_of(figure, hidden=()):
    """The setup pose of a figure as shapes for a picture: each shown slot's attachment
    moved by the parts it hangs from (parts turn and move only, they are not scaled)."""
    parts = {p["name"]: p for p in figure["parts"]}

    def placed(shape, part):
        while part is not None:
            p = parts[part]
            shape = group([shape], x=p.get("x", 0), y=p.get("y", 0), rotation=p.get("rotation", 0), halo=False)
            part = p.get("parent")
        return shape

    out = []
    for s in figure["slots"]:
        if "attachment" not in s or s["name"] in hidden or s.get("color", WHITE).endswith("00"):
            continue
        out.append(placed(dict(figure["attachments"][s["name"]][s["attachment"]]), s["part"]))
    return out


# ---- Main menu dragon --------------------------------------------------------------------

DRAGON_ROAR = 2.4
ROAR_SOUND = 0.45  # "sfx-roar": the mouth bursts open and the roar sounds
JAW_OPEN = -92  # how far the jaw drops while it roars
DRAGON_TAP = 1.5
FLY_LOW_SOUND = 0.5  # the tap's flight starts with the wing sound the controller plays then
WAITING = 3.2
LIGHTS = 2.4
HEAD_Y = 360  # the neck, where the head turns
WAVES = 3


def menu_dragon_wing(side):
    """A big bat wing from the shoulder, spread up and out to `side` (-1 left, 1 right)."""
    points = free_figures.dragon_wing(1.8, 26)
    return [(-side * x, y) for x, y in points] if side > 0 else points


def menu_dragon():
    """The toy dragon from the front: the Free Mode dragon's green body, orange wings,
    horns and crest, green eye and mouth lights and the sensor on its chest, standing
    up with its wings spread, friendly and a little proud."""
    parts = [
        {"name": "root"},
        {"name": "ground", "parent": "root"},
        {"name": "body", "parent": "root"},
        {"name": "tail", "parent": "body", "x": 118, "y": 92},
        {"name": "wing-left", "parent": "body", "x": -86, "y": 318},
        {"name": "wing-right", "parent": "body", "x": 86, "y": 318},
        {"name": "leg-left", "parent": "body", "x": -84, "y": 112},
        {"name": "leg-right", "parent": "body", "x": 84, "y": 112},
        {"name": "arm-left", "parent": "body", "x": -122, "y": 262},
        {"name": "arm-right", "parent": "body", "x": 122, "y": 262},
        {"name": "head", "parent": "body", "y": HEAD_Y},
        {"name": "eye-left", "parent": "head", "x": -74, "y": 178},
        {"name": "eye-right", "parent": "head", "x": 74, "y": 178},
        {"name": "jaw", "parent": "head", "y": -4},
        {"name": "waves", "parent": "head", "y": 120},
    ]
    slots_, attachments = [], {}

    def add(name, part, shape, color=None, attachment=None):
        slots_.append(slot(name, part, attachment or name, color=color))
        attachments[name] = {attachment or name: shape}

    shade, light, muzzle = "#4fa334", "#8fd16b", "#86cc62"
    add("shadow", "ground", ellipse(430, 56, "#0d3b6640", y=4))
    add("bagliore", "head", ellipse(420, 340, "#fffbe8", y=150), HIDDEN)
    # Behind the body: the tail curling out to the right, then the wings.
    tail = [(-1.25 * x, 1.25 * y) for x, y in free_figures.dragon_tail()]
    add("coda", "tail", polygon(tail, GREEN, INK, 10))
    add("coda-punta", "tail", polygon([(152, 80), (188, 115), (148, 148), (120, 110)], ORANGE, INK, 8))
    add("coda-cresta", "tail", polygon([(75, 5), (88, 38), (105, 2)], ORANGE, INK, 6))
    for side, name in ((-1, "left"), (1, "right")):
        wing = menu_dragon_wing(side)
        add(f"ala-{name}", f"wing-{name}", polygon(wing, ORANGE, INK, 9))
        # Two fingers of the wing, from the shoulder to its tips.
        for i, tip in enumerate((wing[3], wing[7]), start=1):
            bone = [(0, -4), (tip[0] * 0.96, tip[1] * 0.96), (tip[0] * 0.96 - side * 7, tip[1] * 0.96 - 4), (0, 6)]
            add(f"ala-osso{i}-{name}", f"wing-{name}", polygon(bone, ORANGE_DARK))
    for side, name in ((-1, "left"), (1, "right")):
        add(f"coscia-{name}", f"leg-{name}", ellipse(118, 136, shade, INK, 9, x=side * 8, y=4))
    add("corpo", "body", ellipse(300, 330, GREEN, INK, 10, y=222))
    add("pancia", "body", ellipse(186, 236, GREEN_LIGHT, y=204))
    for i, (w, y) in enumerate(((150, 262), (168, 214), (150, 166)), start=1):
        add(f"pancia-riga{i}", "body", rectangle(w, 7, "#7fc45a", 3.5, y=y))
    add("sensore", "body", ellipse(46, 46, SKY_LIGHT, INK, 6, y=300))
    add("sensore-luce", "body", ellipse(26, 26, WHITE, y=302), with_alpha(WHITE, 0.35))
    add("bullone-left", "body", ellipse(14, 14, SKY_LIGHT, INK, 3, x=-112, y=236), attachment="bullone")
    add("bullone-right", "body", ellipse(14, 14, SKY_LIGHT, INK, 3, x=112, y=236), attachment="bullone")
    for side, name in ((-1, "left"), (1, "right")):
        add(f"piede-{name}", f"leg-{name}", rectangle(128, 56, GREEN, 26, INK, 9, x=side * 10, y=-78))
        for i, dx in enumerate((-34, 0, 34), start=1):
            add(f"unghia{i}-{name}", f"leg-{name}", ellipse(22, 16, CREAM, INK, 4, x=side * 10 + dx, y=-104),
                attachment="unghia")
        add(f"braccio-{name}", f"arm-{name}",
            rectangle(50, 104, GREEN, 25, INK, 8, x=side * 10, y=-40, rotation=side * 24))
        add(f"mano-{name}", f"arm-{name}", ellipse(46, 40, shade, INK, 7, x=side * 30, y=-86))
    add("collo", "head", ellipse(150, 120, GREEN, INK, 10, y=8))
    for side, name in ((-1, "left"), (1, "right")):
        add(f"corno-{name}", f"head", polygon([(side * 70, 238), (side * 156, 352), (side * 118, 228)], ORANGE,
                                              INK, 8))
        add(f"orecchio-{name}", "head", polygon([(side * 140, 196), (side * 214, 236), (side * 156, 132)],
                                                ORANGE, INK, 8))
    for i, (x, h) in enumerate(((-34, 36), (0, 48), (34, 36)), start=1):
        add(f"cresta{i}", "head", polygon([(x - 18, 262), (x, 262 + h), (x + 18, 262)], ORANGE, INK, 6))
    add("testa", "head", ellipse(336, 262, GREEN, INK, 10, y=150))
    for side, name in ((-1, "left"), (1, "right")):
        add(f"occhio-bagliore-{name}", f"eye-{name}", ellipse(122, 128, "#d9ffd2"), HIDDEN)
        add(f"occhio-bianco-{name}", f"eye-{name}", ellipse(86, 94, WHITE, INK, 7))
        add(f"occhio-{name}", f"eye-{name}", ellipse(54, 62, GREEN_BRIGHT, INK, 5, x=-side * 4, y=-6))
        add(f"pupilla-{name}", f"eye-{name}", ellipse(24, 32, INK, x=-side * 5, y=-8))
        add(f"occhio-luce-{name}", f"eye-{name}", ellipse(16, 18, WHITE, x=-side * 5 + 9, y=10))
        add(f"sopracciglio-{name}", "head",
            rectangle(58, 13, GREEN_DARK, 6.5, x=side * 74, y=248, rotation=-side * 9))
        add(f"guancia-{name}", "head", ellipse(44, 26, "#ff8fa3", x=side * 128, y=98))
    # The open mouth shows only while the jaw is down; the snout lies over its top.
    add("bocca-aperta", "head", ellipse(184, 150, RED_DARK, INK, 7, y=-34), HIDDEN)
    add("lingua", "head", ellipse(104, 48, PINK, y=-76), HIDDEN)
    add("mento", "jaw", rectangle(206, 74, GREEN, 36, INK, 10, y=-4))
    add("mento-luce", "jaw", rectangle(120, 10, light, 5, y=-18))
    add("muso", "head", rectangle(244, 128, muzzle, 60, INK, 10, y=72))
    for side, name in ((-1, "left"), (1, "right")):
        add(f"dente-{name}", "head", polygon([(side * 72, 12), (side * 58, -14), (side * 44, 12)], WHITE, INK, 4))
        add(f"narice-{name}", "head", ellipse(18, 22, INK, x=side * 36, y=104))
    for n, x in enumerate((-52, 0, 52), start=1):
        add(f"luce-bocca{n}", "head", ellipse(24, 24, GREEN_BRIGHT, INK, 4, x=x, y=44 if n == 2 else 50))
    # The roar's sound waves on both sides of the head.
    for side, name in ((-1, "left"), (1, "right")):
        centre = 180 if side < 0 else 0
        for i in range(WAVES):
            add(f"onda-{name}{i + 1}", "waves",
                polygon(arc_band(side * 130, 0, 90 + 44 * i, 18, centre - 30, centre + 30, 10), WHITE, INK, 5),
                HIDDEN, "onda")

    figure = {"parts": parts, "slots": slots_, "attachments": attachments}
    figure["animations"] = {
        "waiting": dragon_waiting(),
        "light_add": dragon_lights(),
        "roar": dragon_roar(),
        "tap": dragon_tap(),
    }
    return figure


def blink_keys(period, at):
    return [key(0, x=1, y=1), key(at, x=1, y=1, curve="easeIn"), key(at + 0.09, x=1, y=0.12, curve="easeOut"),
            key(at + 0.2, x=1, y=1), key(period, x=1, y=1)]


def dragon_waiting():
    """Breathing, a slow tilt of the head, the tail swaying and a blink."""
    p = WAITING
    return {
        "duration": p,
        "parts": {
            "body": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(p / 2, x=1.012, y=1.024, curve="easeInOut"),
                               key(p, x=1, y=1)]},
            "head": {"rotate": sway(p, 3), "translate": [key(0, x=0, y=0, curve="easeInOut"),
                                                         key(p / 2, x=0, y=6, curve="easeInOut"), key(p, x=0, y=0)]},
            "tail": {"rotate": sway(p, 7, -1)},
            "wing-left": {"rotate": sway(p / 2, 3)},
            "wing-right": {"rotate": sway(p / 2, -3)},
            "arm-left": {"rotate": sway(p, 4)},
            "arm-right": {"rotate": sway(p, -4)},
            "eye-left": {"scale": blink_keys(p, 2.5)},
            "eye-right": {"scale": blink_keys(p, 2.5)},
        },
    }


def dragon_lights():
    """The toy's lights, on a track of their own over whatever the body does: the eyes
    glow, the three mouth lights shine one after another and the chest sensor breathes."""
    p = LIGHTS
    dim = "#9ec9a6"
    out = {f"occhio-bagliore-{n}": {"alpha": pulse(p, 0.25, 0.75)} for n in ("left", "right")}
    for n in range(1, 4):
        out[f"luce-bocca{n}"] = {"color": sequence_figures.wave_keys(n - 1, 3, p, 0, 1, p / 3, name="t")}
        out[f"luce-bocca{n}"]["color"] = [dict(k, color=mix(dim, WHITE, k.pop("t"))) for k in
                                          out[f"luce-bocca{n}"]["color"]]
    out["sensore-luce"] = {"alpha": pulse(p, 0.35, 1.0)}
    out["bagliore"] = {"alpha": pulse(p, 0.0, 0.22)}
    return {"duration": p, "slots": out}


def mix(a, b, t):
    return free_figures.mix_colour(a, b, t)


def dragon_roar():
    """A breath in, the mouth bursting open at "sfx-roar" with the head up and the wings
    spread, sound waves rolling out while the head shakes a little, and back."""
    t0, close, shut, end = ROAR_SOUND, 1.9, 2.15, DRAGON_ROAR
    head_shake = [key(0, angle=0), key(t0 + 0.15, angle=0, curve="easeInOut")]
    t, sign = t0 + 0.15, 1
    while t + 0.3 < close:
        t += 0.3
        head_shake.append(key(t, angle=3.5 * sign, curve="easeInOut"))
        sign = -sign
    head_shake += [key(shut, angle=0), key(end, angle=0)]
    open_keys = [key(0, x=0, y=0), key(t0, x=0, y=0, curve="easeOut"), key(t0 + 0.14, x=0, y=JAW_OPEN),
                 key(close, x=0, y=JAW_OPEN, curve="easeInOut"), key(shut, x=0, y=0), key(end, x=0, y=0)]
    shown = [key(0, alpha=0), key(t0, alpha=0, curve="easeOut"), key(t0 + 0.04, alpha=1),
             key(shut - 0.04, alpha=1, curve="easeIn"), key(shut, alpha=0)]

    def spread(angle):
        return [key(0, angle=0, curve="easeInOut"), key(t0, angle=-0.3 * angle, curve="easeOut"),
                key(t0 + 0.25, angle=angle, curve="easeInOut"), key(close, angle=angle * 0.85, curve="easeInOut"),
                key(end, angle=0)]

    waves = {}
    cycle = 0.65
    for side in ("left", "right"):
        for i in range(WAVES):
            keys = [key(0, alpha=0)]
            for c in range(2):
                start = t0 + 0.12 + c * cycle + i * cycle / 4
                keys += [key(start, alpha=0, curve="easeOut"), key(start + 0.15, alpha=1, curve="easeIn"),
                         key(start + 0.45, alpha=0)]
            keys.append(key(end, alpha=0))
            waves[f"onda-{side}{i + 1}"] = {"alpha": keys}
    return {
        "duration": end,
        "events": [{"name": "sfx-roar", "time": t0}],
        "parts": {
            "body": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(t0, x=1.03, y=0.96, curve="easeOut"),
                               key(t0 + 0.2, x=0.98, y=1.05, curve="easeInOut"),
                               key(close, x=0.99, y=1.03, curve="easeInOut"), key(shut + 0.1, x=1.02, y=0.98,
                                                                                  curve="easeInOut"),
                               key(end, x=1, y=1)]},
            "head": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(t0, x=0, y=-14, curve="easeOut"),
                                   key(t0 + 0.2, x=0, y=26, curve="easeInOut"), key(close, x=0, y=20,
                                                                                    curve="easeInOut"),
                                   key(shut + 0.05, x=0, y=0), key(end, x=0, y=0)],
                     "rotate": head_shake,
                     "scale": [key(0, x=1, y=1), key(t0, x=1, y=1, curve="easeOut"), key(t0 + 0.2, x=1.06, y=1.06,
                                                                                          curve="easeInOut"),
                               key(close, x=1.04, y=1.04, curve="easeInOut"), key(shut + 0.05, x=1, y=1),
                               key(end, x=1, y=1)]},
            "jaw": {"translate": open_keys},
            "wing-left": {"rotate": spread(16)},
            "wing-right": {"rotate": spread(-16)},
            "arm-left": {"rotate": spread(-38)},
            "arm-right": {"rotate": spread(38)},
            "tail": {"rotate": spread(-14)},
            "waves": {"scale": [key(0, x=1, y=1), key(t0, x=1, y=1, curve="easeOut"), key(close, x=1.25, y=1.25),
                                key(end, x=1, y=1)]},
            "eye-left": {"scale": [key(0, x=1, y=1), key(t0, x=1, y=1, curve="easeOut"),
                                   key(t0 + 0.12, x=1.05, y=0.8), key(close, x=1.05, y=0.8, curve="easeInOut"),
                                   key(shut, x=1, y=1), key(end, x=1, y=1)]},
            "eye-right": {"scale": [key(0, x=1, y=1), key(t0, x=1, y=1, curve="easeOut"),
                                    key(t0 + 0.12, x=1.05, y=0.8), key(close, x=1.05, y=0.8, curve="easeInOut"),
                                    key(shut, x=1, y=1), key(end, x=1, y=1)]},
        },
        "slots": {"bocca-aperta": {"alpha": shown}, "lingua": {"alpha": shown}, **waves},
    }


def dragon_tap():
    """A boop at once (the click), then, with the wing sound, a short flight: the dragon
    lifts off, beats its wings four times and lands with a little squash."""
    lift, land, end = FLY_LOW_SOUND, 1.35, DRAGON_TAP
    beats = 4
    beat = (land - lift) / beats

    def flap(sign):
        keys = [key(0, angle=0), key(lift - 0.05, angle=0, curve="easeInOut")]
        for b in range(beats):
            t = lift - 0.05 + b * beat
            keys += [key(t + beat / 2, angle=sign * 30, curve="easeInOut"), key(t + beat, angle=-sign * 12,
                                                                                curve="easeInOut")]
        keys[-1] = key(keys[-1]["time"], angle=-sign * 12, curve="easeInOut")
        return keys + [key(end, angle=0)]

    height = 64
    return {
        "duration": end,
        "parts": {
            "body": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.12, x=1.06, y=0.92, curve="easeInOut"),
                               key(0.3, x=0.97, y=1.04, curve="easeInOut"), key(0.45, x=1, y=1),
                               key(land, x=1, y=1, curve="easeOut"), key(land + 0.07, x=1.05, y=0.94,
                                                                         curve="easeInOut"),
                               key(end, x=1, y=1)],
                     "translate": [key(0, x=0, y=0), key(lift, x=0, y=0, curve="easeOut"),
                                   key(lift + 0.3, x=0, y=height, curve="easeInOut"),
                                   key(land - 0.3, x=0, y=height - 10, curve="easeIn"), key(land, x=0, y=0),
                                   key(end, x=0, y=0)]},
            "ground": {"scale": [key(0, x=1, y=1), key(lift, x=1, y=1, curve="easeOut"),
                                 key(lift + 0.3, x=0.75, y=0.75, curve="easeInOut"),
                                 key(land - 0.3, x=0.78, y=0.78, curve="easeIn"), key(land, x=1, y=1),
                                 key(end, x=1, y=1)]},
            "wing-left": {"rotate": flap(1)},
            "wing-right": {"rotate": flap(-1)},
            "tail": {"rotate": [key(0, angle=0), key(lift, angle=0, curve="easeInOut"), key(lift + 0.3, angle=-12,
                                                                                            curve="easeInOut"),
                                key(land, angle=6, curve="easeInOut"), key(end, angle=0)]},
            "eye-left": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.1, x=1.1, y=0.45, curve="easeInOut"),
                                   key(0.35, x=1, y=1), key(end, x=1, y=1)]},
            "eye-right": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.1, x=1.1, y=0.45, curve="easeInOut"),
                                    key(0.35, x=1, y=1), key(end, x=1, y=1)]},
            "head": {"rotate": [key(0, angle=0, curve="easeOut"), key(0.15, angle=-5, curve="easeInOut"),
                                key(0.4, angle=2, curve="easeInOut"), key(0.55, angle=0), key(end, angle=0)]},
        },
    }



# ---- The toy dragon in the pictures --------------------------------------------------------

TOY_VIEW = 760  # the dragon's setup pose fits this square, its middle at the square's centre
TOY_MIDDLE = 350
TOY_PIXELS = 320
TOY_OUTLINE = 2.0  # outlines thickened, so that they stay bold when the picture is small


def thick(shapes, factor):
    out = []
    for s in shapes:
        s = dict(s)
        if s["type"] == "group":
            s["shapes"] = thick(s["shapes"], factor)
        elif s.get("outlineWidth"):
            s["outlineWidth"] = s["outlineWidth"] * factor
        out.append(s)
    return out


def toy_dragon():
    """The menu dragon as it stands, for the activity pictures."""
    hidden = {"shadow", "bagliore", "sensore-luce"} | {f"occhio-bagliore-{n}" for n in ("left", "right")}
    return [group(thick(picture_of(menu_dragon(), hidden), TOY_OUTLINE), y=-TOY_MIDDLE)]


# ---- Activity menu -------------------------------------------------------------------------

MENU_X = (-560, 0, 560)  # the three buttons' centres, at y 0
CARD = (440, 330, 56)  # width, height, corner
WINDOW = (392, 214, 36, 38)  # the picture's window: width, height, corner, centre y
PLATE = (392, 68, 30, -121)  # the label's plate: width, height, corner, centre y
LABEL = (372, 60)  # where the scene puts a button's label: a box this big, centred on its plate
PICTURE_LOOP = 4.0  # one loop plays the three pictures
TOY = 150  # the toy dragon's picture in the windows


def bump_keys(at, length=0.5, high=1.1):
    """Scale keys of something that swells a little at `at` and settles."""
    return [key(0, x=1, y=1), key(at, x=1, y=1, curve="easeOut"), key(at + length * 0.35, x=high, y=high,
                                                                      curve="easeInOut"),
            key(at + length, x=1, y=1)]


def lit_keys(on, off, high=1.0, period=None):
    keys = [key(0, alpha=0), key(on, alpha=0, curve="easeOut"), key(on + 0.12, alpha=high),
            key(off, alpha=high, curve="easeIn"), key(off + 0.2, alpha=0)]
    if period:
        keys.append(key(period, alpha=0))
    return keys


def hop(times, height, period):
    """Translate keys of small hops starting at each of `times`."""
    keys = [key(0, x=0, y=0)]
    for t in times:
        keys += [key(t, x=0, y=0, curve="easeOut"), key(t + 0.18, x=0, y=height, curve="easeIn"),
                 key(t + 0.36, x=0, y=0)]
    return keys + [key(period, x=0, y=0)]


class Picture:
    """Parts, slots and animation keys of one activity picture, named with a prefix."""

    def __init__(self, prefix, parent):
        self.prefix, self.parent = prefix, parent
        self.parts, self.slots, self.attachments = [], [], {}
        self.part_keys, self.slot_keys = {}, {}

    def part(self, name, parent=None, **setup):
        self.parts.append({"name": self.prefix + name, "parent": self.prefix + parent if parent else self.parent,
                           **setup})
        return self.prefix + name

    def add(self, name, part, shape, color=None, attachment=None):
        name = self.prefix + name
        self.slots.append(slot(name, self.prefix + part if part else self.parent, attachment or name, color=color))
        self.attachments[name] = {attachment or name: shape}
        return name

    def animate_part(self, part, **timelines):
        self.part_keys.setdefault(self.prefix + part, {}).update(timelines)

    def animate_slot(self, name, **timelines):
        self.slot_keys.setdefault(self.prefix + name, {}).update(timelines)


def arrow_icon(turn, size=0.62):
    """One arrow of the movements icon, turned by `turn` quarters (0 up, 1 left)."""
    arrow = [(0, 52), (22, 30), (8, 30), (8, 14), (-8, 14), (-8, 30), (-22, 30)]
    a = math.radians(90 * turn)
    return [(size * (x * math.cos(a) - y * math.sin(a)), size * (x * math.sin(a) + y * math.cos(a)))
            for x, y in arrow]


WAVE_REST = "#ffd9a6"  # a signal wave at rest: pale, lit: orange


def signal_waves(pic, part, radii, thickness, spread=34):
    names = []
    for i, r in enumerate(radii):
        names.append(pic.add(f"wave{i + 1}", part, polygon(arc_band(0, 0, r, thickness, -spread, spread, 10),
                                                           WHITE, INK, 3), WAVE_REST, "wave"))
    return names


def wave_colours(levels):
    """Colour keys of a wave from keys of how lit it is (0 at rest, 1 lit)."""
    return [dict({k: v for k, v in lv.items() if k != "lit"}, color=mix(WAVE_REST, ORANGE, lv["lit"]))
            for lv in levels]


def wave_roll(period, start, waves=3, step=0.1, length=0.45):
    """Colour keys of signal waves that light one after another from `start`."""
    out = []
    for i in range(waves):
        t = start + step * i
        out.append(wave_colours([key(0, lit=0), key(t, lit=0, curve="easeOut"), key(t + 0.12, lit=1, curve="easeIn"),
                                 key(t + length, lit=0), key(period, lit=0)]))
    return out


def drive_picture(pic):
    """A remote control with a four-arrow pad sends waves to the dragon, which moves the
    way the lit arrow points."""
    remote = pic.part("remote", x=-112, y=-8)
    pic.add("antenna", "remote", rectangle(10, 40, GREY_DARK, 5, INK, 4, x=28, y=84))
    pic.add("antenna-ball", "remote", ellipse(22, 22, RED, INK, 4, x=28, y=104))
    pic.add("remote-body", "remote", rectangle(104, 152, SKY_DEEP, 32, INK, 7))
    pic.add("remote-face", "remote", rectangle(84, 84, SKY_LIGHT, 22, INK, 4, y=22))
    turns = {"up": 0, "right": 3, "left": 1, "down": 2}
    for name, turn in turns.items():
        points = [(x, y + 22) for x, y in arrow_icon(turn)]
        pic.add(f"pad-{name}", "remote", polygon(points, BLUE, INK, 4))
        pic.add(f"pad-{name}-lit", "remote", polygon(points, YELLOW, INK, 4), HIDDEN)
    pic.add("pad-centre", "remote", ellipse(14, 14, WHITE, INK, 3, y=22))
    pic.add("remote-button", "remote", ellipse(40, 40, GREEN, INK, 5, y=-46))
    pic.add("remote-shine", "remote", ellipse(16, 10, "#ffffffa0", x=-6, y=-40))
    waves = pic.part("waves", x=-38, y=34)
    names = signal_waves(pic, "waves", (22, 42, 62), 10)
    dragon = pic.part("dragon", x=104, y=-4)
    pic.add("dragon", "dragon", image(sprite("toy-dragon"), TOY, TOY))
    # Each press: the arrow lights, the waves roll out, the dragon follows.
    steps = [("up", (0, 16), 0), ("right", (18, 0), -8), ("left", (-18, 0), 8), ("down", (0, -8), 0)]
    step = PICTURE_LOOP / len(steps)
    moves = [key(0, x=0, y=0)]
    turns_keys = [key(0, angle=0)]
    wave_keys = [[key(0, lit=0)] for _ in names]
    for i, (name, (dx, dy), angle) in enumerate(steps):
        t = i * step
        pic.animate_slot(f"pad-{name}-lit", alpha=lit_keys(t + 0.1, t + 0.55, period=PICTURE_LOOP))
        for w, keys in enumerate(wave_keys):
            s = t + 0.2 + 0.1 * w
            keys += [key(s, lit=0, curve="easeOut"), key(s + 0.12, lit=1, curve="easeIn"), key(s + 0.42, lit=0)]
        moves += [key(t + 0.45, x=0, y=0, curve="easeInOut"), key(t + 0.7, x=dx, y=dy, curve="easeInOut"),
                  key(t + 0.95, x=0, y=0)]
        turns_keys += [key(t + 0.45, angle=0, curve="easeInOut"), key(t + 0.7, angle=angle, curve="easeInOut"),
                       key(t + 0.95, angle=0)]
    for w, keys in enumerate(wave_keys):
        pic.animate_slot(f"wave{w + 1}", color=wave_colours(keys + [key(PICTURE_LOOP, lit=0)]))
    pic.animate_part("dragon", translate=moves + [key(PICTURE_LOOP, x=0, y=0)],
                     rotate=turns_keys + [key(PICTURE_LOOP, angle=0)])
    return remote, waves, dragon


MINI_BRICK = sequence_figures.SEQUENCE_BRICK._replace(line=12)
PROGRAM_BLOCKS = ("forward", "turn-right", "roar")


def program_picture(pic):
    """Three blocks in a row light one after another, the program goes out in waves and
    the dragon does what it said."""
    pic.part("tray", x=-70, y=-6)
    pic.add("tray", "tray", rectangle(228, 104, SKY_DEEP, 30, INK, 5))
    pic.add("tray-line", "tray", rectangle(206, 82, "#00000000", 22, "#ffffff33", 3))
    scale = 0.4
    for b, name in enumerate(PROGRAM_BLOCKS, start=1):
        pic.part(f"block{b}", "tray", x=-74 + 74 * (b - 1), y=-6, scaleX=scale, scaleY=scale)
        pic.add(f"halo{b}", f"block{b}", rectangle(210, 200, YELLOW, 52, y=6), HIDDEN, "halo")
        for piece, shape in sequence_figures.brick_pieces(MINI_BRICK, f"{action_figures.SPRITE_FOLDER}/{name}"):
            pic.add(f"block{b}-{piece}", f"block{b}", shape, attachment=piece)
        on = 0.15 + 0.5 * (b - 1)
        pic.animate_slot(f"halo{b}", alpha=lit_keys(on, on + 0.4, 0.9, PICTURE_LOOP))
        pic.animate_part(f"block{b}", scale=bump_keys(on, 0.45, 1.12) + [key(PICTURE_LOOP, x=1, y=1)])
    pic.part("waves", x=46, y=-6)
    names = signal_waves(pic, "waves", (12, 24, 36), 7, 38)
    for w, keys in enumerate(wave_roll(PICTURE_LOOP, 1.65)):
        pic.animate_slot(f"wave{w + 1}", color=keys)
    pic.part("dragon", x=138, y=-4)
    pic.add("dragon", "dragon", image(sprite("toy-dragon"), TOY - 20, TOY - 20))
    # Forward, a turn and a roar: a hop, a lean and a shake.
    pic.animate_part("dragon", translate=hop([2.0], 16, PICTURE_LOOP),
                     rotate=[key(0, angle=0), key(2.4, angle=0, curve="easeInOut"), key(2.6, angle=-12,
                                                                                          curve="easeInOut"),
                             key(2.85, angle=6, curve="easeInOut"), key(3.05, angle=-4, curve="easeInOut"),
                             key(3.25, angle=0), key(PICTURE_LOOP, angle=0)],
                     scale=[key(0, x=1, y=1), key(2.55, x=1, y=1, curve="easeOut"), key(2.75, x=1.1, y=1.1,
                                                                                         curve="easeInOut"),
                            key(3.25, x=1, y=1), key(PICTURE_LOOP, x=1, y=1)])
    return names


def hex_points(radius):
    return [(radius * math.cos(math.radians(60 * i)), radius * math.sin(math.radians(60 * i))) for i in range(6)]


PUZZLE_TILE = 34  # the small board's tiles, corner to centre
PUZZLE_PITCH = round(PUZZLE_TILE * math.sqrt(3), 2)


def puzzle_picture(pic):
    """A little hexagon board: the dragon on the lowest tile flies tile by tile to the
    goal star on the highest, as its two forward blocks light beside the board."""
    board = pic.part("board", x=-60, y=0)
    r, p = PUZZLE_TILE, PUZZLE_PITCH
    tiles = {"n": (0, p), "c": (0, 0), "s": (0, -p), "ne": (1.5 * r, p / 2), "se": (1.5 * r, -p / 2),
             "nw": (-1.5 * r, p / 2), "sw": (-1.5 * r, -p / 2)}
    grass = puzzle_figures.REGION["erba"]
    for name, (x, y) in tiles.items():
        points = [(x + px, y + py) for px, py in hex_points(r - 1.5)]
        pic.add(f"tile-{name}", "board", polygon(points, grass["fill"], grass["outline"], 4), attachment="tile")
    # A forest and a mountain for the look of a real level.
    fx, fy = tiles["ne"]
    for i, (dx, dy, size) in enumerate(((-10, -6, 17), (10, 4, 19), (2, -14, 15)), start=1):
        tree = puzzle_figures.tree(fx + dx, fy + dy, size)
        tree["outlineWidth"] = 3
        pic.add(f"tree{i}", "board", tree, attachment="tree")
    mx, my = tiles["nw"]
    rock = [(mx - 26, my - 15), (mx - 7, my + 18), (mx, my + 23), (mx + 8, my + 16), (mx + 26, my - 15)]
    peak = [(mx - 11, my + 11), (mx - 7, my + 18), (mx, my + 23), (mx + 8, my + 16), (mx + 12, my + 9),
            (mx + 5, my + 12), (mx, my + 9), (mx - 5, my + 13)]
    pic.add("rock", "board", polygon(rock, puzzle_figures.MOUNTAIN["erba"]["rock"], "#4d4a45", 3))
    pic.add("peak", "board", polygon(peak, WHITE, "#4d4a45", 2))
    gx, gy = tiles["n"]
    goal = pic.part("goal", "board", x=gx, y=gy)
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        pic.add(f"ray{i + 1}", "goal", rectangle(12, 5, YELLOW, 2.5, INK, 2, x=round(30 * math.cos(a), 2),
                                                 y=round(30 * math.sin(a), 2), rotation=round(math.degrees(a), 2)),
                HIDDEN, "ray")
    pic.add("goal", "goal", polygon(puzzle_figures.star(5, 21, 10), "#ffd54f", "#e69a00", 4))
    d_parts, d_slots, d_attachments = puzzle_ui_figures.embed(puzzle_figures.dragon(), pic.prefix + "d-", board,
                                                              (tiles["s"][0], tiles["s"][1], 0.56))
    pic.parts += d_parts
    pic.slots += d_slots
    pic.attachments.update(d_attachments)
    scale = 0.36
    for b in (1, 2):
        pic.part(f"block{b}", x=130, y=38 if b == 1 else -38, scaleX=scale, scaleY=scale)
        pic.add(f"halo{b}", f"block{b}", rectangle(220, 210, YELLOW, 56, y=4), HIDDEN, "halo")
        for piece, shape in sequence_figures.brick_pieces(MINI_BRICK, f"{action_figures.SPRITE_FOLDER}/forward"):
            pic.add(f"block{b}-{piece}", f"block{b}", shape, attachment=piece)
    period = PICTURE_LOOP
    first, second = 0.35, 1.55
    for b, on in ((1, first), (2, second)):
        pic.animate_slot(f"halo{b}", alpha=lit_keys(on, on + 0.9, 0.9, period))
        pic.animate_part(f"block{b}", scale=bump_keys(on, 0.4, 1.12) + [key(period, x=1, y=1)])
    pic.animate_part("d-root", translate=[key(0, x=0, y=0), key(first + 0.2, x=0, y=0, curve="easeInOut"),
                                          key(first + 0.95, x=0, y=p), key(second + 0.2, x=0, y=p,
                                                                           curve="easeInOut"),
                                          key(second + 0.95, x=0, y=2 * p), key(3.45, x=0, y=2 * p),
                                          key(3.55, x=0, y=0), key(period, x=0, y=0)])
    pic.animate_part("d-wing-left", scale=flap_keys(0.8, 5, period))
    pic.animate_part("d-wing-right", scale=flap_keys(0.8, 5, period))
    dragon_alpha = [key(0, alpha=1), key(3.2, alpha=1, curve="easeIn"), key(3.45, alpha=0),
                    key(3.6, alpha=0, curve="easeOut"), key(3.9, alpha=1), key(period, alpha=1)]
    for s in d_slots:
        if not s.get("color", WHITE).endswith("00"):
            pic.slot_keys[s["name"]] = {"alpha": dragon_alpha}
    pic.animate_part("goal", scale=[key(0, x=1, y=1), key(2.45, x=1, y=1, curve="easeOut"),
                                    key(2.7, x=1.35, y=1.35, curve="easeInOut"), key(3.1, x=1, y=1),
                                    key(period, x=1, y=1)])
    for i in range(8):
        pic.animate_slot(f"ray{i + 1}", alpha=[key(0, alpha=0), key(2.5, alpha=0, curve="easeOut"),
                                               key(2.65, alpha=1, curve="easeIn"), key(3.1, alpha=0),
                                               key(period, alpha=0)])
    return board


def flap_keys(period, count, total):
    keys = []
    for k in range(count):
        t = k * period
        keys += [key(t, x=1, y=1, curve="easeInOut"), key(t + period / 2, x=0.65, y=1, curve="easeInOut")]
    return keys + [key(count * period, x=1, y=1), key(total, x=1, y=1)]


def activity_menu():
    """The three cards side by side: the orange card, a window with its picture and a
    deeper plate for its label. A pressed card sinks, turns yellow and glows."""
    cw, ch, cr = CARD
    ww, wh, wr, wy = WINDOW
    pw, ph, pr, py = PLATE
    parts = [{"name": "root"}]
    slots_, attachments = [], {}
    anims = {"loop": {"duration": PICTURE_LOOP, "parts": {}, "slots": {}}}
    drawings = (("drive", drive_picture), ("program", program_picture), ("puzzle", puzzle_picture))
    for n, (x, (name, draw)) in enumerate(zip(MENU_X, drawings), start=1):
        button, window = f"button{n}", f"window{n}"
        parts += [{"name": button, "parent": "root", "x": x}, {"name": window, "parent": button, "y": wy}]

        def add(slot_name, shape, color=None, attachment=None, part=button):
            slots_.append(slot(slot_name, part, attachment or slot_name, color=color))
            attachments[slot_name] = {attachment or slot_name: shape}

        add(f"glow{n}", rectangle(cw + 44, ch + 44, YELLOW_LIGHT, cr + 20), HIDDEN, "glow")
        add(f"shadow{n}", rectangle(cw, ch, "#0d3b6640", cr, y=-12), attachment="shadow")
        add(f"card{n}", rectangle(cw, ch, ORANGE, cr, INK, 10), attachment="card")
        add(f"card-lit{n}", rectangle(cw, ch, YELLOW, cr, INK, 10), HIDDEN, "card-lit")
        add(f"shine{n}", rectangle(cw - 150, 10, "#ffffff8c", 5, y=ch / 2 - 14), attachment="shine")
        add(f"window{n}", rectangle(ww, wh, SKY_LIGHT, wr, ORANGE_DARK, 6, y=wy), attachment="window")
        pic = Picture(f"{name}-", window)
        draw(pic)
        parts += pic.parts
        slots_ += pic.slots
        attachments.update(pic.attachments)
        anims["loop"]["parts"].update(pic.part_keys)
        anims["loop"]["slots"].update(pic.slot_keys)
        add(f"plate{n}", rectangle(pw, ph, ORANGE_DARK, pr, INK, 5, y=py), attachment="plate")
    press_at = 0.1
    for n in range(1, 4):
        anims[f"tap{n}"] = {
            "duration": 0.3,
            "parts": {f"button{n}": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(press_at, x=0.92, y=0.92,
                                                                                         curve="easeInOut"),
                                               key(0.3, x=0.94, y=0.94)]}},
            "slots": {f"glow{n}": {"alpha": [key(0, alpha=0, curve="easeOut"), key(press_at, alpha=1)]},
                      f"card-lit{n}": {"alpha": [key(0, alpha=0, curve="easeOut"), key(press_at, alpha=1)]}},
        }
    anims["appear"] = {"duration": 0.7, "parts": {f"button{n}": {"scale": pop_in(0.5 + 0.1 * (n - 1),
                                                                                  start=0.1 * (n - 1))}
                                                  for n in range(1, 4)}}
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": anims}


# ---- Pictures of the scenes ------------------------------------------------------------------

MUSIC_DISC = 144
MUSIC_VIEW = 168  # the button with its shadow
MUSIC_PIXELS = 336
OFF_ICON = "#dfe5eb"


def recoloured(shapes, old, new):
    out = []
    for s in shapes:
        s = dict(s)
        if s["type"] == "group":
            s["shapes"] = recoloured(s["shapes"], old, new)
        for k in ("fill", "color"):
            if s.get(k) == old:
                s[k] = new
        out.append(s)
    return out


def music_button(on):
    """The main menu's music switch: the top bar's orange music button, or, with the
    music off, a grey one with its note pale and struck through."""
    disc = MUSIC_DISC
    note = group(bar_figures.music_icon(), scale=1.15)
    shapes = [ellipse(disc + 6, disc + 6, "#0d3b6640", y=-8)]
    if on:
        shapes += [ellipse(disc, disc, ORANGE, INK, 9), ellipse(78, 26, "#ffffff59", y=40), note]
    else:
        shapes += [ellipse(disc, disc, "#b8c4cf", GREY_DARK, 9), ellipse(78, 26, "#ffffff40", y=40),
                   recoloured([note], WHITE, OFF_ICON)[0],
                   rectangle(124, 18, RED, 9, INK, 5, rotation=45)]
    return shapes


LEVEL_DISC = 164  # a level button, at least 120 units on any screen shape
LEVEL_FACE = 128
LEVEL_VIEW = 180
STAR_SPOTS = [(-36, -28), (0, -34), (36, -28)]  # the three star slots, under the number
STAR_OUTER, STAR_INNER = 17, 8


def padlock():
    """A locked level: a pale veil over the whole button and a padlock on it."""
    shackle = arc_points(0, 8, 22, 0, 180, 16)
    shackle = [(22, -12)] + shackle + [(-22, -12)]
    return [ellipse(LEVEL_DISC, LEVEL_DISC, "#e3eaf1d9"),
            stroke(shackle, INK, 22), stroke(shackle, "#c9d4de", 11),
            stroke([(-27, 14), (-21, 26)], "#ffffffb3", 4),
            rectangle(86, 60, ORANGE, 16, INK, 7, y=-26),
            rectangle(30, 8, "#ffffff8c", 4, x=-18, y=-6),
            ellipse(18, 18, INK, y=-22), polygon([(-5, -26), (-8, -44), (8, -44), (5, -26)], INK)]


BADGE = (220, 88)


def completed_badge():
    """The plate of the count of completed levels ("3/5"), which stands on its right
    part; a green tick on its left says "done"."""
    w, h = BADGE
    tick = [(x * 0.42 - 70, y * 0.42 - 2) for x, y in [(-46, 4), (-14, -30), (48, 36), (34, 50), (-14, 0), (-32, 18)]]
    return [rectangle(w - 8, h - 8, SKY_DEEP, (h - 8) / 2, INK, 7), rectangle(w - 90, 8, "#ffffff40", 4, x=24,
                                                                              y=h / 2 - 17),
            ellipse(64, 64, GREEN, INK, 5, x=-70), polygon(tick, WHITE, INK, 4)]


SIGN = (640, 100)


def region_sign():
    """The plate that names the region on screen, a smaller sister of the bars' title
    plate: paper with a sky rim inside a bold outline, and a shine along its top."""
    w, h = SIGN
    return [rectangle(w - 6, h - 6, "#0d3b6640", (h - 6) / 2, y=-5),
            rectangle(w - 10, h - 12, PAPER, (h - 12) / 2, INK, 7, y=3),
            rectangle(w - 34, h - 34, PAPER, (h - 34) / 2, SKY_MID, 5, y=3),
            rectangle(w - 200, 8, "#ffffffd9", 4, y=h / 2 - 28)]


def write_sprites():
    rasterize(svg(toy_dragon(), TOY_VIEW), ASSETS / SPRITES / "toy-dragon.png", TOY_PIXELS)
    for name, on in (("music-on", True), ("music-off", False)):
        rasterize(svg(music_button(on), MUSIC_VIEW), ASSETS / SPRITES / f"{name}.png", MUSIC_PIXELS)
    rasterize(svg(padlock(), LEVEL_VIEW), ASSETS / SPRITES / "padlock.png", 2 * LEVEL_VIEW)
    w, h = BADGE
    rasterize(svg(completed_badge(), w, height=h), ASSETS / SPRITES / "completed-badge.png", 2 * w, 2 * h)
    w, h = SIGN
    rasterize(svg(region_sign(), w, height=h), ASSETS / SPRITES / "region-sign.png", 2 * w, 2 * h)
    rw, rh = region_art.REGION_SIZE
    for region in region_art.THINGS:
        rasterize(svg(region_art.picture(region), rw, height=rh), ASSETS / SPRITES / f"region-{region}.png",
                  round(1.5 * rw), round(1.5 * rh))


# ---- Level button ----------------------------------------------------------------------------

LEVEL_APPEAR = 0.6
NUMBER_AT = 0.3  # "appear-number": the number shows and the next level starts to appear
LEVEL_LOOP = 2.4


def level_button():
    """An orange button with a cream face: the number text stands on the face, the
    stars under it. The code fills the star slots and the padlock at "appear-number",
    where they pop in."""
    parts = [{"name": "root"}, {"name": "press", "parent": "root"}, {"name": "pop", "parent": "press"},
             {"name": "breath", "parent": "pop"}, {"name": "stars", "parent": "breath"},
             {"name": "lock", "parent": "breath"}]
    slots_ = [slot("glow", "root", color=HIDDEN), slot("shadow", "pop"), slot("disc", "breath"),
              slot("shine", "breath"), slot("face", "breath")]
    attachments = {
        "glow": {"glow": ellipse(LEVEL_DISC + 40, LEVEL_DISC + 40, YELLOW_LIGHT)},
        "shadow": {"shadow": ellipse(LEVEL_DISC + 6, LEVEL_DISC + 6, "#0d3b6640", y=-9)},
        "disc": {"disc": ellipse(LEVEL_DISC, LEVEL_DISC, ORANGE, INK, 10)},
        "shine": {"shine": ellipse(84, 22, "#ffffff73", y=LEVEL_DISC / 2 - 15)},
        "face": {"face": ellipse(LEVEL_FACE, LEVEL_FACE, CREAM, ORANGE_DARK, 5)},
    }
    for b, (x, y) in enumerate(STAR_SPOTS, start=1):
        points = [(x + px, y + py) for px, py in puzzle_figures.star(5, STAR_OUTER, STAR_INNER)]
        slots_.append(empty_slot(f"stella{b}", "stars"))
        attachments[f"stella{b}"] = {"stella": polygon(points, PALE_STAR, PALE_STAR_EDGE, 4)}
    for b, (x, y) in enumerate(STAR_SPOTS, start=1):
        points = [(x + px, y + py) for px, py in puzzle_figures.star(5, STAR_OUTER + 1, STAR_INNER + 0.5)]
        slots_.append(empty_slot(f"stella-attiva{b}", "stars"))
        attachments[f"stella-attiva{b}"] = {"stella-attiva": polygon(points, YELLOW, INK, 4)}
    slots_.append(empty_slot("lucchetto", "lock"))
    attachments["lucchetto"] = {"lucchetto": image(sprite("padlock"), LEVEL_VIEW, LEVEL_VIEW)}
    late_pop = [key(0, x=0, y=0), key(NUMBER_AT, x=0, y=0, curve="easeOut"), key(NUMBER_AT + 0.13, x=1.25, y=1.25,
                                                                                  curve="easeInOut"),
                key(LEVEL_APPEAR, x=1, y=1)]
    animations = {
        "appear2": {
            "duration": LEVEL_APPEAR,
            "events": [{"name": "appear-number", "time": NUMBER_AT}],
            "parts": {"pop": {"scale": pop_in(0.45)[:-1] + [key(0.45, x=1, y=1), key(LEVEL_APPEAR, x=1, y=1)]},
                      "stars": {"scale": late_pop}, "lock": {"scale": late_pop}},
        },
        "loop1": {
            "duration": LEVEL_LOOP,
            "parts": {"breath": {"scale": scale_pulse(LEVEL_LOOP, 1.0, 1.03)}},
            "slots": {"shine": {"alpha": pulse(LEVEL_LOOP, 1.0, 0.55)}},
        },
        # Held down: the button sinks a little into a warm glow until the finger lifts.
        "tap_add": {
            "duration": 0.8,
            "parts": {"press": {"scale": scale_pulse(0.8, 0.9, 0.92)}},
            "slots": {"glow": {"alpha": pulse(0.8, 0.75, 1.0)}},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Arrow -----------------------------------------------------------------------------------

ARROW_DISC = 150


def arrow():
    """The round arrow button, pointing right; the arrow nudges the way it goes."""
    parts = [{"name": "root"}, {"name": "press", "parent": "root"}, {"name": "icon", "parent": "press"}]
    slots_ = [slot("glow", "root", color=HIDDEN), slot("halo", "root", color=with_alpha(WHITE, 0.3)),
              slot("shadow", "press"), slot("disc", "press"), slot("shine", "press"), slot("arrow", "icon")]
    body = [(-40, 15), (4, 15), (4, 38), (44, 0), (4, -38), (4, -15), (-40, -15)]
    attachments = {
        "glow": {"glow": ellipse(ARROW_DISC + 40, ARROW_DISC + 40, YELLOW_LIGHT)},
        "halo": {"halo": ellipse(ARROW_DISC + 28, ARROW_DISC + 28, WHITE)},
        "shadow": {"shadow": ellipse(ARROW_DISC + 6, ARROW_DISC + 6, "#0d3b6640", y=-8)},
        "disc": {"disc": ellipse(ARROW_DISC, ARROW_DISC, ORANGE, INK, 10)},
        "shine": {"shine": ellipse(80, 24, "#ffffff73", y=ARROW_DISC / 2 - 18)},
        "arrow": {"arrow": polygon([(x + 2, y) for x, y in body], WHITE, INK, 7)},
    }
    animations = {
        "loop": {
            "duration": 1.6,
            "parts": {"icon": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(0.5, x=9, y=0,
                                                                                      curve="easeInOut"),
                                             key(1.0, x=0, y=0), key(1.6, x=0, y=0)]}},
            "slots": {"halo": {"alpha": pulse(1.6, 0.3, 0.65)}},
        },
        "tap": {
            "duration": 0.8,
            "parts": {"press": {"scale": scale_pulse(0.8, 0.88, 0.9)}},
            "slots": {"glow": {"alpha": pulse(0.8, 0.8, 1.0)}, "halo": {"alpha": still(0.8, alpha=0)}},
        },
    }
    return {"parts": parts, "slots": slots_, "attachments": attachments, "animations": animations}


# ---- Coming-soon picture -----------------------------------------------------------------------

GIFT_LOOP = 2.4


def coming_soon():
    """A gift with a big bow hops, its lid lifts for a peek at a warm light inside and
    closes again: something nice is on its way."""
    parts = [{"name": "root"}, {"name": "gift", "parent": "root"}, {"name": "lid", "parent": "gift", "x": -100,
                                                                    "y": 60},
             {"name": "light", "parent": "gift", "y": 60}]
    slots_, attachments = [], {}

    def add(name, part, shape, color=None):
        slots_.append(slot(name, part, color=color))
        attachments[name] = {name: shape}

    add("shadow", "root", ellipse(260, 44, "#0d3b6640", y=-118))
    add("light", "light", polygon([(-70, 0), (-130, 150), (130, 150), (70, 0)], YELLOW_LIGHT), HIDDEN)
    add("box", "gift", rectangle(200, 170, ORANGE, 22, INK, 10, y=-30))
    add("box-shade", "gift", rectangle(20, 150, "#00000000", 8, y=-34))
    add("ribbon", "gift", rectangle(40, 170, YELLOW, 4, INK, 6, y=-30))
    add("box-shine", "gift", rectangle(50, 10, "#ffffff8c", 5, x=-56, y=38))
    # The lid hangs from its left corner, so that it tips open to the right.
    add("lid", "lid", rectangle(226, 52, ORANGE_DEEP, 18, INK, 10, x=100, y=4))
    add("lid-ribbon", "lid", rectangle(42, 52, YELLOW, 4, INK, 6, x=100, y=4))
    add("bow-left", "lid", ellipse(70, 42, YELLOW, INK, 7, x=70, y=50))
    add("bow-right", "lid", ellipse(70, 42, YELLOW, INK, 7, x=130, y=50))
    attachments["bow-left"]["bow-left"]["rotation"] = -28
    attachments["bow-right"]["bow-right"]["rotation"] = 28
    add("bow-knot", "lid", ellipse(32, 30, YELLOW, INK, 6, x=100, y=36))
    twinkles = [(-150, 80), (150, 110), (-120, 170), (130, -40)]
    for i, (x, y) in enumerate(twinkles, start=1):
        parts.append({"name": f"twinkle{i}", "parent": "root", "x": x, "y": y})
        add(f"twinkle{i}", f"twinkle{i}", polygon(puzzle_figures.star(4, 20, 6), WHITE, YELLOW, 3), HIDDEN)
    p = GIFT_LOOP
    hop_up = [key(0, x=0, y=0), key(0.15, x=0, y=0, curve="easeOut"), key(0.35, x=0, y=18, curve="easeIn"),
              key(0.55, x=0, y=0), key(p, x=0, y=0)]
    squash = [key(0, x=1, y=1), key(0.1, x=1.05, y=0.95, curve="easeOut"), key(0.3, x=0.97, y=1.04,
                                                                              curve="easeInOut"),
              key(0.55, x=1.04, y=0.96, curve="easeInOut"), key(0.7, x=1, y=1), key(p, x=1, y=1)]
    lid_open = [key(0, angle=0), key(0.6, angle=0, curve="easeOut"), key(0.85, angle=16, curve="easeInOut"),
                key(1.35, angle=13, curve="easeInOut"), key(1.6, angle=0), key(p, angle=0)]
    lid_lift = [key(0, x=0, y=0), key(0.6, x=0, y=0, curve="easeOut"), key(0.85, x=0, y=16, curve="easeInOut"),
                key(1.6, x=0, y=0), key(p, x=0, y=0)]
    animation_parts = {"gift": {"translate": hop_up, "scale": squash},
                       "lid": {"rotate": lid_open, "translate": lid_lift}}
    animation_slots = {"light": {"alpha": [key(0, alpha=0), key(0.65, alpha=0, curve="easeOut"),
                                           key(0.9, alpha=0.85, curve="easeInOut"), key(1.3, alpha=0.7,
                                                                                        curve="easeIn"),
                                           key(1.55, alpha=0), key(p, alpha=0)]}}
    for i in range(1, 5):
        at = 0.2 + 0.55 * (i - 1)
        animation_slots[f"twinkle{i}"] = {"alpha": [key(0, alpha=0), key(at, alpha=0, curve="easeOut"),
                                                    key(at + 0.2, alpha=1, curve="easeIn"), key(at + 0.5, alpha=0),
                                                    key(p, alpha=0)]}
        animation_parts[f"twinkle{i}"] = {"scale": [key(0, x=0.5, y=0.5), key(at, x=0.5, y=0.5, curve="easeOut"),
                                                    key(at + 0.2, x=1.1, y=1.1, curve="easeIn"),
                                                    key(at + 0.5, x=0.5, y=0.5), key(p, x=0.5, y=0.5)]}
    return {"parts": parts, "slots": slots_, "attachments": attachments,
            "animations": {"loop": {"duration": p, "parts": animation_parts, "slots": animation_slots}}}


if __name__ == "__main__":
    write_sprites()
    write("splash-dragon", menu_dragon())
    write("activity-menu", activity_menu())
    write("level-button", level_button())
    write("arrow", arrow())
    write("coming-soon", coming_soon())
