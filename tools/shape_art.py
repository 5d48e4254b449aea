"""Pictures drawn from lists of shapes and rasterized to PNG sprites.

A picture is a list of shapes in the vocabulary of the figure attachments (ellipse,
rectangle, polygon: centred, y up, rotations counter-clockwise in degrees, colours
"#rrggbb" or "#rrggbbaa"), plus two kinds that only pictures have:

- "stroke": an open line through `points`, `width` wide, with round ends and corners;
- "group": a list of `shapes`, moved by `x`, `y`, turned by `rotation` and scaled by
  `scale`; with
  `merge` its shapes are drawn as one silhouette: every outline first, then every fill,
  so the outlines inside the group disappear.

A picture becomes an SVG document with `svg`, and a PNG with `rasterize` (rsvg-convert
from librsvg). A "sticker" edge of the given width and colour can be laid behind every
shape, so the picture stands out on any background.
"""

import math
import pathlib
import subprocess
import tempfile


def stroke(points, color, width):
    return {"type": "stroke", "points": [[round(x, 2), round(y, 2)] for x, y in points], "color": color,
            "width": width}


def edged_stroke(points, color, width, edge, edge_width):
    """A stroke with an outline: the edge colour under a narrower stroke of the colour."""
    return [stroke(points, edge, width + 2 * edge_width), stroke(points, color, width)]


def group(shapes, x=0, y=0, rotation=0, merge=False, halo=True, scale=1.0):
    """Shapes moved, turned and scaled together; `merge` draws them as one silhouette,
    and a group without `halo` gets no sticker edge (a pale trace would turn solid
    white)."""
    g = {"type": "group", "shapes": list(shapes), "x": x, "y": y, "rotation": rotation, "merge": merge, "halo": halo}
    if scale != 1.0:
        g["scale"] = scale
    return g


def arc_points(cx, cy, radius, start, end, steps=12):
    return [(cx + radius * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + radius * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def bezier(p0, p1, p2, p3, steps=24):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def mirrored(shapes):
    """The shapes flipped left to right."""
    out = []
    for s in shapes:
        s = dict(s)
        if "points" in s:
            s["points"] = [[-x, y] for x, y in s["points"]]
            if s["type"] == "polygon":
                s["points"].reverse()
        if "x" in s:
            s["x"] = -s["x"]
        if s.get("rotation"):
            s["rotation"] = -s["rotation"]
        if s["type"] == "group":
            s["shapes"] = mirrored(s["shapes"])
        out.append(s)
    return out


def _paint(color):
    """SVG paint and opacity of a colour of the figure format."""
    if len(color) == 9:
        return color[:7], int(color[7:9], 16) / 255
    return color, 1.0


def _fill_attrs(color):
    paint, opacity = _paint(color)
    return f'fill="{paint}"' + (f' fill-opacity="{opacity:.3f}"' if opacity < 1 else "")


def _stroke_attrs(color, width):
    paint, opacity = _paint(color)
    out = f'stroke="{paint}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'
    return out + (f' stroke-opacity="{opacity:.3f}"' if opacity < 1 else "")


def _transform(s):
    parts = []
    if s.get("x") or s.get("y"):
        parts.append(f'translate({s.get("x", 0):g} {s.get("y", 0):g})')
    if s.get("rotation"):
        parts.append(f'rotate({s["rotation"]:g})')
    if s.get("scale", 1.0) != 1.0:
        parts.append(f'scale({s["scale"]:g})')
    return f' transform="{" ".join(parts)}"' if parts else ""


def _geometry(s):
    """The SVG element of a shape without its paint, as (tag, attributes)."""
    kind = s["type"]
    if kind == "ellipse":
        return "ellipse", f'rx="{s["width"] / 2:g}" ry="{s["height"] / 2:g}"'
    if kind == "rectangle":
        w, h, r = s["width"], s["height"], s.get("cornerRadius", 0)
        return "rect", f'x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{r:g}"'
    points = " ".join(f"{x:g},{y:g}" for x, y in s["points"])
    return ("polygon" if kind == "polygon" else "polyline"), f'points="{points}"'


def _element(s, mode, halo=None):
    """One shape as SVG. `mode` is "all", "outline" (outline and fill) or "fill" (fill
    only); `halo` is (colour, width) to draw the sticker edge instead of the shape."""
    if s["type"] == "group":
        inner = []
        if halo and not s.get("halo", True):
            return ""
        if halo:
            inner = [_element(c, "all", halo) for c in s["shapes"]]
        elif s.get("merge"):
            inner = [_element(c, "outline") for c in s["shapes"]] + [_element(c, "fill") for c in s["shapes"]]
        else:
            inner = [_element(c, mode) for c in s["shapes"]]
        return f'<g{_transform(s)}>' + "".join(inner) + "</g>"
    tag, geometry = _geometry(s)
    if s["type"] == "stroke":
        if halo:
            paint = _stroke_attrs(halo[0], s["width"] + 2 * halo[1])
        else:
            paint = _stroke_attrs(s["color"], s["width"])
        return f'<{tag} {geometry} fill="none" {paint}{_transform(s)}/>'
    if halo:
        width = s.get("outlineWidth", 0) + 2 * halo[1]
        paint = _fill_attrs(halo[0]) + " " + _stroke_attrs(halo[0], width)
    else:
        paint = _fill_attrs(s["fill"])
        if mode != "fill" and s.get("outline") and s.get("outlineWidth", 0) > 0:
            paint += " " + _stroke_attrs(s["outline"], s["outlineWidth"])
    return f'<{tag} {geometry} {paint}{_transform(s)}/>'


def svg(shapes, view, sticker=None, height=None):
    """An SVG document of the shapes in a square of `view` units centred on the origin
    (a rectangle `view` wide and `height` high, with `height`). `sticker` is (colour,
    width) of an edge laid behind every shape."""
    height = height or view
    half, half_height = view / 2, height / 2
    body = []
    if sticker:
        body += [_element(s, "all", sticker) for s in shapes]
    body += [_element(s, "all") for s in shapes]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{view:g}" height="{height:g}" '
            f'viewBox="{-half:g} {-half_height:g} {view:g} {height:g}">\n'
            f'<g transform="scale(1 -1)">\n' + "\n".join(body) + "\n</g>\n</svg>\n")


def rasterize(svg_text, png_path, pixels, height_pixels=None):
    """Writes the SVG document as a square PNG of `pixels` pixels (`pixels` wide and
    `height_pixels` high, with `height_pixels`)."""
    png_path = pathlib.Path(png_path)
    png_path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        source = pathlib.Path(tmp) / "picture.svg"
        source.write_text(svg_text)
        subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(height_pixels or pixels), "-o", str(png_path),
                        str(source)], check=True)
