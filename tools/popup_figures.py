#!/usr/bin/env python3
"""Writes the figures of the popups (assets/figures/popups/*.json).

Drawn from simple shapes in the sky-blue family with warm accents: the rounded box of
every popup, the pictures of the notices (headphones with a "no" sign, a loudspeaker
with sound waves, a phone sending to the toy, a friendly dragon head for the
introductions), the round confirm button and the speaker button that reads a popup
aloud. Each picture has a calm "loop"; the buttons also have their "tap". Units are canvas units. Run it again after a change and commit the
JSON it writes:

    python3 tools/popup_figures.py
"""

import pathlib

from figure_shapes import arc_band, ellipse, key, polygon, pulse, rectangle, scale_pulse, slot, write_figure

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "figures" / "popups"

INK = "#0d3b66"
SKY = "#2a7fc9"
SKY_LIGHT = "#bfe3ff"
PAPER = "#eef8ff"
ORANGE = "#ff9f1c"
ORANGE_DARK = "#b35c00"
RED = "#e63946"
GREEN = "#6cc04a"
GREEN_DARK = "#3d7f2a"

BOX_WIDTH = 1280
BOX_HEIGHT = 780


def write(name, figure):
    write_figure(OUT, name, figure)


def box():
    """The popup's box: a soft shadow, the rounded paper with a thick sky-blue rim and a
    light band behind the title."""
    return {
        "parts": [{"name": "root"}],
        "slots": [slot("shadow", "root"), slot("paper", "root"), slot("band", "root")],
        "attachments": {
            "shadow": {"shadow": rectangle(BOX_WIDTH, BOX_HEIGHT, "#0d3b6659", 64, y=-16)},
            "paper": {"paper": rectangle(BOX_WIDTH, BOX_HEIGHT, PAPER, 64, SKY, 14)},
            "band": {"band": rectangle(BOX_WIDTH - 120, 130, SKY_LIGHT, 44, y=BOX_HEIGHT / 2 - 105)},
        },
    }


def no_sign(radius):
    return {
        "ring": {"ring": ellipse(2 * radius, 2 * radius, "#00000000", RED, 26)},
        "slash": {"slash": rectangle(2 * radius - 20, 26, RED, 13, rotation=45)},
    }


def headphones():
    """Headphones under a red "no" sign; the headphones rock gently, the sign pulses."""
    attachments = {
        "band": {"band": polygon(arc_band(0, 0, 96, 26, 0, 180), ORANGE, ORANGE_DARK, 6)},
        "cup-left": {"cup": rectangle(64, 120, ORANGE, 26, ORANGE_DARK, 8, x=-96, y=-30)},
        "cup-right": {"cup": rectangle(64, 120, ORANGE, 26, ORANGE_DARK, 8, x=96, y=-30)},
        "pad-left": {"pad": rectangle(26, 90, INK, 12, x=-66, y=-30)},
        "pad-right": {"pad": rectangle(26, 90, INK, 12, x=66, y=-30)},
        **no_sign(150),
    }
    return {
        "parts": [{"name": "root"}, {"name": "set", "parent": "root", "y": 10}, {"name": "sign", "parent": "root"}],
        "slots": [slot("band", "set"), slot("cup-left", "set", "cup"), slot("cup-right", "set", "cup"),
                  slot("pad-left", "set", "pad"), slot("pad-right", "set", "pad"), slot("ring", "sign"),
                  slot("slash", "sign")],
        "attachments": attachments,
        "animations": {
            "loop": {
                "duration": 1.6,
                "parts": {
                    "set": {"rotate": [key(0, angle=-6, curve="easeInOut"), key(0.8, angle=6, curve="easeInOut"),
                                       key(1.6, angle=-6)]},
                    "sign": {"scale": scale_pulse(1.6, 1.0, 1.06)},
                },
            }
        },
    }


def waves(cx, radii, thickness, colour, spread=42):
    return {f"wave{i + 1}": {"wave": polygon(arc_band(cx, 0, r, thickness, -spread, spread), colour)}
            for i, r in enumerate(radii)}


def wave_cycle(count, period):
    """Each wave lights up in turn, from the nearest outwards, and fades again."""
    out = {}
    for i in range(count):
        t = period * (i + 1) / (count + 2)
        out[f"wave{i + 1}"] = {"alpha": [key(0, alpha=0.2), key(t, alpha=0.2, curve="easeOut"),
                                         key(t + period / (count + 2), alpha=1, curve="easeInOut"),
                                         key(period, alpha=0.2)]}
    return out


def volume():
    """A loudspeaker whose sound waves light up one after the other, and an arrow up."""
    attachments = {
        "body": {"body": rectangle(70, 100, ORANGE, 14, ORANGE_DARK, 8, x=-110)},
        "cone": {"cone": polygon([(-78, 50), (10, 120), (10, -120), (-78, -50)], ORANGE, ORANGE_DARK, 8)},
        **waves(10, [70, 115, 160], 22, SKY),
        "arrow": {"arrow": polygon([(0, 60), (44, 10), (18, 10), (18, -50), (-18, -50), (-18, 10), (-44, 10)],
                                   GREEN, GREEN_DARK, 6)},
    }
    return {
        "parts": [{"name": "root"}, {"name": "speaker", "parent": "root", "x": -20},
                  {"name": "arrow", "parent": "root", "x": 150, "y": 120}],
        "slots": [slot("body", "speaker"), slot("cone", "speaker"), slot("wave1", "speaker", "wave"),
                  slot("wave2", "speaker", "wave"), slot("wave3", "speaker", "wave"), slot("arrow", "arrow")],
        "attachments": attachments,
        "animations": {
            "loop": {
                "duration": 1.5,
                "parts": {"arrow": {"translate": [key(0, x=0, y=-8, curve="easeInOut"),
                                                  key(0.75, x=0, y=8, curve="easeInOut"), key(1.5, x=0, y=-8)]}},
                "slots": wave_cycle(3, 1.5),
            }
        },
    }


def transfer():
    """A phone sending waves towards the toy; the waves travel outwards."""
    attachments = {
        "phone": {"phone": rectangle(130, 230, SKY, 24, INK, 8)},
        "screen": {"screen": rectangle(96, 160, SKY_LIGHT, 10, y=6)},
        "button": {"button": ellipse(22, 22, PAPER, x=0, y=-96)},
        **waves(70, [45, 85, 125], 20, ORANGE, spread=40),
    }
    return {
        "parts": [{"name": "root"}, {"name": "phone", "parent": "root", "x": -90}],
        "slots": [slot("phone", "phone"), slot("screen", "phone"), slot("button", "phone"),
                  slot("wave1", "phone", "wave"), slot("wave2", "phone", "wave"), slot("wave3", "phone", "wave")],
        "attachments": attachments,
        "animations": {"loop": {"duration": 1.2, "slots": wave_cycle(3, 1.2)}},
    }


def dragon():
    """A friendly dragon head that bobs and blinks."""
    attachments = {
        "horn-left": {"horn": polygon([(-80, 60), (-40, 80), (-95, 150)], ORANGE, ORANGE_DARK, 6)},
        "horn-right": {"horn": polygon([(80, 60), (40, 80), (95, 150)], ORANGE, ORANGE_DARK, 6)},
        "head": {"head": ellipse(250, 210, GREEN, GREEN_DARK, 10)},
        "snout": {"snout": ellipse(150, 90, "#9bdc7a", GREEN_DARK, 6, y=-55)},
        "nostril-left": {"nostril": ellipse(16, 20, GREEN_DARK, x=-28, y=-50)},
        "nostril-right": {"nostril": ellipse(16, 20, GREEN_DARK, x=28, y=-50)},
        "eye-left": {"eye": ellipse(58, 68, "#ffffff", INK, 5)},
        "eye-right": {"eye": ellipse(58, 68, "#ffffff", INK, 5)},
        "pupil-left": {"pupil": ellipse(24, 32, INK, x=4, y=-4)},
        "pupil-right": {"pupil": ellipse(24, 32, INK, x=-4, y=-4)},
        "cheek-left": {"cheek": ellipse(36, 22, "#ff8fa3", x=-82, y=-30)},
        "cheek-right": {"cheek": ellipse(36, 22, "#ff8fa3", x=82, y=-30)},
    }
    blink = [key(0, x=1, y=1), key(1.7, x=1, y=1, curve="easeIn"), key(1.8, x=1, y=0.1, curve="easeOut"),
             key(1.9, x=1, y=1), key(2.4, x=1, y=1)]
    return {
        "parts": [{"name": "root"}, {"name": "head", "parent": "root"},
                  {"name": "eye-left", "parent": "head", "x": -50, "y": 30},
                  {"name": "eye-right", "parent": "head", "x": 50, "y": 30}],
        "slots": [slot("horn-left", "head", "horn"), slot("horn-right", "head", "horn"), slot("head", "head"),
                  slot("snout", "head"), slot("nostril-left", "head", "nostril"),
                  slot("nostril-right", "head", "nostril"), slot("cheek-left", "head", "cheek"),
                  slot("cheek-right", "head", "cheek"), slot("eye-left", "eye-left", "eye"),
                  slot("eye-right", "eye-right", "eye"), slot("pupil-left", "eye-left", "pupil"),
                  slot("pupil-right", "eye-right", "pupil")],
        "attachments": attachments,
        "animations": {
            "loop": {
                "duration": 2.4,
                "parts": {
                    "head": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(1.2, x=0, y=12,
                                                                                     curve="easeInOut"),
                                           key(2.4, x=0, y=0)],
                             "rotate": [key(0, angle=0, curve="easeInOut"), key(0.6, angle=4, curve="easeInOut"),
                                        key(1.8, angle=-4, curve="easeInOut"), key(2.4, angle=0)]},
                    "eye-left": {"scale": blink},
                    "eye-right": {"scale": blink},
                },
            }
        },
    }


def confirm_button():
    """The round confirm button with a check mark: it breathes at rest and sinks when tapped."""
    check = [(-46, 4), (-14, -30), (48, 36), (34, 50), (-14, 0), (-32, 18)]
    return {
        "parts": [{"name": "root"}, {"name": "button", "parent": "root"}],
        "slots": [slot("glow", "root", color="#ffffff80"), slot("button", "button"), slot("check", "button")],
        "attachments": {
            "glow": {"glow": ellipse(210, 210, "#ffd166")},
            "button": {"button": ellipse(170, 170, ORANGE, ORANGE_DARK, 10)},
            "check": {"check": polygon(check, "#ffffff", ORANGE_DARK, 4)},
        },
        "animations": {
            "loop": {
                "duration": 1.6,
                "parts": {"button": {"scale": scale_pulse(1.6, 1.0, 1.04)}},
                "slots": {"glow": {"alpha": pulse(1.6, 0.5, 0.9)}},
            },
            "tap": {
                "duration": 0.25,
                "parts": {"button": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.1, x=0.88, y=0.88,
                                                                                        curve="easeInOut"),
                                               key(0.25, x=1, y=1)]}},
                "slots": {"glow": {"alpha": [key(0, alpha=1), key(0.25, alpha=0.5)]}},
            },
        },
    }


def speaker_button():
    """The round speaker button that reads a popup aloud: a loudspeaker whose waves light
    up in turn; it sinks when tapped, like the confirm button."""
    return {
        "parts": [{"name": "root"}, {"name": "button", "parent": "root"},
                  {"name": "speaker", "parent": "button", "x": -14}],
        "slots": [slot("button", "button"), slot("body", "speaker"), slot("cone", "speaker"),
                  slot("wave1", "speaker", "wave"), slot("wave2", "speaker", "wave")],
        "attachments": {
            "button": {"button": ellipse(120, 120, SKY, INK, 7)},
            "body": {"body": rectangle(20, 30, "#ffffff", 4, x=-22)},
            "cone": {"cone": polygon([(-14, 15), (12, 34), (12, -34), (-14, -15)], "#ffffff")},
            **waves(14, [20, 34], 7, "#ffffff"),
        },
        "animations": {
            "loop": {"duration": 1.5, "slots": wave_cycle(2, 1.5)},
            "tap": {
                "duration": 0.25,
                "parts": {"button": {"scale": [key(0, x=1, y=1, curve="easeOut"), key(0.1, x=0.88, y=0.88,
                                                                                        curve="easeInOut"),
                                               key(0.25, x=1, y=1)]}},
            },
        },
    }


if __name__ == "__main__":
    write("box", box())
    write("headphones", headphones())
    write("volume", volume())
    write("transfer", transfer())
    write("intro", dragon())
    write("confirm-button", confirm_button())
    write("speaker-button", speaker_button())
