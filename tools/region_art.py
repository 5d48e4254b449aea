"""The pictures of the four regions of the puzzle level menu, as lists of shapes (see
shape_art.py): a floating island in the ground colour of the region's tiles (the plateau
green grass, the desert sand, the heathland brown earth, the mountain white snow), a
path winding across it through the five places where the region's level buttons stand,
and the region's own things around the path: trees, flowers and a pond; dunes, cacti
and rocks; heather, stones and a fence; snowy peaks, pines and a snowman.

A picture is REGION_SIZE units, centred on its origin; the level buttons of the region
stand at BUTTON_SPOTS, in order, on the pads of the path. menu_figures.py writes them.
"""

import math

import puzzle_figures
from figure_shapes import ellipse, polygon, rectangle
from palette import INK, WHITE
from sequence_figures import rounded_rect_path
from shape_art import bezier, group, stroke

REGION_SIZE = (1320, 740)
BUTTON_SPOTS = [(-480, -110), (-240, 95), (0, -105), (240, 95), (480, -110)]
PAD_DROP = 54  # the pad under a button, below its centre
ISLAND = (1270, 590, 150, 30)  # width, height, corner and centre y of the top of the island
CLIFF = 52  # how far the island's side shows under its top


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


LOOKS = {
    "plateau": {"ground": puzzle_figures.REGION["erba"], "cliff": "#9a6b43", "path": "#efe2ae",
                "pad": "#5fae52"},
    "desert": {"ground": puzzle_figures.REGION["sabbia"], "cliff": "#c9894a", "path": "#fbf0c9",
               "pad": "#dcbd74"},
    "heathland": {"ground": puzzle_figures.REGION["terra"], "cliff": "#6e4a2c", "path": "#d8b68c",
                  "pad": "#97693f"},
    "mountain": {"ground": puzzle_figures.REGION["neve"], "cliff": "#8fa3b8", "path": "#d7e7f5",
                 "pad": "#dbe7f2"},
}


def wobbly_outline(w, h, r, cy, seed, amplitude=9, samples=120):
    """A rounded rectangle whose edge wanders a little, as a coast does."""
    path, perimeter = rounded_rect_path(w, h, r)
    points = []
    for i in range(samples):
        s = perimeter * i / samples
        x, y = path(s)
        (ax, ay), (bx, by) = path(s - 1), path(s + 1)
        d = math.hypot(bx - ax, by - ay) or 1
        nx, ny = (by - ay) / d, -(bx - ax) / d  # outwards, the path running clockwise
        u = 2 * math.pi * i / samples
        off = amplitude * (math.sin(5 * u + seed) * 0.6 + math.sin(11 * u + 2 * seed) * 0.4)
        points.append((x + nx * off, y + cy + ny * off))
    return points


def island(look, seed):
    w, h, r, cy = ISLAND
    ground = look["ground"]
    top = wobbly_outline(w, h, r, cy, seed)
    side = [(x, y - CLIFF) for x, y in top]
    shapes = [polygon(side, look["cliff"], INK, 10)]
    # Layers of rock along the side.
    for k, dy in enumerate((-20, -36)):
        band = [(x * 0.985, y + dy) for x, y in top if y < cy - h / 2 + r * 0.6]
        if len(band) > 2:
            band.sort()
            shapes.append(stroke(band, mix(look["cliff"], WHITE, 0.25 - 0.1 * k), 6))
    shapes.append(polygon(top, ground["fill"], INK, 10))
    shapes.append(polygon([(x * 0.96, cy + (y - cy) * 0.93) for x, y in top], "#00000000", mix(ground["fill"], WHITE,
                                                                                              0.35), 5))
    return shapes


def path_points():
    """The path's middle line, from the island's left edge through every spot to its right."""
    spots = [(-640, -60)] + BUTTON_SPOTS + [(640, -60)]
    out = []
    for (x0, y0), (x1, y1) in zip(spots, spots[1:]):
        dx = (x1 - x0) * 0.45
        out += bezier((x0, y0), (x0 + dx, y0), (x1 - dx, y1), (x1, y1), 16)[:-1]
    return out + [spots[-1]]


def path_and_pads(look):
    ground = look["ground"]
    line = path_points()
    shapes = [stroke(line, ground["outline"], 84), stroke(line, look["path"], 68)]
    # Stepping marks along the middle of the path.
    marks = []
    step = 0
    for a, b in zip(line, line[1:]):
        step += 1
        if step % 3:
            continue
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        if min(math.hypot(mx - x, my - y) for x, y in BUTTON_SPOTS) < 110:
            continue
        marks.append(ellipse(16, 10, mix(look["path"], ground["outline"], 0.35), x=round(mx, 2), y=round(my, 2)))
    shapes += marks
    for x, y in BUTTON_SPOTS:
        shapes += [ellipse(236, 108, ground["outline"], y=y - PAD_DROP - 6, x=x),
                   ellipse(224, 96, look["pad"], INK, 6, x=x, y=y - PAD_DROP)]
    return shapes


# ---- Things of the regions ---------------------------------------------------------------

def round_tree(x, y, s=1.0, leaf="#3f9b3a", light="#5cbf4f"):
    return [rectangle(22 * s, 60 * s, "#8a5a2b", 8 * s, INK, 6, x=x, y=y + 20 * s),
            group([ellipse(74 * s, 70 * s, leaf, INK, 7, x=x - 22 * s, y=y + 68 * s),
                   ellipse(74 * s, 70 * s, leaf, INK, 7, x=x + 22 * s, y=y + 68 * s),
                   ellipse(84 * s, 80 * s, leaf, INK, 7, x=x, y=y + 98 * s)], merge=True),
            ellipse(30 * s, 22 * s, light, x=x - 14 * s, y=y + 108 * s)]


def bush(x, y, s=1.0, fill="#4fa845", dots=None):
    shapes = [group([ellipse(56 * s, 46 * s, fill, INK, 6, x=x - 22 * s, y=y),
                     ellipse(64 * s, 56 * s, fill, INK, 6, x=x + 4 * s, y=y + 10 * s),
                     ellipse(52 * s, 42 * s, fill, INK, 6, x=x + 30 * s, y=y - 2 * s)], merge=True)]
    for i, (dx, dy) in enumerate(((-24, 4), (0, 22), (22, 8), (8, -4), (-8, 14))):
        if dots:
            shapes.append(ellipse(11 * s, 11 * s, dots[i % len(dots)], x=x + dx * s, y=y + dy * s))
    return shapes


def flower(x, y, petal, s=1.0):
    petals = [ellipse(16 * s, 16 * s, petal, INK, 3, x=x + 10 * s * math.cos(a), y=y + 10 * s * math.sin(a))
              for a in (math.radians(90 + 72 * i) for i in range(5))]
    return ([stroke([(x, y - 26 * s), (x, y - 4 * s)], "#3d7f2a", 5)] + [group(petals, merge=True)]
            + [ellipse(12 * s, 12 * s, "#ffd23f", INK, 3, x=x, y=y)])


def tuft(x, y, colour, s=1.0):
    return [stroke([(x - 12 * s, y), (x - 16 * s, y + 22 * s)], colour, 5),
            stroke([(x, y), (x + 1 * s, y + 28 * s)], colour, 5),
            stroke([(x + 12 * s, y), (x + 17 * s, y + 20 * s)], colour, 5)]


def rock(x, y, s=1.0, fill="#9aa9b8", light="#c6d1dc"):
    body = [(x - 44 * s, y - 18 * s), (x - 36 * s, y + 12 * s), (x - 10 * s, y + 30 * s), (x + 20 * s, y + 24 * s),
            (x + 42 * s, y + 2 * s), (x + 38 * s, y - 18 * s)]
    return [polygon(body, fill, INK, 6),
            polygon([(x - 26 * s, y + 10 * s), (x - 8 * s, y + 22 * s), (x + 8 * s, y + 16 * s)], light)]


def pond(x, y, w, h, water="#5ab4ee", rim="#2a7fc9"):
    return [ellipse(w, h, water, INK, 7, x=x, y=y), ellipse(w * 0.55, h * 0.22, "#ffffff80", x=x - w * 0.12,
                                                           y=y + h * 0.18),
            ellipse(w * 0.25, h * 0.12, "#ffffff60", x=x + w * 0.22, y=y - h * 0.12)]


def plateau():
    things = []
    things += pond(0, 215, 210, 96)
    for x, y, s in ((-560, 140, 1.0), (-430, 200, 0.82), (560, 150, 1.0), (420, 210, 0.78), (-150, 230, 0.7),
                    (150, 236, 0.66)):
        things += round_tree(x, y, s)
    for x, y in ((-600, -230), (230, -250), (590, -10)):
        things += bush(x, y, 0.9)
    for x, y, c in ((-330, -250, "#ff5d7e"), (-290, -220, "#ffffff"), (-250, -258, "#ffd23f"),
                    (300, 40, "#ff5d7e"), (340, 10, "#c6b3ff"), (-90, 40, "#ffffff"), (-120, 70, "#ff5d7e"),
                    (100, -250, "#c6b3ff")):
        things += flower(x, y, c)
    for x, y in ((-380, 40), (380, -230), (-20, -250), (610, -230)):
        things += tuft(x, y, "#3d7f2a")
    things += rock(-620, -60, 0.7)
    return things


def cactus(x, y, s=1.0):
    green, light = "#5aa83e", "#86cc62"
    parts_ = [rectangle(36 * s, 118 * s, green, 18 * s, INK, 6, x=x, y=y + 56 * s),
              rectangle(22 * s, 58 * s, green, 11 * s, INK, 6, x=x - 30 * s, y=y + 70 * s),
              rectangle(30 * s, 16 * s, green, 8 * s, INK, 6, x=x - 18 * s, y=y + 46 * s),
              rectangle(22 * s, 50 * s, green, 11 * s, INK, 6, x=x + 30 * s, y=y + 84 * s),
              rectangle(30 * s, 16 * s, green, 8 * s, INK, 6, x=x + 18 * s, y=y + 64 * s)]
    return [group(parts_, merge=True), stroke([(x, y + 20 * s), (x, y + 104 * s)], light, 5)]


def dune(x, y, w, h, fill, edge):
    """A sand hill: the hump is filled and only its ridge is drawn, so that it melts into
    the sand below it."""
    ridge = [(x - w / 2 + w * i / 24, y + h * math.sin(math.pi * i / 24) ** 1.6) for i in range(25)]
    foot = [(x + w / 2 - w * i / 24, y - 0.18 * h * math.sin(math.pi * i / 24)) for i in range(1, 24)]
    return [polygon(ridge + foot, fill), stroke(ridge, edge, 6)]


def desert():
    sand = puzzle_figures.REGION["sabbia"]
    things = []
    things += dune(-420, 160, 340, 120, "#f3dea3", sand["outline"])
    things += dune(0, 170, 300, 110, "#f3dea3", sand["outline"])
    things += dune(420, 160, 340, 130, "#f3dea3", sand["outline"])
    for x, y, s in ((-560, 150, 1.0), (90, 210, 0.78), (560, 140, 0.92), (-150, 190, 0.7)):
        things += cactus(x, y, s)
    for x, y, s in ((-620, -70, 0.8), (330, -250, 0.9), (-260, -250, 0.7), (620, -40, 0.6)):
        things += rock(x, y, s, "#c08a4e", "#e0b27a")
    for x, y in ((-380, 20), (380, 10), (-80, -250), (120, -240), (-600, -240)):
        things.append(stroke([(x - 34, y), (x - 12, y + 8), (x + 12, y), (x + 34, y + 8)], sand["outline"], 5))
    return things


def heather(x, y, s=1.0):
    return bush(x, y, s, "#9c5aa8", ("#e6a4e8", "#d77fd9", "#f3c9f4"))


def fence(x, y, count=4):
    shapes = []
    for i in range(count):
        shapes.append(rectangle(16, 66, "#c49a6c", 4, INK, 5, x=x + 46 * i, y=y + 30))
    shapes.insert(0, rectangle(46 * (count - 1) + 30, 12, "#c49a6c", 4, INK, 5, x=x + 23 * (count - 1), y=y + 44))
    shapes.insert(0, rectangle(46 * (count - 1) + 30, 12, "#c49a6c", 4, INK, 5, x=x + 23 * (count - 1), y=y + 18))
    return shapes


def heathland():
    things = []
    for x, y, s in ((-580, 170, 1.1), (-460, 230, 0.8), (-120, 220, 0.85), (110, 250, 0.7), (470, 230, 0.9),
                    (600, 150, 1.0), (-600, -230, 0.8), (250, -255, 0.8), (610, -200, 0.7)):
        things += heather(x, y, s)
    things += pond(-10, 210, 170, 80, "#6f9fc4", "#3c6e94")
    things += fence(300, 140, 3)
    for x, y, s in ((-300, -250, 0.9), (-620, -60, 0.7), (-30, -255, 0.6), (360, 20, 0.55)):
        things += rock(x, y, s)
    for x, y in ((-380, 30), (-150, 40), (150, 20), (100, -250), (-420, -230)):
        things += tuft(x, y, "#8a8a2a")
    return things


def peak(x, y, w, h, rock_fill="#8fa3b8"):
    body = [(x - w / 2, y), (x - w * 0.12, y + h * 0.86), (x, y + h), (x + w * 0.14, y + h * 0.82), (x + w / 2, y)]
    cap = [(x - w * 0.27, y + h * 0.52), (x - w * 0.12, y + h * 0.86), (x, y + h), (x + w * 0.14, y + h * 0.82),
           (x + w * 0.3, y + h * 0.48), (x + w * 0.14, y + h * 0.56), (x + w * 0.02, y + h * 0.44),
           (x - w * 0.12, y + h * 0.58)]
    return [polygon(body, rock_fill, INK, 7), polygon(cap, WHITE, INK, 4)]


def pine(x, y, s=1.0):
    green = "#2e6b52"
    tiers = []
    for i, (w, h, dy) in enumerate(((96, 70, 30), (78, 62, 72), (58, 54, 110))):
        tiers.append(polygon([(x - w / 2 * s, y + dy * s), (x, y + (dy + h) * s), (x + w / 2 * s, y + dy * s)], green,
                             INK, 6))
    snow = [polygon([(x - 16 * s, y + 140 * s), (x, y + 164 * s), (x + 16 * s, y + 140 * s), (x + 6 * s, y + 144 * s),
                     (x - 6 * s, y + 140 * s)], WHITE)]
    return [rectangle(18 * s, 34 * s, "#7a5534", 5 * s, INK, 5, x=x, y=y + 20 * s)] + tiers + snow


def snowman(x, y):
    return [ellipse(86, 80, WHITE, INK, 6, x=x, y=y + 36), ellipse(62, 58, WHITE, INK, 6, x=x, y=y + 100),
            ellipse(8, 9, INK, x=x - 11, y=y + 108), ellipse(8, 9, INK, x=x + 11, y=y + 108),
            polygon([(x, y + 98), (x + 30, y + 92), (x, y + 90)], "#ff9f1c", INK, 3),
            rectangle(70, 12, "#e63946", 6, INK, 4, x=x, y=y + 74),
            ellipse(8, 8, INK, x=x, y=y + 46), ellipse(8, 8, INK, x=x, y=y + 26)]


def mountain():
    snow = puzzle_figures.REGION["neve"]
    things = []
    for x, y, w, h in ((-430, 128, 320, 170), (-130, 132, 260, 140), (140, 128, 300, 165), (440, 130, 300, 160)):
        things += peak(x, y, w, h)
    # A snow drift in front of the feet of the peaks.
    drift = [(-600 + 1200 * i / 40, 150 + 14 * math.sin(i * 0.9) + 8 * math.sin(i * 2.3)) for i in range(41)]
    things += [polygon(drift + [(600, 110), (-600, 110)], snow["fill"]), stroke(drift, snow["outline"], 6)]
    for x, y, s in ((-590, 120, 0.9), (-320, 190, 0.7), (600, 110, 0.95), (330, 200, 0.7), (-620, -240, 0.7),
                    (620, -230, 0.75)):
        things += pine(x, y, s)
    things += snowman(-300, -280)
    for x, y, w, h in ((240, -250, 160, 50), (-80, 30, 110, 36), (380, 10, 90, 30)):
        things.append(ellipse(w, h, "#cfe8fb", "#8fb8dc", 5, x=x, y=y))
    for x, y, s in ((40, -255, 0.7), (-620, -60, 0.7)):
        things += rock(x, y, s, "#8fa3b8", "#c6d1dc")
    return things


THINGS = {"plateau": plateau, "desert": desert, "heathland": heathland, "mountain": mountain}
SEEDS = {"plateau": 0.4, "desert": 1.7, "heathland": 2.9, "mountain": 4.1}


def picture(region):
    """The shapes of a region's picture."""
    look = LOOKS[region]
    return island(look, SEEDS[region]) + THINGS[region]() + path_and_pads(look)
