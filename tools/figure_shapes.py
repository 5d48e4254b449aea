"""Pieces shared by the figure generators: animation keys, shape attachments and the
writing of a figure file in the figure data format of the runtime."""

import json


def key(time, **values):
    return {"time": round(time, 4), **values}


def pulse(period, low, high, name="alpha"):
    """Keys of a value that goes from low to high and back over one period."""
    return [key(0, **{name: low}, curve="easeInOut"), key(period / 2, **{name: high}, curve="easeInOut"),
            key(period, **{name: low})]


def scale_pulse(period, low, high):
    return [key(0, x=low, y=low, curve="easeInOut"), key(period / 2, x=high, y=high, curve="easeInOut"),
            key(period, x=low, y=low)]


def ellipse(w, h, fill, outline=None, width=0, x=0, y=0):
    a = {"type": "ellipse", "width": w, "height": h, "fill": fill, "x": x, "y": y}
    if outline:
        a.update({"outline": outline, "outlineWidth": width})
    return a


def write_figure(folder, name, figure):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.json").write_text(json.dumps(figure, indent=1) + "\n")
