"""Where the level buttons stand on the map: on the dirt path that winds up the background.

The map's background (assets-src/ui/mapscreen.py) draws the path's middle at map height y at
x = 360 + 190 sin(2 pi y / 2560); a button placed at (x - 48, y) stands on it (its post is 48
units right of the button's origin). Positions are spaced evenly along the path (not in
height), so buttons never crowd on the bends.
"""

import math

WIDTH = 720
START_Y = 150
SPACING = 112          # units along the path between neighbouring buttons
POST = 48              # from a button's origin to its post


def path_x(y):
    """The middle of the background's path at map height y."""
    return 360 + 190 * math.sin(2 * math.pi * y / 2560.0)


def road_x(y):
    return path_x(y) - POST


def positions(count):
    """`count` (x, y) integer points along the road, the first at the bottom."""
    points = [(round(road_x(START_Y)), START_Y)]
    y, travelled, last = float(START_Y), 0.0, (road_x(START_Y), float(START_Y))
    step = 0.5
    while len(points) < count:
        y += step
        here = (road_x(y), y)
        travelled += math.hypot(here[0] - last[0], here[1] - last[1])
        last = here
        if travelled >= SPACING:
            points.append((round(here[0]), round(here[1])))
            travelled = 0.0
    return points


def plist(count):
    """The "levelifo.plist" text: keys "1".."count", values "x,y"."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for number, (x, y) in enumerate(positions(count), 1):
        lines.append("\t<key>%d</key>\n\t<string>%d,%d</string>" % (number, x, y))
    lines += ["</dict>", "</plist>"]
    return "\n".join(lines) + "\n"
