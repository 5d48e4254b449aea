#!/usr/bin/env python3
"""Writes the figures of the Free Mode screen (assets/figures/free/*.json) and its two
lock pictures (assets/free/lock-open.png, lock-closed.png, from tools/free_art/).

- action-block: the orange button block that shows an action's picture in "azione";
- loading-ring: the ring of segments round a block that fills while it is held;
- loading: the big charge dial in the middle of the screen, and loading-action, the
  action's picture that lights up inside it;
- line: the ribbon behind the instruction line; meter: the title panel with its level
  bars; selection: the schematic of the dragon whose parts light up;
- dragon-base: the stand under the dragon; dragon: the robot dragon itself, whose body,
  wings and tail are lit by their own tracks over its switched-off look.

The figures are centred on their origin, in units of the 1920 x 1080 canvas. The fill
animations of the rings last exactly 1.5 s and "stop" is "start" played backwards, so
that "stop" begun at 1.5 - t shows the ring as "start" left it at t. No figure sets a
mix duration. Run it again after a change (after tools/action_figures.py when the
pictures change) and commit what it writes:

    python3 tools/free_figures.py
"""

import math
import pathlib

import action_figures
from figure_shapes import (arc_band, ellipse, empty_slot, fade, key, polygon, pop_in, pulse, rectangle, scale_pulse,
                           slot, write_figure)
from palette import (CREAM, GREEN, GREEN_BRIGHT, GREEN_LIGHT, INK, ORANGE, ORANGE_DARK, PAPER, RED_BRIGHT, SKY,
                     SKY_DEEP, SKY_LIGHT, SKY_MID, WHITE, YELLOW, YELLOW_LIGHT)
from shape_art import rasterize

TOOLS = pathlib.Path(__file__).resolve().parent
ASSETS = TOOLS.parent / "assets"
OUT = ASSETS / "figures" / "free"

LOADING_DURATION = 1.5  # the charge of a held button, as the buttons count it
HIDDEN = "#ffffff00"


def write(name, figure):
    write_figure(OUT, name, figure)


def mix_colour(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def fill_keys(index, count, duration=LOADING_DURATION, reverse=False):
    """Alpha keys of segment `index` (0-based) of `count` that fill one after another
    over `duration`: each fades in over its own share of the time, so the front moves
    on evenly. With `reverse` the keys of the same fill played backwards."""
    step = duration / count
    on_from, on_to = index * step, (index + 1) * step
    if not reverse:
        keys = [key(0, alpha=0), key(on_from, alpha=0), key(on_to, alpha=1)]
    else:
        keys = [key(0, alpha=1), key(duration - on_to, alpha=1), key(duration - on_from, alpha=0)]
    keys.append(key(duration, alpha=keys[-1]["alpha"]))
    out = []
    for k in keys:  # keys at the same time add nothing
        if out and out[-1]["time"] == k["time"]:
            out[-1] = k
        else:
            out.append(k)
    return out


def charge_colours(count):
    """From warm yellow at the start of the fill to green when it is complete."""
    return [mix_colour(YELLOW, GREEN_BRIGHT, i / (count - 1)) for i in range(count)]


# ---- Action block ------------------------------------------------------------------------

BLOCK_W, BLOCK_H, BLOCK_R = 170, 160, 38
PICTURE_SIZE = action_figures.VIEW


def action_block():
    parts = [{"name": "root"}, {"name": "block", "parent": "root"}, {"name": "picture", "parent": "block", "y": 4}]
    slots = [
        slot("glow", "root", color=HIDDEN),
        slot("side", "root"),
        slot("top", "block"),
        slot("top-lit", "block", color=HIDDEN),
        slot("face", "block"),
        slot("shine", "block"),
        slot("azione", "picture", "forward"),
    ]
    attachments = {
        # Inside the loading ring round the block (its band begins 92 from the centre), so
        # that the glow of a pressed block never hides the ring filling behind it.
        "glow": {"glow": rectangle(BLOCK_W + 12, BLOCK_H + 14, "#fff8dc", BLOCK_R + 6, y=-2)},
        "side": {"side": rectangle(BLOCK_W, BLOCK_H, ORANGE_DARK, BLOCK_R, INK, 8, y=-10)},
        "top": {"top": rectangle(BLOCK_W, BLOCK_H, ORANGE, BLOCK_R, INK, 8, y=4)},
        "top-lit": {"top-lit": rectangle(BLOCK_W, BLOCK_H, YELLOW, BLOCK_R, INK, 8, y=4)},
        "face": {"face": rectangle(140, 128, CREAM, 28, ORANGE_DARK, 4, y=2)},
        "shine": {"shine": rectangle(96, 8, "#ffffffa0", 4, y=73)},
        "azione": action_figures.attachments(PICTURE_SIZE),
    }
    animations = {
        "appear-free": {
            "duration": 0.5,
            "parts": {"root": {"scale": pop_in(0.5)}},
        },
        "loop-free": {
            "duration": 2.0,
            "parts": {"picture": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(1.0, x=0, y=3,
                                                                                        curve="easeInOut"),
                                                key(2.0, x=0, y=0)],
                                  "rotate": [key(0, angle=0, curve="easeInOut"), key(0.5, angle=1.5,
                                                                                    curve="easeInOut"),
                                             key(1.5, angle=-1.5, curve="easeInOut"), key(2.0, angle=0)]}},
            "slots": {"shine": {"alpha": pulse(2.0, 0.6, 1.0)}},
        },
        # Pressed: the block sinks onto its side and turns bright yellow in a glow.
        "press-free": {
            "duration": 0.6,
            "parts": {"block": {"translate": [key(0, x=0, y=-10)], "scale": [key(0, x=0.98, y=0.98)]},
                      "picture": {"scale": scale_pulse(0.6, 0.94, 1.0)}},
            "slots": {"glow": {"alpha": pulse(0.6, 0.7, 1.0)}, "top-lit": {"alpha": [key(0, alpha=1)]}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Loading ring of a block -------------------------------------------------------------

def rounded_square_path(size, radius, samples=360):
    """Points along a rounded square centred on the origin, clockwise from the top
    centre, evenly spaced by length."""
    h = size / 2 - radius
    straight, corner = 2 * h, math.pi * radius / 2
    perimeter = 4 * (straight + corner)

    def at(s):
        s %= perimeter
        # Top edge right half, then corner, right edge, corner, ... back to the top centre.
        pieces = [("line", (0, size / 2), (1, 0), h), ("arc", (h, h), 90, corner),
                  ("line", (size / 2, h), (0, -1), straight), ("arc", (h, -h), 0, corner),
                  ("line", (h, -size / 2), (-1, 0), straight), ("arc", (-h, -h), -90, corner),
                  ("line", (-size / 2, -h), (0, 1), straight), ("arc", (-h, h), 180, corner),
                  ("line", (-h, size / 2), (1, 0), h)]
        for kind, start, direction, length in pieces:
            if s <= length:
                if kind == "line":
                    return start[0] + direction[0] * s, start[1] + direction[1] * s
                a = math.radians(direction - 90 * s / length)
                return start[0] + radius * math.cos(a), start[1] + radius * math.sin(a)
            s -= length
        return 0, size / 2

    return at, perimeter


def band(path, s0, s1, thickness, steps=10):
    """A piece of a band of `thickness` along the path from length s0 to s1."""
    centre = [path(s0 + (s1 - s0) * i / steps) for i in range(steps + 1)]
    eps = (s1 - s0) / steps / 4
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        s = s0 + (s1 - s0) * i / steps
        (ax, ay), (bx, by) = path(s - eps), path(s + eps)
        d = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / d, (bx - ax) / d
        left.append((x + nx * thickness / 2, y + ny * thickness / 2))
        right.append((x - nx * thickness / 2, y - ny * thickness / 2))
    return left + right[::-1]


RING_SEGMENTS = 20


def loading_ring():
    path, perimeter = rounded_square_path(198, 52)
    gap = 5
    piece = perimeter / RING_SEGMENTS
    colours = charge_colours(RING_SEGMENTS)
    parts = [{"name": "root"}, {"name": "ring", "parent": "root"}]
    slots = [slot("glow-wide", "ring", color=HIDDEN), slot("glow", "ring", color=HIDDEN), slot("track", "ring")]
    attachments = {
        "glow-wide": {"glow-wide": rectangle(226, 226, YELLOW_LIGHT, 64)},
        "glow": {"glow": rectangle(214, 214, "#fff8dc", 58)},
        "track": {"track": rectangle(198, 198, "#00000000", 52, "#0d3b6659", 16)},
    }
    for i in range(RING_SEGMENTS):
        name = f"segment{i + 1}"
        slots.append(slot(name, "ring", "segment", color=HIDDEN))
        points = band(path, i * piece + gap / 2, (i + 1) * piece - gap / 2, 14)
        attachments[name] = {"segment": polygon(points, colours[i], INK, 3)}

    def segments(reverse):
        return {f"segment{i + 1}": {"alpha": fill_keys(i, RING_SEGMENTS, reverse=reverse)}
                for i in range(RING_SEGMENTS)}

    animations = {
        "start": {"duration": LOADING_DURATION, "slots": segments(False)},
        "stop": {"duration": LOADING_DURATION, "slots": segments(True)},
        # Sent: the whole ring glows and breathes (on a track of its own, over the fill).
        "sending_add": {
            "duration": 0.8,
            "parts": {"ring": {"scale": scale_pulse(0.8, 1.0, 1.04)}},
            "slots": {"glow": {"alpha": pulse(0.8, 0.5, 1.0)}, "glow-wide": {"alpha": pulse(0.8, 0.2, 0.6)}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Central loading indicator -----------------------------------------------------------

DIAL_SEGMENTS = 24
DIAL_DOTS = 12


def loading():
    parts = [{"name": "root"}, {"name": "pop", "parent": "root"}, {"name": "dots", "parent": "pop"},
             {"name": "charge", "parent": "pop"}]
    slots = [slot("glow", "pop", color=HIDDEN), slot("frame", "pop"), slot("rim", "pop"), slot("track", "pop")]
    attachments = {
        "glow": {"glow": ellipse(360, 360, YELLOW_LIGHT)},
        "frame": {"frame": ellipse(330, 330, SKY_DEEP, INK, 10)},
        "rim": {"rim": ellipse(300, 300, "#00000000", SKY_MID, 4)},
        "track": {"track": ellipse(268, 268, "#00000000", "#0d3b6680", 26)},
    }
    for i in range(DIAL_DOTS):
        a = math.radians(90 - 360 * i / DIAL_DOTS)
        name = f"dot{i + 1}"
        slots.append(slot(name, "dots", "dot"))
        attachments[name] = {"dot": ellipse(8, 8, SKY_LIGHT, x=round(153 * math.cos(a), 2),
                                            y=round(153 * math.sin(a), 2))}
    colours = charge_colours(DIAL_SEGMENTS)
    step = 360 / DIAL_SEGMENTS
    for i in range(DIAL_SEGMENTS):
        name = f"segment{i + 1}"
        slots.append(slot(name, "charge", "segment", color=HIDDEN))
        start = 90 - i * step - 1.8
        attachments[name] = {"segment": polygon(arc_band(0, 0, 134, 24, start, start - step + 3.6, 4), colours[i],
                                                INK, 3)}
    slots += [slot("face", "pop"), slot("face-glow", "pop", color=HIDDEN)]
    attachments["face"] = {"face": ellipse(228, 228, PAPER, INK, 6)}
    attachments["face-glow"] = {"face-glow": ellipse(216, 216, YELLOW_LIGHT)}

    def segments(reverse):
        return {f"segment{i + 1}": {"alpha": fill_keys(i, DIAL_SEGMENTS, reverse=reverse)}
                for i in range(DIAL_SEGMENTS)}

    # The dots turn by a quarter while the dial charges and back as it empties.
    spin = [key(0, angle=0), key(LOADING_DURATION, angle=-90)]
    spin_back = [key(0, angle=-90), key(LOADING_DURATION, angle=0)]
    dot_step = 360 / DIAL_DOTS
    animations = {
        "appear": {
            "duration": 0.8,
            "parts": {"pop": {"scale": pop_in(0.8)},
                      "dots": {"rotate": [key(0, angle=90, curve="easeOut"), key(0.8, angle=0)]}},
            "slots": {"face": {"alpha": fade(0.2, 0.6)}},
        },
        "loop": {
            "duration": 2.4,
            # One dot's step per loop: the ring of dots looks the same at both ends.
            "parts": {"dots": {"rotate": [key(0, angle=0), key(2.4, angle=-dot_step)]}},
            "slots": {"rim": {"alpha": pulse(2.4, 1.0, 0.45)}},
        },
        "start": {"duration": LOADING_DURATION, "parts": {"dots": {"rotate": spin}}, "slots": segments(False)},
        "stop": {"duration": LOADING_DURATION, "parts": {"dots": {"rotate": spin_back}}, "slots": segments(True)},
        "sending_add": {
            "duration": 0.8,
            "parts": {"charge": {"scale": scale_pulse(0.8, 1.0, 1.03)}},
            "slots": {"glow": {"alpha": pulse(0.8, 0.25, 0.9)}, "face-glow": {"alpha": pulse(0.8, 0.2, 0.7)}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


def loading_action():
    """The action's picture inside the dial: it pops in lit, on a warm halo."""
    parts = [{"name": "root"}, {"name": "picture", "parent": "root"}]
    slots = [slot("halo", "root", color=HIDDEN), empty_slot("carica-azioni", "picture")]
    attachments = {
        "halo": {"halo": ellipse(196, 196, YELLOW_LIGHT)},
        "carica-azioni": action_figures.attachments(190, prefix="carica-", lit=True),
    }
    animations = {
        "off": {
            "duration": 0.2,
            "parts": {"picture": {"scale": [key(0, x=1, y=1, curve="easeIn"), key(0.2, x=0.7, y=0.7)]}},
            "slots": {"carica-azioni": {"alpha": [key(0, alpha=1, curve="easeIn"), key(0.2, alpha=0)]},
                      "halo": {"alpha": [key(0, alpha=0.7), key(0.2, alpha=0)]}},
        },
        "on": {
            "duration": 0.3,
            "parts": {"picture": {"scale": pop_in(0.3, low=0.3, peak=1.14)}},
            "slots": {"carica-azioni": {"alpha": [key(0, alpha=0, curve="easeOut"), key(0.12, alpha=1)]},
                      "halo": {"alpha": [key(0, alpha=0, curve="easeOut"), key(0.3, alpha=0.7)]}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Instruction line --------------------------------------------------------------------

def line():
    """A ribbon banner: a light band with a sky-blue rim and swallow-tailed ends."""
    end = [(-20, 40), (60, 40), (36, 0), (60, -40), (-20, -40)]
    parts = [{"name": "root"}, {"name": "band", "parent": "root"},
             {"name": "end-left", "parent": "root", "x": -420, "y": -10},
             {"name": "end-right", "parent": "root", "x": 420, "y": -10, "scaleX": -1}]
    slots = [slot("end-left", "end-left", "end"), slot("end-right", "end-right", "end"), slot("band", "band"),
             slot("band-line", "band")]
    attachments = {
        "end-left": {"end": polygon([(-x, y) for x, y in end][::-1], SKY, INK, 6)},
        "end-right": {"end": polygon([(-x, y) for x, y in end][::-1], SKY, INK, 6)},
        "band": {"band": rectangle(860, 100, PAPER, 34, SKY, 8)},
        "band-line": {"band-line": rectangle(824, 70, "#00000000", 22, SKY_LIGHT, 4)},
    }
    flutter = 3.0

    def wave(sign):
        return [key(0, angle=0, curve="easeInOut"), key(flutter / 4, angle=3 * sign, curve="easeInOut"),
                key(3 * flutter / 4, angle=-3 * sign, curve="easeInOut"), key(flutter, angle=0)]

    ends_in = [key(0, x=70, y=0), key(0.45, x=70, y=0, curve="easeOut"), key(0.85, x=-6, y=0, curve="easeInOut"),
               key(1.0, x=0, y=0)]
    animations = {
        "appear": {
            "duration": 1.0,
            "parts": {"band": {"scale": [key(0, x=0.04, y=0.6, curve="easeOut"), key(0.5, x=1.04, y=1.04,
                                                                                       curve="easeInOut"),
                                         key(0.7, x=0.99, y=0.99, curve="easeInOut"), key(0.8, x=1, y=1)]},
                      "end-left": {"translate": ends_in},
                      "end-right": {"translate": ends_in}},
            "slots": {"band": {"alpha": fade(0, 0.15)}, "band-line": {"alpha": fade(0.3, 0.7)},
                      "end-left": {"alpha": fade(0.45, 0.6)}, "end-right": {"alpha": fade(0.45, 0.6)}},
        },
        "loop": {
            "duration": flutter,
            "parts": {"end-left": {"rotate": wave(1)}, "end-right": {"rotate": wave(1)},
                      "band": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(flutter / 2, x=1.006, y=1.03,
                                                                                  curve="easeInOut"),
                                         key(flutter, x=1, y=1)]}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Meter -------------------------------------------------------------------------------

METER_BARS = 11


def meter():
    """The title panel: a light plate for the title above a row of level bars."""
    parts = [{"name": "root"}, {"name": "panel", "parent": "root"}]
    slots = [slot("shadow", "panel"), slot("panel", "panel"), slot("plate", "panel"), slot("window", "panel")]
    attachments = {
        "shadow": {"shadow": rectangle(420, 160, "#0d3b6640", 42, y=-8)},
        "panel": {"panel": rectangle(420, 160, SKY, 42, INK, 8)},
        "plate": {"plate": rectangle(384, 82, PAPER, 26, SKY_MID, 4, y=24)},
        "window": {"window": rectangle(384, 44, INK, 16, y=-46)},
    }
    colours = [mix_colour(GREEN_BRIGHT, YELLOW, i / (METER_BARS - 1) * 1.6) if i < 7 else
               mix_colour(YELLOW, ORANGE, (i - 6) / 4) for i in range(METER_BARS)]
    for i in range(METER_BARS):
        x = -150 + 30 * i
        parts.append({"name": f"bar{i + 1}", "parent": "panel", "x": x, "y": -62, "scaleY": 0.3})
        slots.append(slot(f"bar{i + 1}", f"bar{i + 1}", "bar", color="#ffffffa6"))
        attachments[f"bar{i + 1}"] = {"bar": rectangle(20, 32, colours[i], 6, y=16)}

    def shimmer(i, period, low, high):
        # A slow sine, each bar a little later than the one on its left.
        keys = []
        for k in range(5):
            t = period * k / 4
            v = low + (high - low) * (0.5 + 0.5 * math.sin(2 * math.pi * (k / 4 - i / METER_BARS)))
            keys.append(key(t, x=1, y=round(v / 0.3, 3), **({"curve": "easeInOut"} if k < 4 else {})))
        return keys

    def bounce(i):
        # Neighbouring bars move in opposite directions, each at its own height.
        high = 0.55 + 0.45 * abs(math.sin(1.7 * i + 0.4))
        low = 0.2 + 0.15 * abs(math.cos(2.3 * i))
        first, second = (high, low) if i % 2 == 0 else (low, high)
        return [key(0, x=1, y=round(first / 0.3, 3), curve="easeInOut"),
                key(0.25, x=1, y=round(second / 0.3, 3), curve="easeInOut"), key(0.5, x=1, y=round(first / 0.3, 3))]

    appear_parts = {"panel": {"scale": pop_in(0.6, peak=1.08)}}
    appear_slots = {"plate": {"alpha": fade(0.3, 0.6)}}
    for i in range(METER_BARS):
        start = 0.6 + 0.03 * i
        appear_parts[f"bar{i + 1}"] = {"scale": [key(0, x=1, y=0), key(start, x=1, y=0, curve="easeOut"),
                                                 key(start + 0.1, x=1, y=1.4, curve="easeInOut"),
                                                 key(min(start + 0.2, 1.0), x=1, y=shimmer(i, 2.4, 0.2, 0.45)[0]["y"])]}
    animations = {
        "appear": {
            "duration": 1.0,
            "events": [{"name": "appear-selezione", "time": 0.6}],
            "parts": appear_parts,
            "slots": appear_slots,
        },
        "loop": {
            "duration": 2.4,
            "parts": {f"bar{i + 1}": {"scale": shimmer(i, 2.4, 0.2, 0.45)} for i in range(METER_BARS)},
        },
        "press_add": {
            "duration": 0.5,
            "parts": {f"bar{i + 1}": {"scale": bounce(i)} for i in range(METER_BARS)},
            "slots": {f"bar{i + 1}": {"color": [key(0, color=WHITE)]} for i in range(METER_BARS)},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Dragon schematic --------------------------------------------------------------------

def schematic_shapes():
    """The outlines of the dragon's parts for its schematic, one polygon each, taken
    from the dragon figure's own shapes (side view, facing right) in its root space."""
    def wing_at(x, y):
        return [(x + px, y + py) for px, py in dragon_wing(1.0, -4)]

    tail_root = (-110, -60)
    tail = dragon_tail()
    half = len(tail) // 2
    spade = [(-122, 64), (-150, 92), (-118, 118), (-96, 88)]
    tail_outline = tail[:half] + spade + tail[half:]
    head = [(60, -10), (48, 40), (66, 100), (84, 150), (110, 168), (82, 228), (140, 188), (140, 244), (178, 190),
            (212, 176), (238, 142), (252, 120), (272, 118), (283, 96), (281, 56), (264, 36), (200, 34), (150, 40),
            (122, 22), (120, -20)]
    legs = [(-89, -50), (-89, -148), (-91, -148), (-91, -172), (-13, -172), (-15, -148), (-35, -148), (-35, -60),
            (27, -60), (27, -148), (25, -148), (25, -172), (103, -172), (101, -148), (81, -148), (81, -50)]
    return {
        "coda": [(tail_root[0] + x, tail_root[1] + y) for x, y in tail_outline],
        "zampe": legs,
        "corpo": None,  # the body's ellipse
        "ali": wing_at(-6, 46),
        "testa": head,
    }


SCHEMATIC_ORDER = ["coda", "zampe", "corpo", "ali", "testa"]
SCHEMATIC_SCALE = 0.52
SCHEMATIC_SHIFT = (-3, -16)


def schematic_point(x, y):
    return SCHEMATIC_SHIFT[0] + SCHEMATIC_SCALE * x, SCHEMATIC_SHIFT[1] + SCHEMATIC_SCALE * y


def selection():
    """A blueprint of the dragon from the side on a deep-blue panel. Each part is drawn
    in a plain slot; the slot of the same name over it ("drago-zampe", …) stays empty
    until the code shows the bright highlight of that name."""
    parts = [{"name": "root"}, {"name": "panel", "parent": "root"}, {"name": "scan", "parent": "panel", "x": -150},
             {"name": "drawing", "parent": "panel"}]
    slots = [slot("shadow", "panel"), slot("panel", "panel")]
    attachments = {
        "shadow": {"shadow": rectangle(360, 260, "#0d3b6640", 40, y=-8)},
        "panel": {"panel": rectangle(360, 260, SKY_DEEP, 40, INK, 8)},
    }
    for i, x in enumerate((-120, -60, 0, 60, 120)):
        slots.append(slot(f"grid-v{i + 1}", "panel", "line"))
        attachments[f"grid-v{i + 1}"] = {"line": rectangle(3, 236, "#ffffff24", x=x)}
    for i, y in enumerate((-80, -20, 40, 100)):
        slots.append(slot(f"grid-h{i + 1}", "panel", "line"))
        attachments[f"grid-h{i + 1}"] = {"line": rectangle(336, 3, "#ffffff24", y=y)}
    slots.append(slot("scan", "scan", color=HIDDEN))
    attachments["scan"] = {"scan": rectangle(16, 232, "#ffffff", 8)}
    plain, edge, bright = "#3f86c8", "#e8f4ff", YELLOW
    shapes = schematic_shapes()
    body_x, body_y = schematic_point(0, -20)
    for name in SCHEMATIC_ORDER:
        for style, fill, outline, width in (("linea", plain, edge, 5), ("drago", bright, WHITE, 6)):
            slot_name = f"{style}-{name}"
            if shapes[name] is None:
                shape = ellipse(250 * SCHEMATIC_SCALE, 190 * SCHEMATIC_SCALE, fill, outline, width, x=round(body_x, 2),
                                y=round(body_y, 2))
            else:
                shape = polygon([schematic_point(x, y) for x, y in shapes[name]], fill, outline, width)
            slots.append(slot(slot_name, "drawing") if style == "linea" else empty_slot(slot_name, "drawing"))
            attachments[slot_name] = {slot_name: shape}
    # The eye of the schematic, and the sensor on the chest with its own highlight.
    eye_x, eye_y = schematic_point(88 + 84 + 4, 32 + 96 - 2)
    sensor_x, sensor_y = schematic_point(92, -12)
    slots += [slot("linea-occhio", "drawing"), slot("linea-sensore", "drawing"), empty_slot("sensore", "drawing")]
    attachments["linea-occhio"] = {"linea-occhio": ellipse(14, 16, edge, x=round(eye_x, 2), y=round(eye_y, 2))}
    attachments["linea-sensore"] = {"linea-sensore": ellipse(22, 22, plain, edge, 5, x=round(sensor_x, 2),
                                                              y=round(sensor_y, 2))}
    attachments["sensore"] = {"sensore": ellipse(26, 26, bright, WHITE, 6, x=round(sensor_x, 2), y=round(sensor_y, 2))}

    appear_slots = {}
    for i, name in enumerate(SCHEMATIC_ORDER + ["occhio", "sensore"]):
        appear_slots[f"linea-{name}"] = {"alpha": fade(0.3 + 0.06 * i, 0.5 + 0.06 * i)}
    WARM = "#ffe3a6"  # the lit parts' breath, from yellow towards orange
    breath = [key(t, color=c, **({"curve": "easeInOut"} if t < 3.2 else {}))
              for t, c in ((0, WHITE), (0.8, WARM), (1.6, WHITE), (2.4, WARM), (3.2, WHITE))]
    highlight = ["drago-zampe", "drago-ali", "drago-corpo", "drago-testa", "drago-coda", "sensore"]
    animations = {
        "appear": {
            "duration": 0.8,
            "parts": {"panel": {"scale": pop_in(0.5, peak=1.08)}},
            "slots": appear_slots,
        },
        "loop": {
            "duration": 3.2,
            # A soft light sweeps over the blueprint; lit parts breathe twice meanwhile.
            "parts": {"scan": {"translate": [key(0, x=0, y=0), key(3.2, x=300, y=0)]}},
            "slots": {"scan": {"alpha": [key(0, alpha=0), key(0.5, alpha=0.22), key(2.7, alpha=0.22),
                                         key(3.2, alpha=0)]},
                      **{s: {"color": breath} for s in highlight}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Dragon base -------------------------------------------------------------------------

BASE_LIGHTS = 8


def dragon_base():
    """A round stand: its top, its side with a row of lights, and a ring that spreads
    over the top while an action is sent."""
    parts = [{"name": "root"}, {"name": "stand", "parent": "root"}, {"name": "wave", "parent": "stand", "y": 14}]
    slots = [slot("shadow", "stand"), slot("bottom", "stand"), slot("side", "stand"), slot("edge-left", "stand", "edge"),
             slot("edge-right", "stand", "edge")]
    attachments = {
        "shadow": {"shadow": ellipse(620, 96, "#0d3b6640", y=-62)},
        "bottom": {"bottom": ellipse(560, 130, SKY_DEEP, INK, 8, y=-40)},
        "side": {"side": rectangle(560, 50, SKY_DEEP, y=-15)},
        "edge-left": {"edge": rectangle(8, 52, INK, x=-280, y=-15)},
        "edge-right": {"edge": rectangle(8, 52, INK, x=280, y=-15)},
    }
    for i in range(BASE_LIGHTS):
        x = -231 + 66 * i
        y = -44 - 34 * math.sqrt(max(0.0, 1 - (x / 280) ** 2)) + 20
        slots.append(slot(f"light{i + 1}", "stand", "light", color="#ffffff73"))
        attachments[f"light{i + 1}"] = {"light": ellipse(24, 16, YELLOW, INK, 3, x=x, y=round(y, 2))}
    slots += [slot("top", "stand"), slot("top-inner", "stand"), slot("glow", "stand", color=HIDDEN),
              slot("wave", "wave", color=HIDDEN)]
    attachments.update({
        "top": {"top": ellipse(560, 130, SKY_MID, INK, 8, y=10)},
        "top-inner": {"top-inner": ellipse(470, 96, SKY_LIGHT, WHITE, 4, y=14)},
        "glow": {"glow": ellipse(470, 96, YELLOW_LIGHT)},
        "wave": {"wave": ellipse(470, 96, "#00000000", WHITE, 8)},
    })

    def twinkle(i, period, low, high, width):
        peak = period * i / BASE_LIGHTS
        keys = [key(0, alpha=low)]
        if peak - width > 0:
            keys.append(key(peak - width, alpha=low, curve="easeInOut"))
        keys.append(key(peak, alpha=high, curve="easeInOut"))
        keys.append(key(min(peak + width, period), alpha=low))
        if keys[-1]["time"] < period:
            keys.append(key(period, alpha=low))
        return keys

    animations = {
        "appear": {
            "duration": 0.8,
            "events": [{"name": "drago-appear", "time": 0.4}],
            "parts": {"stand": {"scale": [key(0, x=0.3, y=0, curve="easeOut"), key(0.45, x=1.06, y=1.1,
                                                                                    curve="easeInOut"),
                                          key(0.65, x=0.98, y=0.97, curve="easeInOut"), key(0.8, x=1, y=1)],
                                "translate": [key(0, x=0, y=-30, curve="easeOut"), key(0.45, x=0, y=0)]}},
            "slots": {f"light{i + 1}": {"alpha": fade(0.4 + 0.04 * i, 0.6 + 0.04 * i, 0, 0.45)}
                      for i in range(BASE_LIGHTS)},
        },
        "loop": {
            "duration": 3.2,
            "slots": {f"light{i + 1}": {"alpha": twinkle(i, 3.2, 0.45, 1.0, 0.4)} for i in range(BASE_LIGHTS)},
        },
        "sending": {
            "duration": 0.8,
            "parts": {"wave": {"scale": [key(0, x=0.55, y=0.55, curve="easeOut"), key(0.8, x=1.12, y=1.12)]}},
            "slots": {"glow": {"alpha": pulse(0.8, 0.3, 0.85)},
                      "wave": {"alpha": [key(0, alpha=0.9), key(0.8, alpha=0)]},
                      **{f"light{i + 1}": {"alpha": twinkle(i, 0.8, 0.6, 1.0, 0.15)} for i in range(BASE_LIGHTS)}},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Dragon ------------------------------------------------------------------------------

DIM = "#7590ad"  # what the dragon's shapes are multiplied by while a part is switched off


def dragon_wing(scale, lift):
    """The dragon's wing, hinged at the part's origin, pointing up and back."""
    base = [(0, 0), (-10, 60), (-30, 120), (-60, 160), (-70, 150), (-66, 100), (-92, 110), (-88, 70), (-112, 70),
            (-100, 36), (-118, 24), (-70, 6), (-40, -6)]
    a = math.radians(lift)
    return [(scale * (x * math.cos(a) - y * math.sin(a)), scale * (x * math.sin(a) + y * math.cos(a)))
            for x, y in base]


def dragon_tail():
    """The tail from its root at the part's origin, sweeping back and curling up."""
    centre = [(0, 0), (-40, -16), (-80, -16), (-112, 4), (-128, 36), (-122, 66)]
    half = [30, 26, 21, 16, 12, 8]
    left, right = [], []
    for i, ((x, y), w) in enumerate(zip(centre, half)):
        (ax, ay) = centre[max(i - 1, 0)]
        (bx, by) = centre[min(i + 1, len(centre) - 1)]
        d = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / d, (bx - ax) / d
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def dragon():
    """A friendly robot dragon from the side, facing right. Its shapes are grouped into
    body (with head and legs), wings and tail; "setup" shows them all switched off and
    each of the tracks "body", "wings" and "tail" lights its own group and moves it, so
    that the weight of each track is how lit that part is. The eye and the mouth lights
    always shine in their own colours."""
    parts = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": -20},
        {"name": "tail", "parent": "body", "x": -110, "y": -40},
        {"name": "wing-back", "parent": "body", "x": -30, "y": 60},
        {"name": "wing-front", "parent": "body", "x": -6, "y": 66},
        {"name": "leg-back", "parent": "body", "x": -62, "y": -82},
        {"name": "leg-front", "parent": "body", "x": 54, "y": -82},
        {"name": "head", "parent": "body", "x": 88, "y": 52},
        {"name": "eye", "parent": "head", "x": 84, "y": 96},
        {"name": "mouth", "parent": "head", "x": 120, "y": 30},
    ]
    green, shade = GREEN, "#4fa334"
    body_slots, wing_slots, tail_slots = [], [], []
    slots, attachments = [], {}

    def add(group, name, part, shape, color=None):
        slots.append(slot(name, part, color=color))
        attachments[name] = {name: shape}
        group.append(name)

    # The glow of the head's lights, behind the whole dragon.
    slots.append(slot("bagliore", "head", color=HIDDEN))
    attachments["bagliore"] = {"bagliore": ellipse(300, 240, "#fffbe8", x=70, y=70)}
    add(wing_slots, "ala-dietro", "wing-back", polygon(dragon_wing(0.95, 8), ORANGE_DARK, INK, 8))
    add(tail_slots, "coda", "tail", polygon(dragon_tail(), green, INK, 10))
    add(tail_slots, "coda-punta", "tail", polygon([(-122, 64), (-150, 92), (-118, 118), (-96, 88)], ORANGE, INK, 8))
    add(tail_slots, "coda-cresta", "tail", polygon([(-60, 4), (-70, 30), (-84, 2)], ORANGE, INK, 6))
    add(body_slots, "zampa-dietro-lontana", "leg-back", rectangle(46, 80, shade, 20, INK, 8, x=26, y=-8))
    add(body_slots, "zampa-davanti-lontana", "leg-front", rectangle(46, 80, shade, 20, INK, 8, x=-24, y=-8))
    add(body_slots, "cresta1", "body", polygon([(-86, 68), (-84, 110), (-54, 84)], ORANGE, INK, 6))
    add(body_slots, "cresta2", "body", polygon([(-40, 86), (-26, 126), (-4, 92)], ORANGE, INK, 6))
    add(body_slots, "cresta3", "body", polygon([(10, 88), (34, 124), (46, 84)], ORANGE, INK, 6))
    add(body_slots, "corpo", "body", ellipse(250, 190, green, INK, 10))
    add(body_slots, "pancia", "body", ellipse(150, 112, GREEN_LIGHT, x=34, y=-26))
    add(body_slots, "pancia-riga1", "body", rectangle(120, 6, "#7fc45a", 3, x=36, y=-10))
    add(body_slots, "pancia-riga2", "body", rectangle(112, 6, "#7fc45a", 3, x=36, y=-36))
    add(body_slots, "bullone1", "body", ellipse(12, 12, SKY_LIGHT, INK, 3, x=-70, y=20))
    add(body_slots, "bullone2", "body", ellipse(12, 12, SKY_LIGHT, INK, 3, x=-40, y=50))
    add(body_slots, "sensore", "body", ellipse(34, 34, SKY_LIGHT, INK, 5, x=92, y=8))
    add(body_slots, "zampa-dietro", "leg-back", rectangle(54, 92, green, 24, INK, 8, y=-10))
    add(body_slots, "piede-dietro", "leg-back", rectangle(76, 30, shade, 14, INK, 8, x=10, y=-54))
    add(body_slots, "zampa-davanti", "leg-front", rectangle(54, 92, green, 24, INK, 8, y=-10))
    add(body_slots, "piede-davanti", "leg-front", rectangle(76, 30, shade, 14, INK, 8, x=10, y=-54))
    add(wing_slots, "ala-davanti", "wing-front", polygon(dragon_wing(1.0, -4), ORANGE, INK, 8))
    add(wing_slots, "ala-osso1", "wing-front", polygon([(-4, 4), (-58, 150), (-50, 150), (4, 4)], ORANGE_DARK))
    add(wing_slots, "ala-osso2", "wing-front", polygon([(-4, 4), (-84, 104), (-78, 108), (4, 4)], ORANGE_DARK))
    add(body_slots, "collo", "head", ellipse(96, 130, green, INK, 10, x=2, y=10))
    add(body_slots, "corno1", "head", polygon([(30, 120), (-6, 176), (52, 136)], ORANGE, INK, 8))
    add(body_slots, "corno2", "head", polygon([(62, 132), (52, 190), (90, 138)], ORANGE, INK, 8))
    add(body_slots, "testa", "head", ellipse(176, 144, green, INK, 10, x=66, y=76))
    add(body_slots, "muso", "head", rectangle(130, 84, green, 40, INK, 10, x=128, y=46))
    add(body_slots, "guancia", "head", ellipse(34, 20, "#ff8fa3", x=62, y=52))
    add(body_slots, "narice", "head", ellipse(12, 14, INK, x=176, y=66))
    add(body_slots, "bocca", "head", rectangle(104, 10, INK, 5, x=138, y=24))
    slots.append(slot("occhio-bianco", "eye"))
    attachments["occhio-bianco"] = {"occhio-bianco": ellipse(56, 62, WHITE, INK, 6)}
    slots.append(slot("occhio", "eye", "occhio-verde"))
    attachments["occhio"] = {"occhio-verde": ellipse(34, 40, GREEN_BRIGHT, INK, 4, x=4, y=-2),
                             "occhio-rosso": ellipse(34, 40, RED_BRIGHT, INK, 4, x=4, y=-2)}
    slots.append(slot("occhio-luce", "eye"))
    attachments["occhio-luce"] = {"occhio-luce": ellipse(12, 14, WHITE, x=10, y=8)}
    for n in (1, 2, 3):
        slots.append(slot(f"luce-bocca{n}", "mouth", f"luce-bocca-verde{n}"))
        x = -14 + 24 * (n - 1)
        attachments[f"luce-bocca{n}"] = {
            f"luce-bocca-verde{n}": ellipse(18, 18, GREEN_BRIGHT, INK, 4, x=x, y=-6),
            f"luce-bocca-rossa{n}": ellipse(18, 18, RED_BRIGHT, INK, 4, x=x, y=-6),
        }

    def colours(names, colour):
        return {n: {"color": [key(0, color=colour)]} for n in names}

    animations = {
        # At rest: switched off, breathing slowly.
        "setup": {
            "duration": 3.0,
            "parts": {"body": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(1.5, x=1.01, y=1.02,
                                                                                  curve="easeInOut"),
                                         key(3.0, x=1, y=1)]}},
            "slots": colours(body_slots + wing_slots + tail_slots, DIM),
        },
        "body": {
            "duration": 1.2,
            "parts": {
                "body": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(0.3, x=0, y=7, curve="easeInOut"),
                                       key(0.6, x=0, y=0, curve="easeInOut"), key(0.9, x=0, y=7,
                                                                                   curve="easeInOut"),
                                       key(1.2, x=0, y=0)]},
                "leg-front": {"rotate": [key(0, angle=-8, curve="easeInOut"), key(0.6, angle=8, curve="easeInOut"),
                                         key(1.2, angle=-8)]},
                "leg-back": {"rotate": [key(0, angle=8, curve="easeInOut"), key(0.6, angle=-8, curve="easeInOut"),
                                        key(1.2, angle=8)]},
            },
            "slots": colours(body_slots, WHITE),
        },
        "wings": {
            "duration": 0.8,
            "parts": {"wing-front": {"rotate": [key(0, angle=0, curve="easeInOut"), key(0.4, angle=-26,
                                                                                       curve="easeInOut"),
                                                key(0.8, angle=0)]},
                      "wing-back": {"rotate": [key(0, angle=0, curve="easeInOut"), key(0.4, angle=-18,
                                                                                      curve="easeInOut"),
                                               key(0.8, angle=0)]}},
            "slots": colours(wing_slots, WHITE),
        },
        "tail": {
            "duration": 1.2,
            "parts": {"tail": {"rotate": [key(0, angle=0, curve="easeInOut"), key(0.3, angle=14, curve="easeInOut"),
                                          key(0.9, angle=-14, curve="easeInOut"), key(1.2, angle=0)]}},
            "slots": colours(tail_slots, WHITE),
        },
        # The head looks up and its lights shine, twice, then it settles.
        "head": {
            "duration": 1.0,
            "parts": {
                "head": {"rotate": [key(0, angle=0, curve="easeOut"), key(0.25, angle=10, curve="easeInOut"),
                                    key(0.65, angle=-3, curve="easeInOut"), key(1.0, angle=0)]},
                "eye": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.2, x=1.2, y=1.2, curve="easeInOut"),
                                  key(0.5, x=1, y=1, curve="easeOut"), key(0.7, x=1.15, y=1.15, curve="easeInOut"),
                                  key(1.0, x=1, y=1)]},
                "mouth": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.2, x=1.25, y=1.25, curve="easeInOut"),
                                    key(0.5, x=1, y=1, curve="easeOut"), key(0.7, x=1.2, y=1.2, curve="easeInOut"),
                                    key(1.0, x=1, y=1)]},
            },
            "slots": {"bagliore": {"alpha": [key(0, alpha=0, curve="easeOut"), key(0.2, alpha=0.85, curve="easeInOut"),
                                             key(0.45, alpha=0.25, curve="easeInOut"),
                                             key(0.7, alpha=0.8, curve="easeInOut"), key(1.0, alpha=0)]},
                      **colours([n for n in body_slots if n in ("testa", "muso", "collo", "corno1", "corno2",
                                                                 "guancia", "narice", "bocca")], WHITE)},
        },
    }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Lock pictures -----------------------------------------------------------------------

LOCK_PIXELS = 240  # drawn at 120 units


def write_locks():
    for name in ("lock-open", "lock-closed"):
        svg = (TOOLS / "free_art" / f"{name}.svg").read_text()
        rasterize(svg, ASSETS / "free" / f"{name}.png", LOCK_PIXELS)


if __name__ == "__main__":
    write("action-block", action_block())
    write("loading-ring", loading_ring())
    write("loading", loading())
    write("loading-action", loading_action())
    write("line", line())
    write("meter", meter())
    write("selection", selection())
    write("dragon-base", dragon_base())
    write("dragon", dragon())
    write_locks()
