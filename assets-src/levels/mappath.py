"""Where the level buttons stand on the map: a road winding up the 720-wide scroll.

The map scrolls upwards from level 1 at the bottom; one background block is 5120 units high
and three of them are stacked. Buttons are about 106 x 130 units from their lower left
corner, so the road keeps them 40 units off both edges. Positions are spaced evenly along the
road (not in height), so buttons never crowd on the bends.
"""

import math

WIDTH = 720
START_Y = 150
SPACING = 118          # units along the road between neighbouring buttons
CENTRE_X = 307         # x of a button's corner on the road's middle line
SWING = 225            # how far the road swings to each side
WAVE = 1300            # height of one full left-right-left swing


def road_x(y):
    return CENTRE_X + SWING * math.sin(2 * math.pi * (y - START_Y) / WAVE)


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
