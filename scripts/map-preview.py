#!/usr/bin/env python3
"""A quick look at an exported network without a GIS program.

    sendivo-calc export NET.mw -o NET.geojson
    scripts/map-preview.py NET.geojson NET.svg

Draws the GeoJSON collection of `sendivo-calc export` as an SVG picture in a plate carree
projection scaled by the cosine of the mean latitude: paths and links coloured as in the KML
(green: the link meets its objectives, red: it does not, blue: calculated outside any link,
grey: not calculated), sites as the network layout draws them (circle, square, triangle) with
their names.
"""
import json
import math
import sys
from xml.sax.saxutils import escape

WIDTH, MARGIN = 1000.0, 60.0
COLOURS = {True: "#00b000", False: "#e00000", None: "#3070e0"}


def colour(properties):
    if not properties.get("calculated"):
        return "#909090"
    return COLOURS[properties.get("objectives_met")]


def lines(geometry):
    if geometry["type"] == "LineString":
        return [geometry["coordinates"]]
    if geometry["type"] == "MultiLineString":
        return geometry["coordinates"]
    return []


def main(source, target):
    features = json.load(open(source, encoding="utf-8"))["features"]
    points = [c for f in features for line in lines(f["geometry"]) for c in line]
    points += [f["geometry"]["coordinates"] for f in features if f["geometry"]["type"] == "Point"]
    west, east = min(p[0] for p in points), max(p[0] for p in points)
    south, north = min(p[1] for p in points), max(p[1] for p in points)
    aspect = math.cos(math.radians((south + north) / 2))
    scale = (WIDTH - 2 * MARGIN) / max((east - west) * aspect, 1e-9)
    height = (north - south) * scale + 2 * MARGIN

    def xy(p):
        return MARGIN + (p[0] - west) * aspect * scale, MARGIN + (north - p[1]) * scale

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH:.0f}" height="{height:.0f}" '
           f'font-family="sans-serif" font-size="14">',
           f'<rect width="100%" height="100%" fill="#f4f1e8"/>']
    # Links under the paths, sites on top.
    for layer, width, opacity in (("links", 10, 0.35), ("paths", 3, 1.0)):
        for f in features:
            if f["properties"].get("layer") != layer:
                continue
            for line in lines(f["geometry"]):
                d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in map(xy, line))
                out.append(f'<path d="{d}" fill="none" stroke="{colour(f["properties"])}" '
                           f'stroke-width="{width}" stroke-opacity="{opacity}" stroke-linecap="round"/>')
    for f in features:
        if f["geometry"]["type"] != "Point":
            continue
        x, y = xy(f["geometry"]["coordinates"])
        kind = f["properties"].get("kind")
        if kind == "back-to-back":
            out.append(f'<rect x="{x - 6:.1f}" y="{y - 6:.1f}" width="12" height="12" fill="white" stroke="black"/>')
        elif kind == "plane reflector":
            out.append(f'<polygon points="{x:.1f},{y - 8:.1f} {x - 7:.1f},{y + 5:.1f} {x + 7:.1f},{y + 5:.1f}" '
                       f'fill="white" stroke="black"/>')
        else:
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="white" stroke="black"/>')
        out.append(f'<text x="{x + 9:.1f}" y="{y - 8:.1f}">{escape(f["properties"].get("name", ""))}</text>')
    out.append("</svg>")
    open(target, "w", encoding="utf-8").write("\n".join(out) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
