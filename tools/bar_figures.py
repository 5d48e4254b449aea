#!/usr/bin/env python3
"""Writes the figures of the controls shared by the activities (assets/figures/bars/
*.json) and the icons they show (assets/bars/*.png):

- bottom-bar: the strip along the bottom with the big round play / stop button;
- categories: the column of four category tabs;
- wheel: the gear that turns while a program plays;
- top-bar: the strip along the top with the home and music buttons, and
  tutorial-button, the round "?" button;
- background-drawing: the calm blueprint of the dragon's world behind Free Mode and
  Sequence Mode;
- red-light: the small warning light that flashes now and then.

The figures are centred on their origin, in units of the 1920 x 1080 canvas; where
each button and tab sits is written beside its constant below, for the scenes to put
their clickables there. Only the background drawing sets mix durations (between its
sequence loop and its sending loop, which are both set, never queued). Run it again
after a change and commit what it writes:

    python3 tools/bar_figures.py
"""

import math
import pathlib

from figure_shapes import (arc_band, ellipse, fade, image, key, polygon, pop_in, pulse, rectangle, scale_pulse, slot,
                           write_figure)
import action_figures
from palette import (BLUE, GREEN, GREY, GREY_DARK, INK, ORANGE, ORANGE_DARK, ORANGE_DEEP, PAPER, PINK, RED, RED_DARK,
                     SKY, SKY_DEEP, SKY_LIGHT, SKY_MID, WHITE, YELLOW, YELLOW_LIGHT)
from shape_art import arc_points, edged_stroke, group, rasterize, stroke, svg

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "figures" / "bars"
SPRITES = "bars"
HIDDEN = "#ffffff00"


def write(name, figure):
    write_figure(OUT, name, figure)


def press(duration, low=0.86, high=1.06):
    """Scale keys of a button pushed in and springing back."""
    return [key(0, x=1, y=1, curve="easeOut"), key(duration * 0.33, x=low, y=low, curve="easeInOut"),
            key(duration * 0.72, x=high, y=high, curve="easeInOut"), key(duration, x=1, y=1)]


def colour_keys(*pairs):
    return [key(t, color=c, curve="easeInOut") for t, c in pairs[:-1]] + [key(pairs[-1][0], color=pairs[-1][1])]


# ---- Icons -------------------------------------------------------------------------------

ICON_VIEW = 112
ICON_PIXELS = 224
TAB_VIEW = 150  # a whole tab, background and icon
TAB_PIXELS = 300
TAB_SIZE = 140
TAB_RADIUS = 32


def tab_background():
    return rectangle(TAB_SIZE, TAB_SIZE, WHITE, TAB_RADIUS, SKY, 8)


def movements_icon():
    """Four arrows out of one centre."""
    arrow = [(0, 52), (22, 30), (8, 30), (8, 14), (-8, 14), (-8, 30), (-22, 30)]
    shapes = []
    for turn in range(4):
        a = math.radians(90 * turn)
        points = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in arrow]
        shapes.append(polygon(points, BLUE, INK, 5))
    return shapes + [ellipse(18, 18, WHITE, INK, 4)]


def gear_points(teeth, outer, inner, cx=0.0, cy=0.0):
    out = []
    step = 360 / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-step * 0.28, outer), (step * 0.18, outer), (step * 0.28, inner), (step * 0.72, inner)):
            out.append((cx + r * math.cos(math.radians(a + da)), cy + r * math.sin(math.radians(a + da))))
    return out


def engines_icon():
    """A wing over a turning gear: the parts of the dragon that move."""
    gear = [polygon(gear_points(8, 34, 25, 14, -16), GREY, INK, 5), ellipse(18, 18, WHITE, INK, 4, x=14, y=-16)]
    wing = group(action_figures.wing(12), x=-30, y=-6, scale=1.05)
    return gear + [wing]


def effects_icon(y=0.0):
    """A flame with sparks."""
    flame = [(0, 46), (12, 26), (26, 8), (28, -14), (16, -34), (0, -40), (-16, -34), (-28, -14), (-24, 6), (-14, 16),
             (-10, 6), (-4, 22)]
    inner = [(2, 12), (10, -2), (14, -16), (6, -28), (-6, -28), (-14, -18), (-10, -6), (-4, -10)]
    sparks = [group([action_figures.burst(4, 12, 4, YELLOW)], x=32, y=30),
              group([action_figures.burst(4, 12, 4, YELLOW)], x=-34, y=30, rotation=20)]
    return [group([polygon(flame, ORANGE_DEEP, INK, 5), polygon(inner, YELLOW)], y=y)] + sparks


def reactions_icon(y=0.0):
    """A smiling face with a heart beside it."""
    face = [ellipse(66, 66, YELLOW, INK, 5, x=-8, y=-6),
            ellipse(8, 10, INK, x=-20, y=2), ellipse(8, 10, INK, x=4, y=2),
            stroke(arc_points(-8, -8, 16, 200, 340, 8), INK, 5)]
    heart = polygon(action_figures.heart_points(40, 26, 22), PINK, INK, 4)
    return [group(face + [heart], y=y)]


def mix_icon():
    """Wing, flame and heart together, for the tab that holds all of them."""
    wing = group(action_figures.wing(8), x=-34, y=-2, scale=0.7)
    flame = group(effects_icon()[:1], x=22, y=16, scale=0.62)
    heart = polygon(action_figures.heart_points(38, 14, -34), PINK, INK, 4)
    return [wing, flame, heart]


def home_icon():
    """A little house with a red roof."""
    walls = rectangle(50, 40, WHITE, 6, INK, 5, y=-14)
    roof = polygon([(-36, 8), (0, 38), (36, 8)], RED, INK, 5)
    chimney = rectangle(10, 20, RED, 2, INK, 4, x=20, y=24)
    door = rectangle(14, 22, ORANGE_DARK, 4, INK, 3, y=-23)
    return [group([chimney, group([walls, roof], merge=True), door], y=4, scale=1.3)]


def music_icon():
    """Two notes joined by a beam."""
    heads = [ellipse(22, 16, WHITE, INK, 5, x=-16, y=-22), ellipse(22, 16, WHITE, INK, 5, x=20, y=-16)]
    stems = [rectangle(7, 52, WHITE, 2, INK, 5, x=-6, y=4), rectangle(7, 52, WHITE, 2, INK, 5, x=30, y=10)]
    beam = polygon([(-9.5, 30), (33.5, 40), (33.5, 28), (-9.5, 18)], WHITE, INK, 5)
    for h in heads:
        h["rotation"] = 20
    return [group(stems + [beam] + heads, merge=True)]


def question_icon():
    hook = edged_stroke(arc_points(0, 14, 18, 160, -90, 12) + [(0, -14)], WHITE, 12, INK, 5)
    dot = ellipse(16, 16, WHITE, INK, 5, y=-34)
    return hook + [dot]


def write_icons():
    icons = {"tab-movements": movements_icon(), "tab-engines": engines_icon(), "tab-mix": mix_icon(),
             "home-icon": home_icon(), "music-icon": music_icon(), "question-icon": question_icon()}
    for name, shapes in icons.items():
        rasterize(svg(shapes, ICON_VIEW), ASSETS / SPRITES / f"{name}.png", ICON_PIXELS)
    # The last two tabs disappear whole in Sequence Mode, so their pictures carry the
    # tab's background too.
    for name, shapes in (("tab-effects", effects_icon(-2)), ("tab-reactions", reactions_icon(-2))):
        rasterize(svg([tab_background()] + shapes, TAB_VIEW), ASSETS / SPRITES / f"{name}.png", TAB_PIXELS)


# ---- Bottom bar --------------------------------------------------------------------------

BUTTON_Y = -10  # the button's centre; the strip spans y -95 to 25, its bump reaches 96
BUTTON_SIZE = 170
LAMP_X = (-860, -640, -420, -260, 260, 420, 640, 860)
WAVES = 3


def bottom_bar():
    parts = [{"name": "root"}, {"name": "button", "parent": "root", "y": BUTTON_Y}]
    slots = [slot("bump-rim", "root"), slot("strip-rim", "root"), slot("strip", "root"), slot("bump", "root")]
    attachments = {
        "bump-rim": {"bump-rim": ellipse(212, 212, SKY_MID, y=BUTTON_Y)},
        "strip-rim": {"strip-rim": rectangle(1920, 12, SKY_MID, y=30)},
        "strip": {"strip": rectangle(1920, 120, SKY, y=-35)},
        "bump": {"bump": ellipse(196, 196, SKY, y=BUTTON_Y)},
    }
    for i, x in enumerate(LAMP_X):
        slots.append(slot(f"lamp{i + 1}", "root", "lamp", color="#ffffffb3"))
        attachments[f"lamp{i + 1}"] = {"lamp": ellipse(24, 24, SKY_LIGHT, SKY_DEEP, 4, x=x, y=-35)}
    for side, sign in (("right", 1), ("left", -1)):
        for i in range(WAVES):
            name = f"wave-{side}{i + 1}"
            slots.append(slot(name, "root", "wave", color=HIDDEN))
            centre = 0 if sign > 0 else 180
            attachments[name] = {"wave": polygon(arc_band(0, BUTTON_Y, 118 + 26 * i, 12, centre - 28, centre + 28, 10),
                                                 WHITE)}
    slots += [slot("glow", "button", color=HIDDEN), slot("button", "button", "play-off"), slot("shine", "button"),
              slot("icon", "button", "play-icon")]
    attachments.update({
        "glow": {"glow": ellipse(212, 212, WHITE)},
        "button": {
            "play-off": ellipse(BUTTON_SIZE, BUTTON_SIZE, "#b8c4cf", GREY_DARK, 10),
            "play": ellipse(BUTTON_SIZE, BUTTON_SIZE, GREEN, INK, 10),
            "stop-off": ellipse(BUTTON_SIZE, BUTTON_SIZE, "#d4a9ad", "#7a5b5f", 10),
            "stop": ellipse(BUTTON_SIZE, BUTTON_SIZE, RED, INK, 10),
        },
        "shine": {"shine": ellipse(104, 36, "#ffffff59", y=46)},
        "icon": {
            "play-icon": polygon([(-22, -36), (-22, 36), (40, 0)], WHITE, INK, 7),
            "stop-icon": rectangle(64, 64, WHITE, 12, INK, 7),
        },
    })
    green_glow, red_glow = "#c7f5a8", "#ffc4b8"
    off_icon = "#dfe5eb"

    def look(button, icon, icon_colour=WHITE, glow=None):
        """Slot keys at the start of an animation: what the button shows."""
        out = {"button": {"attachment": [key(0, name=button)]},
               "icon": {"attachment": [key(0, name=icon)], "color": [key(0, color=icon_colour)]}}
        if glow:
            out["glow"] = {"color": glow}
        return out

    def with_alpha(colour, alpha):
        return colour + f"{round(alpha * 255):02x}"

    def glow_pulse(colour, period, low, high):
        return [key(0, color=with_alpha(colour, low), curve="easeInOut"),
                key(period / 2, color=with_alpha(colour, high), curve="easeInOut"),
                key(period, color=with_alpha(colour, low))]

    def wave_cycle(period):
        out = {}
        for side in ("right", "left"):
            for i in range(WAVES):
                t = period * i / WAVES
                lit = period / WAVES
                keys = [key(0, alpha=0.15)]
                if t > 0:
                    keys.append(key(t, alpha=0.15, curve="easeOut"))
                keys += [key(t + lit * 0.5, alpha=1, curve="easeInOut"), key(t + lit * 1.6, alpha=0.15)]
                if keys[-1]["time"] > period:
                    keys[-1] = key(period, alpha=0.15)
                elif keys[-1]["time"] < period:
                    keys.append(key(period, alpha=0.15))
                out[f"wave-{side}{i + 1}"] = {"alpha": keys}
        return out

    def waves_alpha(keys_fn):
        return {f"wave-{side}{i + 1}": {"alpha": keys_fn(i)} for side in ("right", "left") for i in range(WAVES)}

    def switched(at, first, second):
        """Button and icon swap from `first` to `second` (attachment names) at `at`."""
        return {"button": {"attachment": [key(0, name=first[0]), key(at, name=second[0])]},
                "icon": {"attachment": [key(0, name=first[1]), key(at, name=second[1])],
                         "color": [key(0, color=WHITE)]}}

    animations = {
        "loop-play-off": {"duration": 2.0, "slots": look("play-off", "play-icon", off_icon)},
        "loop-play": {
            "duration": 1.6,
            "parts": {"button": {"scale": scale_pulse(1.6, 1.0, 1.05)}},
            "slots": look("play", "play-icon", glow=glow_pulse(green_glow, 1.6, 0.35, 0.85)),
        },
        "play-game": {
            "duration": 0.4,
            "parts": {"button": {"scale": press(0.4)}},
            "slots": {**switched(0.13, ("play", "play-icon"), ("stop", "stop-icon")),
                      "glow": {"color": colour_keys((0, with_alpha(green_glow, 0.8)), (0.13, "#ffffffff"),
                                                    (0.4, with_alpha(red_glow, 0.5)))}},
        },
        "play-sequence": {
            "duration": 0.4,
            "parts": {"button": {"scale": press(0.4)}},
            "slots": {**look("play", "play-icon"),
                      "glow": {"color": colour_keys((0, with_alpha(green_glow, 0.8)), (0.13, "#ffffffff"),
                                                    (0.4, with_alpha(green_glow, 0.5)))},
                      **waves_alpha(lambda i: [key(0, alpha=0), key(0.1 + 0.08 * i, alpha=0, curve="easeOut"),
                                               key(0.4, alpha=0.15)])},
        },
        "loop-stop-off": {"duration": 2.0, "slots": look("stop-off", "stop-icon", off_icon)},
        "loop-stop": {
            "duration": 1.6,
            "parts": {"button": {"scale": scale_pulse(1.6, 1.0, 1.04)}},
            "slots": look("stop", "stop-icon", glow=glow_pulse(red_glow, 1.6, 0.45, 0.9)),
        },
        "loop-play-sequence": {
            "duration": 1.2,
            "parts": {"button": {"scale": scale_pulse(1.2, 1.0, 1.03)}},
            "slots": {**look("play", "play-icon", glow=glow_pulse(green_glow, 1.2, 0.5, 0.9)), **wave_cycle(1.2)},
        },
        "stop-free": {
            "duration": 0.3,
            "parts": {"button": {"scale": press(0.3)}},
            "slots": look("stop", "stop-icon", glow=colour_keys((0, with_alpha(red_glow, 0.4)), (0.1, "#ffffffff"),
                                                                (0.3, with_alpha(red_glow, 0.4)))),
        },
        "stop-game": {
            "duration": 0.5,
            "events": [{"name": "ruota-disappear", "time": 0.2}],
            "parts": {"button": {"scale": press(0.5)}},
            "slots": {**switched(0.16, ("stop", "stop-icon"), ("play", "play-icon")),
                      "glow": {"color": colour_keys((0, with_alpha(red_glow, 0.6)), (0.16, "#ffffffff"),
                                                    (0.5, with_alpha(green_glow, 0.35)))}},
        },
        "stop-sequence": {
            "duration": 0.5,
            "events": [{"name": "ruota-disappear", "time": 0.2}],
            "parts": {"button": {"scale": press(0.5, 0.9, 1.04)}},
            "slots": {**look("play", "play-icon",
                             glow=colour_keys((0, with_alpha(green_glow, 0.7)), (0.5, with_alpha(green_glow, 0.35)))),
                      **waves_alpha(lambda i: [key(0, alpha=0.6, curve="easeIn"), key(0.2 + 0.06 * i, alpha=0)])},
        },
        # The level menu shows the strip alone, its lamps glowing one after another.
        "level-menu": {
            "duration": 3.2,
            "slots": {**{n: {"alpha": [key(0, alpha=0)]} for n in ("bump-rim", "bump", "button", "shine", "icon")},
                      **{f"lamp{i + 1}": {"alpha": lamp_wave(i, 3.2)} for i in range(len(LAMP_X))}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


def lamp_wave(i, period, low=0.45, high=1.0):
    """A light that goes round the lamps from left to right, once a period."""
    peak = period * (i + 0.5) / len(LAMP_X)
    width = period / len(LAMP_X)
    keys = [key(0, alpha=low)]
    if peak - width > 0:
        keys.append(key(peak - width, alpha=low, curve="easeInOut"))
    keys.append(key(peak, alpha=high, curve="easeInOut"))
    keys.append(key(min(peak + width, period), alpha=low))
    if keys[-1]["time"] < period:
        keys.append(key(period, alpha=low))
    return keys


# ---- Category tabs -----------------------------------------------------------------------

TAB_Y = (240, 80, -80, -240)  # centres of tabs 1 to 4, each TAB_SIZE square, at x 0
PLAIN = "#bed0e6"  # a tab that is not selected is a little paler
SELECTED_SCALE = 1.12


def categories():
    parts = [{"name": "root"}] + [{"name": f"tab{i + 1}", "parent": "root", "y": y} for i, y in enumerate(TAB_Y)]
    slots = [slot(f"frame{i + 1}", f"tab{i + 1}", "frame", color=HIDDEN) for i in range(4)]
    slots += [slot("back1", "tab1", "back", PLAIN), slot("icona-movimenti", "tab1", color=PLAIN),
              slot("back2", "tab2", "back", PLAIN), slot("icona-motori", "tab2", color=PLAIN),
              slot("icona-effetti", "tab3", color=PLAIN), slot("icona-reazioni", "tab4", color=PLAIN)]
    icon = ICON_VIEW
    attachments = {f"frame{i + 1}": {"frame": rectangle(178, 178, ORANGE, 46, INK, 6)} for i in range(4)}
    attachments.update({
        "back1": {"back": tab_background()},
        "back2": {"back": tab_background()},
        "icona-movimenti": {"icona-movimenti": image(f"{SPRITES}/tab-movements", icon, icon)},
        "icona-motori": {"icona-motori": image(f"{SPRITES}/tab-engines", icon, icon),
                         "icona-mix": image(f"{SPRITES}/tab-mix", icon, icon)},
        "icona-effetti": {"icona-effetti": image(f"{SPRITES}/tab-effects", TAB_VIEW, TAB_VIEW)},
        "icona-reazioni": {"icona-reazioni": image(f"{SPRITES}/tab-reactions", TAB_VIEW, TAB_VIEW)},
    })
    tab_slots = {1: ["back1", "icona-movimenti"], 2: ["back2", "icona-motori"], 3: ["icona-effetti"],
                 4: ["icona-reazioni"]}

    def selected(n, keys_scale):
        lit = {name: {"color": [key(0, color=WHITE)]} for name in tab_slots[n]}
        return {f"tab{n}": {"scale": keys_scale}}, {f"frame{n}": {"alpha": [key(0, alpha=1)]}, **lit}

    animations = {}
    s = SELECTED_SCALE
    for n in range(1, 5):
        parts_keys, slot_keys = selected(n, [key(0, x=s, y=s, curve="easeOut"), key(0.12, x=s + 0.08, y=s + 0.08,
                                                                                     curve="easeInOut"),
                                             key(0.32, x=s, y=s), key(2.4, x=s, y=s)])
        animations[f"active{n}"] = {"duration": 2.4, "parts": parts_keys, "slots": slot_keys}
    # The tabs pop in one after another; the first ends selected, as "active1" goes on.
    appear_parts = {}
    for n in range(1, 5):
        start = 0.08 * (n - 1)
        keys = pop_in(start + 0.36, start=start)
        if n == 1:
            keys = [dict(k, x=round(k["x"] * s, 4), y=round(k["y"] * s, 4)) for k in keys]
        appear_parts[f"tab{n}"] = {"scale": keys}
    animations["appear"] = {
        "duration": 0.6,
        "parts": appear_parts,
        "slots": {"frame1": {"alpha": fade(0.2, 0.36)}, **{n: {"color": [key(0, color=WHITE)]} for n in tab_slots[1]}},
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Wheel -------------------------------------------------------------------------------

def wheel():
    parts = [{"name": "root"}, {"name": "pop", "parent": "root"}, {"name": "gear", "parent": "pop"}]
    slots = [slot("shadow", "pop"), slot("gear", "gear"), slot("disc", "gear")]
    attachments = {
        "shadow": {"shadow": ellipse(204, 204, "#0d3b6633", y=-8)},
        "gear": {"gear": polygon(gear_points(10, 100, 80), ORANGE, INK, 8)},
        "disc": {"disc": ellipse(122, 122, YELLOW, INK, 6)},
    }
    for i in range(5):
        a = math.radians(90 + 72 * i)
        slots.append(slot(f"hole{i + 1}", "gear", "hole"))
        attachments[f"hole{i + 1}"] = {"hole": ellipse(24, 24, ORANGE_DARK, INK, 4, x=round(38 * math.cos(a), 2),
                                                       y=round(38 * math.sin(a), 2))}
    slots += [slot("hub", "gear"), slot("hub-shine", "gear")]
    attachments["hub"] = {"hub": ellipse(34, 34, INK)}
    attachments["hub-shine"] = {"hub-shine": ellipse(10, 10, SKY_LIGHT, x=-5, y=5)}
    turn = 6.0  # seconds a turn
    animations = {
        "loop": {"duration": turn,
                 "parts": {"gear": {"rotate": [key(turn * q / 4, angle=-90 * q) for q in range(5)]}}},
        "appear_add": {"duration": 0.35, "parts": {"pop": {"scale": pop_in(0.35)}}},
        "disappear_add": {
            "duration": 0.45,
            "parts": {"pop": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.12, x=1.1, y=1.1, curve="easeIn"),
                                        key(0.45, x=0, y=0)]}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Top bar -----------------------------------------------------------------------------

HOME_X = -840  # the home button's centre (y 0), a circle of BAR_BUTTON units
MUSIC_X = 840  # the music button's centre (y 0)
BAR_BUTTON = 130
TITLE_PLATE = (860, 96)  # the light plate for the title, centred at (0, 12)


def round_button(fill, outline=INK):
    return ellipse(BAR_BUTTON, BAR_BUTTON, fill, outline, 8)


def top_bar():
    parts = [{"name": "root"}, {"name": "home", "parent": "root", "x": HOME_X},
             {"name": "music", "parent": "root", "x": MUSIC_X}, {"name": "note", "parent": "music"}]
    slots = [slot("strip", "root"), slot("strip-rim", "root"), slot("plate", "root"),
             slot("home-shadow", "home", "shadow"), slot("home-button", "home"), slot("home-shine", "home", "shine"),
             slot("home-icon", "home"),
             slot("music-shadow", "music", "shadow"), slot("music-button", "music", "music-on"),
             slot("music-shine", "music", "shine"), slot("music-icon", "note"), slot("music-slash", "music",
                                                                                    color=HIDDEN)]
    shine = ellipse(70, 24, "#ffffff59", y=36)
    shadow = ellipse(BAR_BUTTON + 6, BAR_BUTTON + 6, "#0d3b6640", y=-8)
    attachments = {
        "strip": {"strip": rectangle(1920, 112, SKY, y=20)},
        "strip-rim": {"strip-rim": rectangle(1920, 12, SKY_MID, y=-42)},
        "plate": {"plate": rectangle(TITLE_PLATE[0], TITLE_PLATE[1], PAPER, 40, SKY_MID, 6, y=12)},
        "home-shadow": {"shadow": shadow},
        "home-button": {"home-button": round_button(ORANGE)},
        "home-shine": {"shine": shine},
        "home-icon": {"home-icon": image(f"{SPRITES}/home-icon", ICON_VIEW, ICON_VIEW)},
        "music-shadow": {"shadow": shadow},
        "music-button": {"music-on": round_button(ORANGE), "music-off": round_button("#b8c4cf", GREY_DARK)},
        "music-shine": {"shine": shine},
        "music-icon": {"music-icon": image(f"{SPRITES}/music-icon", ICON_VIEW, ICON_VIEW)},
        "music-slash": {"music-slash": rectangle(112, 16, RED, 8, INK, 5, rotation=45)},
    }
    tap = press(0.3, 0.86, 1.08)
    animations = {
        "loop": {
            "duration": 2.4,
            "parts": {"note": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(1.2, x=0, y=5, curve="easeInOut"),
                                             key(2.4, x=0, y=0)],
                               "rotate": [key(0, angle=0, curve="easeInOut"), key(0.6, angle=6, curve="easeInOut"),
                                          key(1.8, angle=-6, curve="easeInOut"), key(2.4, angle=0)]}},
            "slots": {"music-button": {"attachment": [key(0, name="music-on")]},
                      "music-icon": {"color": [key(0, color=WHITE)]}, "music-slash": {"alpha": [key(0, alpha=0)]}},
        },
        "loop-off": {
            "duration": 2.4,
            "slots": {"music-button": {"attachment": [key(0, name="music-off")]},
                      "music-icon": {"color": [key(0, color="#9aa6b2")]},
                      "music-slash": {"alpha": [key(0, alpha=1)]}},
        },
        "tap-home_add": {"duration": 0.3, "parts": {"home": {"scale": tap}}},
        "tap-audio_add": {"duration": 0.3, "parts": {"music": {"scale": tap}}},
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


def tutorial_button():
    """The round "?" button that opens the activity's explanation."""
    parts = [{"name": "root"}, {"name": "button", "parent": "root"}]
    slots = [slot("glow", "root", color="#ffffff66"), slot("shadow", "button"), slot("button", "button"),
             slot("shine", "button"), slot("icon", "button")]
    attachments = {
        "glow": {"glow": ellipse(BAR_BUTTON + 30, BAR_BUTTON + 30, YELLOW_LIGHT)},
        "shadow": {"shadow": ellipse(BAR_BUTTON + 6, BAR_BUTTON + 6, "#0d3b6640", y=-8)},
        "button": {"button": round_button(YELLOW)},
        "shine": {"shine": ellipse(70, 24, "#ffffff73", y=36)},
        "icon": {"icon": image(f"{SPRITES}/question-icon", ICON_VIEW, ICON_VIEW)},
    }
    animations = {
        "loop": {
            "duration": 2.4,
            "parts": {"button": {"rotate": [key(0, angle=0, curve="easeInOut"), key(0.6, angle=5, curve="easeInOut"),
                                            key(1.8, angle=-5, curve="easeInOut"), key(2.4, angle=0)]}},
            "slots": {"glow": {"alpha": pulse(2.4, 0.3, 0.8)}},
        },
        "tap": {"duration": 0.3, "parts": {"button": {"scale": press(0.3, 0.86, 1.08)}}},
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Background drawing ------------------------------------------------------------------

LINE_W = "#ffffffb3"  # the drawing's lines
WASH = "#ffffff2e"  # and its fills


BOTTOM = -540  # the foot of the canvas, where the hills are cut off


def hill(cx, top, half, edge=960):
    """A rounded mound from the foot of the canvas up to `top`, `half` wide on each
    side of `cx`, cut off at the canvas's sides."""
    left, right = max(cx - half, -edge), min(cx + half, edge)
    points = []
    for i in range(41):
        x = left + (right - left) * i / 40
        t = (x - cx) / half
        points.append((x, BOTTOM + (top - BOTTOM) * math.cos(math.pi / 2 * t) ** 2))
    return [(left, BOTTOM)] + points + [(right, BOTTOM)]


def background_drawing():
    """A blueprint of the dragon's world in white lines on the sky: a faint grid, hills,
    clouds, a windmill and the workshop with its aerial, whose signal waves travel out
    while a program is sent."""
    parts = [{"name": "root"}, {"name": "grid", "parent": "root"}, {"name": "hills", "parent": "root"},
             {"name": "mill", "parent": "hills", "x": -640, "y": -256},
             {"name": "blades", "parent": "mill", "y": 150},
             {"name": "workshop", "parent": "hills", "x": 560, "y": -176},
             {"name": "gear", "parent": "workshop", "x": -50, "y": 40},
             {"name": "aerial", "parent": "workshop", "x": 60, "y": 230},
             {"name": "cloud1", "parent": "root", "x": -420, "y": 330},
             {"name": "cloud2", "parent": "root", "x": 300, "y": 390},
             {"name": "cloud3", "parent": "root", "x": 780, "y": 250}]
    slots, attachments = [], {}

    def add(name, part, shape, color=None):
        slots.append(slot(name, part, color=color))
        attachments[name] = {name: shape}

    for i, x in enumerate(range(-880, 881, 160)):
        add(f"grid-v{i + 1}", "grid", rectangle(3, 1080, "#ffffff24", x=x))
    for i, y in enumerate(range(-480, 481, 160)):
        add(f"grid-h{i + 1}", "grid", rectangle(1920, 3, "#ffffff24", y=y))
    add("sun", "root", ellipse(150, 150, "#ffffff4d", LINE_W, 5, x=-780, y=390))
    clouds = {"cloud1": [(-70, -10, 140, 80), (0, 14, 120, 100), (70, -8, 130, 76)],
              "cloud2": [(-60, -6, 120, 70), (10, 12, 110, 86), (70, -6, 110, 64)],
              "cloud3": [(-50, -6, 110, 64), (16, 10, 100, 78), (66, -8, 90, 56)]}
    for name, puffs in clouds.items():
        # Outlines first, then the fills over them: one cloud, not three circles.
        for i, (x, y, w, h) in enumerate(puffs):
            add(f"{name}-line{i + 1}", name, ellipse(w, h, "#d9f0ff", LINE_W, 5, x=x, y=y))
        for i, (x, y, w, h) in enumerate(puffs):
            add(f"{name}-fill{i + 1}", name, ellipse(w - 5, h - 5, "#d9f0ff", x=x, y=y))
    add("hill-back-left", "hills", polygon(hill(-640, -250, 720), WASH, LINE_W, 6))
    add("hill-back-right", "hills", polygon(hill(560, -272, 800), WASH, LINE_W, 6))
    # The windmill on the left hill.
    add("mill-tower", "mill", polygon([(-34, 0), (-18, 150), (18, 150), (34, 0)], WASH, LINE_W, 6))
    add("mill-door", "mill", rectangle(24, 40, "#ffffff40", 10, LINE_W, 4, y=20))
    for i in range(3):
        a = 90 + 120 * i
        blade = [(round(r * math.cos(math.radians(a + da)), 2), round(r * math.sin(math.radians(a + da)), 2))
                 for r, da in ((10, -20), (120, -6), (120, 6), (10, 20))]
        add(f"mill-blade{i + 1}", "blades", polygon(blade, "#ffffff40", LINE_W, 5))
    add("mill-hub", "blades", ellipse(24, 24, "#ffffff80", LINE_W, 4))
    # The workshop on the right hill.
    add("workshop-walls", "workshop", rectangle(300, 200, WASH, 10, LINE_W, 6, y=20))
    add("workshop-roof", "workshop", polygon([(-180, 110), (0, 210), (180, 110)], WASH, LINE_W, 6))
    add("workshop-door", "workshop", rectangle(70, 110, "#ffffff33", 30, LINE_W, 5, x=70, y=-25))
    add("workshop-window", "workshop", ellipse(90, 90, "#ffffff26", LINE_W, 5, x=-50, y=40))
    add("workshop-gear", "gear", polygon(gear_points(8, 34, 26), "#ffffff40", LINE_W, 4))
    add("aerial-mast", "workshop", rectangle(8, 90, LINE_W, 4, x=60, y=190))
    add("aerial-ball", "aerial", ellipse(26, 26, "#ffffffcc", LINE_W, 4))
    for i in range(3):
        for side, centre in (("right", 0), ("left", 180)):
            add(f"signal-{side}{i + 1}", "aerial",
                polygon(arc_band(0, 0, 40 + 34 * i, 10, centre - 35, centre + 35, 10), "#ffffffe6"), HIDDEN)
    add("hill-front", "hills", polygon(hill(-80, -400, 1500), WASH, LINE_W, 6))
    for i, (x, y, s) in enumerate(((-300, -420, 1.0), (-180, -424, 0.8), (200, -440, 0.9), (-880, -330, 0.9))):
        add(f"tree{i + 1}", "hills", polygon([(x - 40 * s, y), (x, y + 110 * s), (x + 40 * s, y)], "#ffffff33", LINE_W,
                                             5))

    def drift(period, dx, phase):
        """A cloud drifting to and fro; `phase` picks where in its sway it starts."""
        keys = []
        for k in range(5):
            t = period * k / 4
            keys.append(key(t, x=round(dx * math.sin(2 * math.pi * (k / 4 + phase)), 2), y=0,
                            **({"curve": "easeInOut"} if k < 4 else {})))
        return keys

    calm = 8.0
    loop_parts = {"cloud1": {"translate": drift(calm, 24, 0)}, "cloud2": {"translate": drift(calm, 18, 0.25)},
                  "cloud3": {"translate": drift(calm, 22, 0.5)},
                  "blades": {"rotate": [key(0, angle=0), key(calm, angle=-120)]}}

    def appear(order):
        """The drawing draws itself in: the grid, then each piece in `order` grows or
        slides in, a little after the one before."""
        out_parts = {"grid": {"scale": [key(0, x=1, y=0, curve="easeOut"), key(0.35, x=1, y=1)]}}
        out_slots = {}
        pieces = {
            "hills": lambda t: {"translate": [key(0, x=0, y=-160), key(t, x=0, y=-160, curve="easeOut"),
                                              key(t + 0.5, x=0, y=0)]},
            "mill": lambda t: {"scale": pop_in(t + 0.45, start=t)},
            "workshop": lambda t: {"scale": pop_in(t + 0.5, start=t)},
            "cloud1": lambda t: {"translate": [key(0, x=-260, y=0), key(t, x=-260, y=0, curve="easeOut"),
                                               key(t + 0.6, x=0, y=0)]},
            "cloud2": lambda t: {"translate": [key(0, x=260, y=0), key(t, x=260, y=0, curve="easeOut"),
                                               key(t + 0.6, x=0, y=0)]},
            "cloud3": lambda t: {"translate": [key(0, x=260, y=0), key(t, x=260, y=0, curve="easeOut"),
                                               key(t + 0.6, x=0, y=0)]},
        }
        for name, start in order:
            out_parts[name] = pieces[name](start)
        for name in clouds:
            start = dict(order)[name]
            for i in range(3):
                for kind in ("line", "fill"):
                    out_slots[f"{name}-{kind}{i + 1}"] = {"alpha": fade(start, start + 0.4)}
        out_slots["sun"] = {"alpha": fade(0.2, 0.7)}
        # Frozen at its start, before the screen opens, the drawing shows nothing yet.
        hills_from = dict(order)["hills"]
        for name in ("hill-back-left", "hill-back-right", "hill-front"):
            out_slots[name] = {"alpha": fade(hills_from, hills_from + 0.3)}
        for i in range(4):
            out_slots[f"tree{i + 1}"] = {"alpha": fade(hills_from + 0.2, hills_from + 0.5)}
        for kind in ("grid-v", "grid-h"):
            for i in range(len(range(-880, 881, 160)) if kind == "grid-v" else len(range(-480, 481, 160))):
                out_slots[f"{kind}{i + 1}"] = {"alpha": fade(0, 0.3)}
        return out_parts, out_slots

    free_parts, free_slots = appear([("hills", 0.05), ("mill", 0.35), ("workshop", 0.5), ("cloud1", 0.45),
                                     ("cloud2", 0.55), ("cloud3", 0.6)])
    sequence_parts, sequence_slots = appear([("hills", 0.05), ("workshop", 0.3), ("mill", 0.5), ("cloud3", 0.45),
                                             ("cloud2", 0.55), ("cloud1", 0.6)])
    sending = 1.2
    signal = {}
    for i in range(3):
        t = sending * i / 3
        for side in ("right", "left"):
            keys = [key(0, alpha=0)] if t > 0 else []
            keys += [key(t, alpha=0, curve="easeOut"), key(t + 0.25, alpha=1, curve="easeIn"), key(t + 0.7, alpha=0)]
            if keys[-1]["time"] < sending:
                keys.append(key(sending, alpha=0))
            signal[f"signal-{side}{i + 1}"] = {"alpha": keys}
    animations = {
        "appear-free": {"duration": 1.2, "events": [{"name": "appear-free", "time": 0.6}], "parts": free_parts,
                        "slots": free_slots},
        "loop-free": {"duration": calm, "parts": loop_parts},
        "appear-sequence": {"duration": 1.2, "parts": sequence_parts, "slots": sequence_slots},
        "loop-sequence": {"duration": calm, "parts": {**loop_parts,
                                                      "gear": {"rotate": [key(0, angle=0), key(calm, angle=-90)]}}},
        "play-sequence": {
            "duration": sending,
            "parts": {"blades": {"rotate": [key(0, angle=0), key(sending, angle=-120)]},
                      "gear": {"rotate": [key(0, angle=0), key(sending, angle=-45)]},
                      "aerial": {"scale": scale_pulse(sending / 2, 1.0, 1.2)}},
            "slots": signal,
        },
    }
    # The sending loop fades in and out of the calm one instead of jumping.
    mixes = [{"from": "loop-sequence", "to": "play-sequence", "duration": 0.5},
             {"from": "play-sequence", "to": "loop-sequence", "duration": 0.5}]
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations, "mixes": mixes}


# ---- Red light ---------------------------------------------------------------------------

def red_light():
    """A small round warning light; the flashes light their own slots, so that the idle
    loop under them goes on unchanged when a flash has ended."""
    parts = [{"name": "root"}, {"name": "flash", "parent": "root"}]
    slots = [slot("halo", "root", color="#ffffff33"), slot("flash-halo", "flash", color=HIDDEN),
             slot("housing", "root"), slot("lens", "root"), slot("flash-lens", "root", color=HIDDEN),
             slot("shine", "root")]
    attachments = {
        "halo": {"halo": ellipse(76, 76, "#ff6b6b")},
        "flash-halo": {"flash-halo": ellipse(110, 110, "#ff5252")},
        "housing": {"housing": ellipse(60, 60, GREY, INK, 5)},
        "lens": {"lens": ellipse(40, 40, "#b3202c", RED_DARK, 3)},
        "flash-lens": {"flash-lens": ellipse(40, 40, "#ff4d4d", "#c62828", 3)},
        "shine": {"shine": ellipse(12, 9, "#ffffffb3", x=-7, y=8)},
    }
    dim, warm = "#9e9e9e", "#ffffff"

    def idle(period, start_bright):
        low, high = (0.12, 0.3) if not start_bright else (0.3, 0.12)
        c0, c1 = (dim, warm) if not start_bright else (warm, dim)
        return {"halo": {"alpha": pulse(period, low, high)},
                "lens": {"color": [key(0, color=c0, curve="easeInOut"), key(period / 2, color=c1, curve="easeInOut"),
                                   key(period, color=c0)]}}

    def flash(length, peak):
        return {
            "parts": {"flash": {"scale": [key(0, x=0.8, y=0.8, curve="easeOut"), key(peak, x=1.15, y=1.15,
                                                                                     curve="easeInOut"),
                                          key(length, x=1, y=1)]}},
            "slots": {"flash-lens": {"alpha": [key(0, alpha=0, curve="easeOut"), key(peak, alpha=1, curve="easeIn"),
                                               key(length, alpha=0)]},
                      "flash-halo": {"alpha": [key(0, alpha=0, curve="easeOut"), key(peak, alpha=0.75,
                                                                                     curve="easeIn"),
                                               key(length, alpha=0)]}},
        }

    animations = {
        "loop1": {"duration": 2.0, "slots": idle(2.0, False)},
        "loop2": {"duration": 2.6, "slots": idle(2.6, True)},
        "light1_add": {"duration": 0.6, **flash(0.6, 0.15)},
        "light2_add": {"duration": 0.6, **flash(0.6, 0.25)},
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


if __name__ == "__main__":
    write_icons()
    write("bottom-bar", bottom_bar())
    write("categories", categories())
    write("wheel", wheel())
    write("top-bar", top_bar())
    write("tutorial-button", tutorial_button())
    write("background-drawing", background_drawing())
    write("red-light", red_light())
