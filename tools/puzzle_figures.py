#!/usr/bin/env python3
"""Writes the figures of the puzzle ground (assets/figures/puzzle/*.json).

The figures are drawn from simple shapes: hexagonal tiles in the colours of the four
regions, forests with trees, flames (small while a forest half burns, big once it burns
fully) and an air-attack blast, a mountain with its peak,
the dragon that flies over the ground and the shield with its four segments. Run it
again after a change and commit the JSON it writes:

    python3 tools/puzzle_figures.py
"""

import math
import pathlib

from figure_shapes import ellipse, key, pulse, scale_pulse, write_figure

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "figures" / "puzzle"

# Regions: GroundKind 1 grass, 2 sand, 3 earth, 4 snow.
KINDS = ["erba", "sabbia", "terra", "neve"]
REGION = {
    "erba": {"fill": "#7cc36a", "outline": "#4e8f3f"},
    "sabbia": {"fill": "#ecd391", "outline": "#c2a15a"},
    "terra": {"fill": "#b08158", "outline": "#7a5534"},
    "neve": {"fill": "#f4f8fc", "outline": "#a9c4dc"},
}
MOUNTAIN = {  # the rock of a mountain and its peak, per region
    "erba": {"rock": "#8d9a8a", "peak": "#f2f5f2"},
    "sabbia": {"rock": "#c08a4e", "peak": "#f3e2b8"},
    "terra": {"rock": "#7d5d45", "peak": "#e9dccd"},
    "neve": {"rock": "#8fa3b8", "peak": "#ffffff"},
}
FOREST_TREES = {"erba": "#2f8f3a", "sabbia": "#6c9a2e", "terra": "#3f7a35", "neve": "#2e6b52"}

TILE_RADIUS = 85  # corner distance of a tile hexagon; the ground scales it for the big board
SIDES = range(1, 7)  # South, SouthWest, NorthWest, North, NorthEast, SouthEast


def side_angle(side):
    """Direction of a tile side on screen, in degrees counter-clockwise from east (y up)."""
    return 270 - 60 * (side - 1)


def opposite(side):
    return side + 3 if side < 4 else side - 3


def toward(side, distance):
    a = math.radians(side_angle(side))
    return round(distance * math.cos(a), 2), round(distance * math.sin(a), 2)


def hexagon(radius):
    return [[round(radius * math.cos(math.radians(60 * i)), 2), round(radius * math.sin(math.radians(60 * i)), 2)]
            for i in range(6)]


def polygon(points, fill, outline=None, width=0):
    a = {"type": "polygon", "points": points, "fill": fill}
    if outline:
        a.update({"outline": outline, "outlineWidth": width})
    return a


def tile_base(region_key):
    r = REGION[region_key]
    return polygon(hexagon(TILE_RADIUS - 4), r["fill"], r["outline"], 6)


def write(name, figure):
    write_figure(OUT, name, figure)


# ---- Open ground -------------------------------------------------------------------------

def terrain():
    return {
        "parts": [{"name": "root"}, {"name": "mark", "parent": "root"}],
        "slots": [
            {"name": "terreno", "part": "root", "attachment": "terreno-erba1"},
            {"name": "dragon-mark", "part": "mark", "color": "#ffffff00", "attachment": "ring"},
            {"name": "goal-mark", "part": "mark", "color": "#ffffff00", "attachment": "star"},
            {"name": "attack-mark", "part": "mark", "color": "#ffffff00", "attachment": "target"},
        ],
        "attachments": {
            "terreno": {f"terreno-{k}1": tile_base(k) for k in KINDS},
            # Blue on white: the start reads on every region's ground, the snow's too.
            "dragon-mark": {"ring": ellipse(120, 104, "#ffffff59", "#1f6fb8", 8)},
            "goal-mark": {"star": polygon(star(5, 48, 22), "#ffd54f", "#e69a00", 6)},
            "attack-mark": {"target": ellipse(110, 110, "#ff704340", "#e64a19", 8)},
        },
        "animations": {
            "dragon": {
                "duration": 1.6,
                "slots": {"dragon-mark": {"alpha": pulse(1.6, 0.55, 1.0)}},
                "parts": {"mark": {"scale": scale_pulse(1.6, 1.0, 1.06)}},
            },
            "goal": {
                "duration": 1.4,
                "slots": {"goal-mark": {"alpha": [key(0, alpha=1)]}},
                "parts": {"mark": {"scale": scale_pulse(1.4, 0.92, 1.08)}},
            },
            "goal-attack": {
                "duration": 1.4,
                "slots": {"attack-mark": {"alpha": pulse(1.4, 0.6, 1.0)}},
                "parts": {"mark": {"scale": scale_pulse(1.4, 0.95, 1.05)}},
            },
        },
    }


def star(points, outer, inner):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(90 + 180 * i / points)
        out.append([round(r * math.cos(a), 2), round(r * math.sin(a), 2)])
    return out


# ---- Mountain ----------------------------------------------------------------------------

def mountain():
    rock = [[-62, -38], [-18, 46], [0, 58], [20, 40], [64, -38]]
    peak = [[-27, 28], [-18, 46], [0, 58], [20, 40], [29, 24], [12, 30], [0, 22], [-12, 32]]
    loops = {}
    for k, period in zip(range(1, 5), (2.4, 2.8, 3.2, 3.6)):
        # Four slow breaths of different length, so neighbouring mountains do not move as one.
        loops[f"loop{k}"] = {
            "duration": period,
            "parts": {
                "peak": {"scale": scale_pulse(period, 1.0, 1.0 + 0.01 * (k + 1))},
                "body": {"rotate": [key(0, angle=0, curve="easeInOut"), key(period / 2, angle=(-1) ** k * 1.2,
                                                                             curve="easeInOut"),
                                    key(period, angle=0)]},
            },
        }
    return {
        "parts": [{"name": "root"}, {"name": "body", "parent": "root", "y": -10},
                  {"name": "peak", "parent": "body"}],
        "slots": [
            {"name": "base", "part": "root", "attachment": "floor"},
            {"name": "montagna", "part": "body", "attachment": "montagna-erba"},
            {"name": "montagna-sopra", "part": "peak", "attachment": "cima-erba"},
        ],
        "attachments": {
            "base": {"floor": polygon(hexagon(TILE_RADIUS - 4), "#b7b2a8", "#8a847a", 6)},
            "montagna": {f"montagna-{k}": polygon(rock, MOUNTAIN[k]["rock"], "#4d4a45", 5) for k in KINDS},
            "montagna-sopra": {f"cima-{k}": polygon(peak, MOUNTAIN[k]["peak"], "#4d4a45", 3) for k in KINDS},
        },
        "animations": loops,
    }


# ---- Forest ------------------------------------------------------------------------------

FLAME_ANGLE = {1: 285, 2: 195, 3: 105, 4: 15}  # where each flame picture stands on the tile
# The size of the flames by the fire's stage: small while the forest is half burning,
# big once it burns fully. The flames' own tracks move the flames inside their spots.
HALF_FLAMES, FULL_FLAMES = 0.85, 1.35
FIRE_HALF = "#ff9800"
TREE_HALF = "#8a8a2a"
TREE_FULL = "#5b4632"


def tree(x, y, size):
    s = size
    return polygon([[x - s * 0.6, y - s * 0.5], [x, y + s * 0.9], [x + s * 0.6, y - s * 0.5]], "#2f8f3a", "#1e5e26", 4)


def flame_size(keys):
    return {f"flame-spot{n}": {"scale": keys} for n in FLAME_ANGLE}


def forest():
    parts = [{"name": "root"}, {"name": "trees", "parent": "root"}, {"name": "fire", "parent": "root"},
             {"name": "blast", "parent": "root"}]
    for n, angle in FLAME_ANGLE.items():
        x, y = round(36 * math.cos(math.radians(angle)), 2), round(36 * math.sin(math.radians(angle)), 2)
        parts.append({"name": f"flame-spot{n}", "parent": "root", "x": x, "y": y})
        parts.append({"name": f"flame{n}", "parent": f"flame-spot{n}"})
    flame_shape = polygon([[-14, -14], [-16, 4], [-6, 16], [0, 34], [6, 16], [16, 4], [14, -14]], "#ffb300",
                          "#e65100", 4)
    # The glow of a fire lies on the ground under the trees, so that a burning forest
    # still reads as a forest; the flames burn over them.
    slots = [{"name": "base", "part": "root", "attachment": "base-erba"},
             {"name": "fire-glow", "part": "fire", "color": "#ffffff00", "attachment": "glow"}]
    tree_spots = [(-30, -8, 34), (22, 14, 38), (4, -30, 30)]
    for i, _ in enumerate(tree_spots, start=1):
        slots.append({"name": f"tree{i}", "part": "trees", "color": FOREST_TREES["erba"], "attachment": "tree"})
    for n in FLAME_ANGLE:
        slots.append({"name": f"flame{n}", "part": f"flame{n}", "color": "#ffffff00", "attachment": "flame"})
    slots.append({"name": "blast", "part": "blast", "color": "#ffffff00", "attachment": "wind"})

    attachments = {
        "base": {f"base-{k}": tile_base(k) for k in KINDS},
        "fire-glow": {"glow": ellipse(130, 112, "#ff6d00")},
        "blast": {"wind": ellipse(90, 60, "#b3e5fc", "#4fc3f7", 6)},
    }
    for i, (x, y, s) in enumerate(tree_spots, start=1):
        t = tree(x, y, s)
        t["fill"] = "#ffffff"  # the slot colour paints the tree
        attachments[f"tree{i}"] = {"tree": t}
    for n in FLAME_ANGLE:
        attachments[f"flame{n}"] = {"flame": flame_shape}

    def trees_colour(colour, time=0):
        return {f"tree{i}": {"color": [key(time, color=colour)]} for i in range(1, 4)}

    animations = {}
    for k, name in enumerate(KINDS, start=1):
        slots_k = {"base": {"attachment": [key(0, name=f"base-{name}")]}}
        slots_k.update(trees_colour(FOREST_TREES[name]))
        animations[f"ground{k}"] = {
            "duration": 2.4,
            "slots": slots_k,
            "parts": {"trees": {"rotate": [key(0, angle=-1.5, curve="easeInOut"), key(1.2, angle=1.5,
                                                                                       curve="easeInOut"),
                                           key(2.4, angle=-1.5)]}},
        }
    for d in SIDES:
        near, mid = toward(d, 40), toward(d, 20)
        animations[f"fire{d}-half-appear"] = {
            "duration": 0.4,
            "parts": {"fire": {"translate": [key(0, x=near[0], y=near[1], curve="easeOut"),
                                             key(0.4, x=mid[0], y=mid[1])],
                               "scale": [key(0, x=0.5, y=0.5, curve="easeOut"), key(0.4, x=0.8, y=0.8)]},
                      **flame_size([key(0, x=HALF_FLAMES, y=HALF_FLAMES)])},
            "slots": {"fire-glow": {"color": [key(0, color=FIRE_HALF)],
                                    "alpha": [key(0, alpha=0), key(0.4, alpha=0.45)]},
                      **{f"tree{i}": {"color": [key(0, color="#2f8f3a"), key(0.4, color=TREE_HALF)]}
                         for i in range(1, 4)}},
        }
        animations[f"fire{d}-half"] = {
            "duration": 0.9,
            "parts": {"fire": {"translate": [key(0, x=mid[0], y=mid[1])], "scale": [key(0, x=0.8, y=0.8)]},
                      **flame_size([key(0, x=HALF_FLAMES, y=HALF_FLAMES)])},
            "slots": {"fire-glow": {"color": [key(0, color=FIRE_HALF)], "alpha": pulse(0.9, 0.45, 0.3)},
                      **trees_colour(TREE_HALF)},
        }
        animations[f"fire{d}-full-appear"] = {
            "duration": 0.4,
            "parts": {"fire": {"translate": [key(0, x=mid[0], y=mid[1], curve="easeOut"), key(0.4, x=0, y=0)],
                               "scale": [key(0, x=0.8, y=0.8, curve="easeOut"), key(0.4, x=1.15, y=1.15)]},
                      # The flames flare up past their full size and settle.
                      **flame_size([key(0, x=HALF_FLAMES, y=HALF_FLAMES, curve="easeOut"),
                                    key(0.28, x=FULL_FLAMES * 1.12, y=FULL_FLAMES * 1.12, curve="easeInOut"),
                                    key(0.4, x=FULL_FLAMES, y=FULL_FLAMES)])},
            "slots": {"fire-glow": {"color": [key(0, color=FIRE_HALF), key(0.4, color="#ff5722")],
                                    "alpha": [key(0, alpha=0.45), key(0.4, alpha=0.8)]},
                      **{f"tree{i}": {"color": [key(0, color=TREE_HALF), key(0.4, color=TREE_FULL)]}
                         for i in range(1, 4)}},
        }
        # The blast sweeps across the forest from the side of the dragon; the next tile
        # on the line is reached half way.
        start, end = toward(d, 80), toward(opposite(d), 80)
        animations[f"attack{d}"] = {
            "duration": 0.6,
            "events": [{"name": "attack-next", "time": 0.3}],
            "parts": {"blast": {"translate": [key(0, x=start[0], y=start[1]), key(0.6, x=end[0], y=end[1])],
                                "scale": [key(0, x=0.6, y=0.6), key(0.3, x=1.2, y=1.2), key(0.6, x=0.6, y=0.6)]}},
            "slots": {"blast": {"alpha": [key(0, alpha=0), key(0.15, alpha=0.9), key(0.45, alpha=0.9),
                                          key(0.6, alpha=0)]},
                      "fire-glow": {"alpha": [key(0, alpha=0)]}},
        }
    animations["fire-full"] = {
        "duration": 0.9,
        "parts": {"fire": {"scale": scale_pulse(0.9, 1.15, 1.22)},
                  **flame_size([key(0, x=FULL_FLAMES, y=FULL_FLAMES)])},
        "slots": {"fire-glow": {"color": [key(0, color="#ff5722")], "alpha": pulse(0.9, 0.8, 0.65)},
                  **trees_colour(TREE_FULL)},
    }
    for n in FLAME_ANGLE:
        animations[f"flame{n}-appear"] = {
            "duration": 0.3,
            "parts": {f"flame{n}": {"scale": [key(0, x=0.2, y=0.2, curve="easeOut"), key(0.3, x=1, y=1)]}},
            "slots": {f"flame{n}": {"alpha": [key(0, alpha=0), key(0.3, alpha=1)]}},
        }
        animations[f"flame{n}"] = {
            "duration": 0.7,
            "parts": {f"flame{n}": {"scale": [key(0, x=1, y=1, curve="easeInOut"),
                                               key(0.35, x=0.92, y=1.15, curve="easeInOut"), key(0.7, x=1, y=1)]}},
            "slots": {f"flame{n}": {"alpha": [key(0, alpha=1)]}},
        }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


# ---- Dragon ------------------------------------------------------------------------------

def dragon_rotation(f):
    """Turn of the dragon whose flying animation is f: it faces the side opposite f.
    The drawing faces up (north)."""
    return side_angle(opposite(f)) - 90


def dragon():
    parts = [
        {"name": "root"},
        {"name": "body", "parent": "root"},
        {"name": "tail", "parent": "body", "y": -34},
        {"name": "wing-left", "parent": "body", "x": -16, "y": 4},
        {"name": "wing-right", "parent": "body", "x": 16, "y": 4},
        {"name": "head", "parent": "body", "y": 34},
        {"name": "breath", "parent": "head", "y": 30},
    ]
    green, dark, wing, belly = "#43a047", "#1b5e20", "#ff9800", "#ffe082"
    slots = [
        {"name": "coda", "part": "tail", "attachment": "tail"},
        {"name": "ali-left", "part": "wing-left", "attachment": "wing"},
        {"name": "ali-right", "part": "wing-right", "attachment": "wing"},
        {"name": "corpo", "part": "body", "attachment": "body"},
        {"name": "pancia", "part": "body", "attachment": "belly"},
        {"name": "testa", "part": "head", "attachment": "head"},
        {"name": "occhio-left", "part": "head", "attachment": "eye"},
        {"name": "occhio-right", "part": "head", "attachment": "eye"},
        {"name": "fiato", "part": "breath", "color": "#ffffff00", "attachment": "blast"},
    ]
    attachments = {
        "coda": {"tail": polygon([[-10, 6], [0, -34], [10, 6]], green, dark, 4)},
        "ali-left": {"wing": polygon([[0, 10], [-46, 26], [-40, -4], [-26, -12], [0, -10]], wing, "#e65100", 4)},
        "ali-right": {"wing": polygon([[0, 10], [46, 26], [40, -4], [26, -12], [0, -10]], wing, "#e65100", 4)},
        "corpo": {"body": ellipse(46, 74, green, dark, 5)},
        "pancia": {"belly": ellipse(24, 46, belly)},
        "testa": {"head": ellipse(40, 38, green, dark, 5)},
        "occhio-left": {"eye": ellipse(10, 12, "#ffffff", "#1b1b1b", 3, x=-9, y=6)},
        "occhio-right": {"eye": ellipse(10, 12, "#ffffff", "#1b1b1b", 3, x=9, y=6)},
        "fiato": {"blast": polygon([[-8, -6], [-34, 70], [0, 84], [34, 70], [8, -6]], "#b3e5fc", "#4fc3f7", 5)},
    }
    animations = {}

    def flap(duration):
        return {
            "wing-left": {"scale": scale_pulse_x(duration, 1.0, 0.65)},
            "wing-right": {"scale": scale_pulse_x(duration, 1.0, 0.65)},
            "body": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(duration / 2, x=0, y=4, curve="easeInOut"),
                                   key(duration, x=0, y=0)]},
        }

    for f in SIDES:
        turn = dragon_rotation(f)
        animations[f"fly{f}"] = {"duration": 0.8, "parts": {"root": {"rotate": [key(0, angle=turn)]}, **flap(0.8)}}
        # Turns by one side either way, the short way round.
        for step in (-1, 1):
            g = (f - 1 + step) % 6 + 1
            animations[f"rotate{f}-{g}"] = {
                "duration": 0.3,
                "parts": {"root": {"rotate": [key(0, angle=turn, curve="easeInOut"),
                                              key(0.3, angle=turn + step * -60)]}},
            }
        # The breath leaves the mouth at once; the blast reaches the first forest in line
        # after a moment that grows with its distance (attack-forest1..3).
        animations[f"attack{f}"] = {
            "duration": 1.2,
            "events": [{"name": "sfx-attack", "time": 0.2}, {"name": "attack-forest1", "time": 0.45},
                       {"name": "attack-forest2", "time": 0.55}, {"name": "attack-forest3", "time": 0.65}],
            "parts": {
                "root": {"rotate": [key(0, angle=turn)]},
                "head": {"translate": [key(0, x=0, y=0, curve="easeOut"), key(0.25, x=0, y=10), key(0.9, x=0, y=10,
                                                                                                    curve="easeInOut"),
                                       key(1.2, x=0, y=0)]},
                "breath": {"scale": [key(0.2, x=0.3, y=0.2, curve="easeOut"), key(0.6, x=1.0, y=1.6),
                                     key(1.0, x=1.1, y=2.0)]},
                **flap(0.6),
            },
            "slots": {"fiato": {"alpha": [key(0, alpha=0), key(0.2, alpha=0), key(0.35, alpha=0.95),
                                          key(0.85, alpha=0.95), key(1.05, alpha=0)]}},
        }
    hurt = "#ff5252"
    body_slots = ["corpo", "testa", "coda", "ali-left", "ali-right"]
    animations["damage_add"] = {
        "duration": 0.8,
        "slots": {s: {"color": [key(0, color="#ffffff"), key(0.2, color=hurt), key(0.4, color="#ffffff"),
                                key(0.6, color=hurt), key(0.8, color="#ffffff")]} for s in body_slots},
    }
    # Shape colours come from the attachments; the slot colour tints them, so white is
    # "as drawn" and the hurt flash tints towards red.
    for s in slots:
        s.setdefault("color", "#ffffff")
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


def scale_pulse_x(period, low, high):
    return [key(0, x=low, y=1, curve="easeInOut"), key(period / 2, x=high, y=1, curve="easeInOut"),
            key(period, x=low, y=1)]


# ---- Shield ------------------------------------------------------------------------------

LOST = 0.15  # alpha of a segment that has been used up


def shield():
    parts = [{"name": "root"}, {"name": "frame", "parent": "root"}]
    slots = [{"name": "glow", "part": "root", "color": "#ffffff00", "attachment": "glow"},
             {"name": "frame", "part": "frame", "attachment": "frame"}]
    attachments = {"glow": {"glow": ellipse(190, 190, "#80d8ff")},
                   "frame": {"frame": ellipse(150, 150, "#0d47a1", "#ffffff", 8)}}
    # Four quarters of a round shield, the first lost at the top right, then clockwise.
    for n in range(1, 5):
        start = 90 - 90 * (n - 1)
        points = [[0, 0]] + [[round(62 * math.cos(math.radians(start - i * 9)), 2),
                              round(62 * math.sin(math.radians(start - i * 9)), 2)] for i in range(11)]
        slots.append({"name": f"segment{n}", "part": "frame", "attachment": "quarter"})
        attachments[f"segment{n}"] = {"quarter": polygon(points, "#42a5f5", "#e3f2fd", 4)}

    def lost(count, time=0):
        return {f"segment{i}": {"alpha": [key(time, alpha=LOST)]} for i in range(1, count + 1)}

    glow_loop = {"glow": {"alpha": pulse(2.0, 0.25, 0.55)}}
    animations = {
        "appear": {
            "duration": 0.6,
            "parts": {"root": {"scale": [key(0, x=0, y=0, curve="easeOut"), key(0.45, x=1.1, y=1.1,
                                                                                curve="easeInOut"),
                                         key(0.6, x=1, y=1)]}},
            "slots": {"glow": {"alpha": [key(0, alpha=0), key(0.6, alpha=0.25)]}},
        },
        "loop": {"duration": 2.0, "slots": glow_loop},
    }
    for n in range(1, 5):
        hit = {f"segment{n}": {"color": [key(0, color="#ff5252"), key(0.5, color="#ffffff")],
                               "alpha": [key(0, alpha=1), key(0.5, alpha=LOST)]}}
        animations[f"damage{n}"] = {
            "duration": 0.5,
            "parts": {"root": {"rotate": [key(0, angle=0), key(0.1, angle=6), key(0.25, angle=-6),
                                          key(0.4, angle=3), key(0.5, angle=0)]}},
            "slots": {**lost(n - 1), **hit},
        }
        loop_slots = {**glow_loop, **lost(n)}
        if n == 4:
            loop_slots["frame"] = {"color": [key(0, color="#9e9e9e")]}
        animations[f"loop{n}"] = {"duration": 2.0, "slots": loop_slots}
        animations[f"load{n}"] = {
            "duration": 0.6,
            "parts": {"root": {"scale": scale_pulse(0.6, 1.0, 1.08)}},
            "slots": {"glow": {"alpha": [key(0, alpha=0.25), key(0.3, alpha=0.9), key(0.6, alpha=0.25)]},
                      **{f"segment{i}": {"alpha": [key(0, alpha=LOST), key(0.5, alpha=1)]} for i in range(1, n + 1)}},
        }
    return {"parts": parts, "slots": slots, "attachments": attachments, "animations": animations}


if __name__ == "__main__":
    write("ground-terrain", terrain())
    write("ground-mountain", mountain())
    write("ground-forest", forest())
    write("dragon", dragon())
    write("shield", shield())
