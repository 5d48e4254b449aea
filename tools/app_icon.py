#!/usr/bin/env python3
"""Writes the app's icon (desktop/icons/org.tarnvale.Tarnvale.svg) from the dragon of
Free Mode: the figure's own shapes in their lit colours, as the figure file
assets/figures/free/dragon.json holds them in its setup pose, on a rounded sky tile. The
build rasterizes it to the icon sizes of the desktop's theme and to the window's
picture. Run it again after the dragon changes (python3 tools/free_figures.py writes the
figure) and commit what it writes:

    python3 tools/app_icon.py
"""

import json
import pathlib

from palette import INK, SKY_LIGHT, SKY_MID, WHITE
from shape_art import group, svg

TOOLS = pathlib.Path(__file__).resolve().parent
ROOT = TOOLS.parent
FIGURE = ROOT / "assets" / "figures" / "free" / "dragon.json"
OUT = ROOT / "desktop" / "icons" / "org.tarnvale.Tarnvale.svg"

VIEW = 512  # the icon's square, in its own units
TILE = 464  # the rounded tile inside it, with room for the theme's shadow
# Slots that only light up in play (the glow behind the head) stay out.
LEFT_OUT = {"bagliore"}


def part_offsets(figure):
    """Where each part's origin is in the figure's root space (the setup pose neither
    turns nor scales a part)."""
    parts = {p["name"]: p for p in figure["parts"]}
    offsets = {}

    def offset(name):
        if name not in offsets:
            p = parts[name]
            px, py = offset(p["parent"]) if "parent" in p else (0, 0)
            offsets[name] = (px + p.get("x", 0), py + p.get("y", 0))
        return offsets[name]

    for name in parts:
        offset(name)
    return offsets


def dragon_shapes(figure):
    offsets = part_offsets(figure)
    shapes = []
    for s in figure["slots"]:
        if s["name"] in LEFT_OUT or "attachment" not in s:
            continue
        shape = figure["attachments"][s["name"]][s["attachment"]]
        x, y = offsets[s["part"]]
        shapes.append(group([shape], x=x, y=y))
    return shapes


def icon():
    figure = json.loads(FIGURE.read_text())
    tile = [
        {"type": "rectangle", "width": TILE, "height": TILE, "cornerRadius": 104, "fill": SKY_MID, "outline": INK,
         "outlineWidth": 16, "x": 0, "y": 0},
        {"type": "ellipse", "width": 340, "height": 96, "fill": SKY_LIGHT, "x": 0, "y": -150},
        {"type": "ellipse", "width": 60, "height": 60, "fill": WHITE, "x": -150, "y": 150},
        {"type": "ellipse", "width": 30, "height": 30, "fill": WHITE, "x": -106, "y": 178},
    ]
    # The dragon spans about 540 x 400 units, from its tail's tip to its snout and from
    # its feet to its horns, round a centre at (10, 25): made smaller and centred, it
    # fills the tile with a margin, standing on the tile's pale shadow.
    return tile + [group(dragon_shapes(figure), x=-8, y=-22, scale=0.8)]


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(svg(icon(), VIEW))


if __name__ == "__main__":
    main()
