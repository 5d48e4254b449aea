"""Pieces shared by the figure generators: animation keys, shape attachments, slots and
the writing of a figure file in the figure data format of the runtime."""

import json
import math


def key(time, **values):
    return {"time": round(time, 4), **values}


def pulse(period, low, high, name="alpha"):
    """Keys of a value that goes from low to high and back over one period."""
    return [key(0, **{name: low}, curve="easeInOut"), key(period / 2, **{name: high}, curve="easeInOut"),
            key(period, **{name: low})]


def scale_pulse(period, low, high):
    return [key(0, x=low, y=low, curve="easeInOut"), key(period / 2, x=high, y=high, curve="easeInOut"),
            key(period, x=low, y=low)]


def pop_in(duration, start=0.0, peak=1.12, low=0.0):
    """Scale keys of something that grows from `low` a little past its full size and
    settles, between `start` and `duration`."""
    span = duration - start
    return [key(0, x=low, y=low), key(start, x=low, y=low, curve="easeOut"),
            key(start + span * 0.62, x=peak, y=peak, curve="easeInOut"),
            key(start + span * 0.84, x=0.97, y=0.97, curve="easeInOut"), key(duration, x=1, y=1)]


def fade(start, end, low=0.0, high=1.0):
    """Alpha keys from `low` at `start` to `high` at `end` (held before and after)."""
    keys = [key(0, alpha=low)] if start > 0 else []
    return keys + [key(start, alpha=low, curve="easeInOut"), key(end, alpha=high)]


def ellipse(w, h, fill, outline=None, width=0, x=0, y=0):
    a = {"type": "ellipse", "width": w, "height": h, "fill": fill, "x": x, "y": y}
    if outline:
        a.update({"outline": outline, "outlineWidth": width})
    return a


def rectangle(w, h, fill, radius=0, outline=None, width=0, x=0, y=0, rotation=0):
    a = {"type": "rectangle", "width": w, "height": h, "cornerRadius": radius, "fill": fill, "x": x, "y": y}
    if rotation:
        a["rotation"] = rotation
    if outline:
        a.update({"outline": outline, "outlineWidth": width})
    return a


def polygon(points, fill, outline=None, width=0):
    a = {"type": "polygon", "points": [[round(x, 2), round(y, 2)] for x, y in points], "fill": fill}
    if outline:
        a.update({"outline": outline, "outlineWidth": width})
    return a


def image(path, w, h, x=0, y=0):
    return {"type": "image", "path": path, "width": w, "height": h, "x": x, "y": y}


def arc_band(cx, cy, radius, thickness, start, end, steps=16):
    """A thick arc from `start` to `end` degrees (counter-clockwise from east) as a polygon."""
    outer = [(cx + (radius + thickness / 2) * math.cos(math.radians(start + (end - start) * i / steps)),
              cy + (radius + thickness / 2) * math.sin(math.radians(start + (end - start) * i / steps)))
             for i in range(steps + 1)]
    inner = [(cx + (radius - thickness / 2) * math.cos(math.radians(end - (end - start) * i / steps)),
              cy + (radius - thickness / 2) * math.sin(math.radians(end - (end - start) * i / steps)))
             for i in range(steps + 1)]
    return outer + inner


def slot(name, part, attachment=None, color=None):
    s = {"name": name, "part": part, "attachment": attachment or name}
    if color:
        s["color"] = color
    return s


def empty_slot(name, part, color=None):
    """A slot that shows nothing until the code or an animation gives it an attachment."""
    s = {"name": name, "part": part}
    if color:
        s["color"] = color
    return s


def write_figure(folder, name, figure):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.json").write_text(json.dumps(figure, indent=1) + "\n")
