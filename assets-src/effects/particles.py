"""The game's particle systems as parameter tables, and the particle pool's sizes.

Usage: particles.py OUT_DIR   writes OUT_DIR/<name>.plist for every system below,
OUT_DIR/effects.plist (the pool) and OUT_DIR/<picture>.svg for every particle picture (the
build renders those to PNG).

Keys are the particle designer's (see publish/README.md). Colours are 0..1; sizes and speeds in
design units (the board pitch is 76). Additive blending (770/1) is for light: sparkles, glows
and stars; normal blending (770/771) for matter: juice, leaves, shards, dust.
"""

import math
import os
import plistlib
import sys

from textures import TEXTURES

ADDITIVE = (770, 1)
NORMAL = (770, 771)

WARM_WHITE = (1.0, 0.96, 0.82)
GOLD = (1.0, 0.82, 0.3)


def system(texture, blend=NORMAL, burst=None, rate=None, **keys):
    """A particle-designer dictionary: every key the reader knows, with quiet defaults.

    The emission rate is always the particle count over the life (the particle pool sets it
    so, scaled down on slow devices), so the count is what sets the rate: a `burst` of n
    particles emitted within `duration` needs about n x life / duration of them, a steady `rate`
    per second needs rate x life."""
    d = {
        "maxParticles": 20, "duration": 0.1, "particleLifespan": 0.8,
        "particleLifespanVariance": 0.2, "emitterType": 0, "positionType": 0, "angle": 90.0,
        "angleVariance": 180.0, "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
        "speed": 120.0, "speedVariance": 40.0, "gravityx": 0.0, "gravityy": 0.0,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
        "tangentialAccelVariance": 0.0, "startParticleSize": 24.0,
        "startParticleSizeVariance": 6.0, "finishParticleSize": 8.0,
        "finishParticleSizeVariance": 2.0, "rotationStart": 0.0, "rotationStartVariance": 0.0,
        "rotationEnd": 0.0, "rotationEndVariance": 0.0,
        "blendFuncSource": blend[0], "blendFuncDestination": blend[1],
        "textureFileName": texture + ".png",
    }
    for prefix, (r, g, b, a) in (("startColor", (1, 1, 1, 1)), ("finishColor", (1, 1, 1, 0)),
                                 ("startColorVariance", (0, 0, 0, 0)),
                                 ("finishColorVariance", (0, 0, 0, 0))):
        d.update({prefix + "Red": float(r), prefix + "Green": float(g),
                  prefix + "Blue": float(b), prefix + "Alpha": float(a)})
    life = keys.get("particleLifespan", d["particleLifespan"])
    if burst is not None:
        keys["maxParticles"] = int(round(burst * life / keys.get("duration", d["duration"])))
    elif rate is not None:
        keys["maxParticles"] = int(math.ceil(rate * life))
    for key, value in keys.items():
        if key in ("start", "finish", "startVar", "finishVar"):
            prefix = {"start": "startColor", "finish": "finishColor",
                      "startVar": "startColorVariance", "finishVar": "finishColorVariance"}[key]
            for channel, v in zip(("Red", "Green", "Blue", "Alpha"), value):
                d[prefix + channel] = float(v)
        else:
            d[key] = value
    return d


def rgba(rgb, alpha):
    return (rgb[0], rgb[1], rgb[2], alpha)


SYSTEMS = {
    # A fruit's juice: drops burst out, slow down, then fall (the juice effect switches the
    # gravity on once the radial deceleration has stopped them: 320 / 1280 = 0.25 s). The
    # fruit's own juice picture replaces the drop in play; white lets it keep its colour.
    "juice": system(
        "drop", burst=14, duration=0.05, particleLifespan=0.75,
        particleLifespanVariance=0.15, speed=320.0, speedVariance=90.0,
        radialAcceleration=-1280.0, startParticleSize=22.0, startParticleSizeVariance=8.0,
        finishParticleSize=10.0, finishParticleSizeVariance=3.0, rotationIsDir=True,
        start=(1, 1, 1, 1), finish=(1, 1, 1, 0.2)),
    # Score stars: they rise, hang for a moment and fly to the score bar (the score effect
    # takes over after the rise of 240 / 960 = 0.25 s).
    "star": system(
        "star", ADDITIVE, burst=6, duration=0.06, particleLifespan=2.2,
        particleLifespanVariance=0.0, angle=90.0, angleVariance=55.0, speed=240.0,
        speedVariance=40.0, radialAcceleration=-960.0, startParticleSize=30.0,
        startParticleSizeVariance=6.0, finishParticleSize=22.0, rotationStart=0.0,
        rotationStartVariance=30.0, rotationEnd=180.0, rotationEndVariance=60.0,
        start=rgba(GOLD, 1.0), finish=rgba(WARM_WHITE, 0.9)),
    # A comet of gold sparks flying to the fruit it turns special.
    "convert": system(
        "spark", ADDITIVE, duration=-1.0, rate=90.0,
        particleLifespan=0.45, particleLifespanVariance=0.15, speed=30.0, speedVariance=20.0,
        sourcePositionVariancex=6.0, sourcePositionVariancey=6.0, startParticleSize=34.0,
        startParticleSizeVariance=8.0, finishParticleSize=6.0, start=rgba(GOLD, 1.0),
        finish=(1.0, 0.55, 0.15, 0.0), startVar=(0.0, 0.1, 0.1, 0.0)),
    # The multi-colour fruit going off: rainbow sparks spiral into it from the whole board.
    "pineapple1": system(
        "spark", ADDITIVE, duration=2.5, rate=60.0,
        emitterType=1, particleLifespan=1.6, particleLifespanVariance=0.3, maxRadius=340.0,
        maxRadiusVariance=60.0, minRadius=0.0, rotatePerSecond=160.0,
        rotatePerSecondVariance=40.0, startParticleSize=36.0, startParticleSizeVariance=10.0,
        finishParticleSize=10.0, start=(0.85, 0.8, 0.75, 1.0), finish=(1.0, 1.0, 0.9, 0.0),
        startVar=(0.15, 0.2, 0.25, 0.0)),
    # ... and its core: bright stars thrown outward.
    "pineapple2": system(
        "star", ADDITIVE, duration=2.5, rate=20.0,
        particleLifespan=1.0, particleLifespanVariance=0.3, speed=180.0, speedVariance=60.0,
        startParticleSize=40.0, startParticleSizeVariance=10.0, finishParticleSize=8.0,
        rotationEnd=360.0, rotationEndVariance=180.0, start=(0.8, 0.8, 0.8, 1.0),
        finish=(1.0, 0.9, 0.5, 0.0), startVar=(0.2, 0.2, 0.2, 0.0)),
    # A portal: a slow ring of pale violet motes circling its mouth, for the whole battle.
    "gateway": system(
        "dot", ADDITIVE, maxParticles=36, duration=-1.0, emitterType=1, positionType=2,
        particleLifespan=1.8, particleLifespanVariance=0.4, maxRadius=30.0,
        maxRadiusVariance=4.0, minRadius=12.0, rotatePerSecond=120.0,
        rotatePerSecondVariance=20.0, startParticleSize=12.0, startParticleSizeVariance=4.0,
        finishParticleSize=4.0, start=(0.75, 0.6, 1.0, 0.9), finish=(0.55, 0.8, 1.0, 0.0),
        startVar=(0.1, 0.1, 0.0, 0.1)),
    # Extra time (and the map's rewards) flying to the HUD: a trail of warm sparkles left
    # behind where they were emitted.
    "plusTime1": system(
        "spark", ADDITIVE, duration=-1.0, rate=100.0,
        particleLifespan=0.5, particleLifespanVariance=0.15, speed=20.0, speedVariance=15.0,
        startParticleSize=30.0, startParticleSizeVariance=8.0, finishParticleSize=4.0,
        start=(0.75, 1.0, 0.55, 1.0), finish=rgba(GOLD, 0.0), startVar=(0.1, 0.0, 0.1, 0.0)),
    # ... and the pop where it lands.
    "plusTime2": system(
        "star", ADDITIVE, burst=16, duration=0.08, particleLifespan=0.6,
        particleLifespanVariance=0.15, speed=160.0, speedVariance=50.0,
        radialAcceleration=-200.0, startParticleSize=26.0, startParticleSizeVariance=6.0,
        finishParticleSize=6.0, rotationEnd=200.0, rotationEndVariance=90.0,
        start=(0.8, 1.0, 0.6, 1.0), finish=rgba(GOLD, 0.0)),
    # Ice breaking: pale blue shards that spin and drop.
    "ice": system(
        "shard", NORMAL, burst=12, duration=0.05, particleLifespan=0.7,
        particleLifespanVariance=0.15, speed=200.0, speedVariance=70.0, gravityy=-900.0,
        startParticleSize=26.0, startParticleSizeVariance=8.0, finishParticleSize=14.0,
        rotationStartVariance=180.0, rotationEnd=0.0, rotationEndVariance=360.0,
        start=(0.78, 0.93, 1.0, 1.0), finish=(0.6, 0.85, 1.0, 0.0),
        startVar=(0.1, 0.05, 0.0, 0.0)),
    # Snow breaking: soft flakes that puff out and drift down.
    "snow": system(
        "flake", NORMAL, burst=14, duration=0.06, particleLifespan=0.9,
        particleLifespanVariance=0.2, speed=130.0, speedVariance=50.0, gravityy=-160.0,
        radialAcceleration=-80.0, startParticleSize=24.0, startParticleSizeVariance=8.0,
        finishParticleSize=12.0, rotationStartVariance=60.0, rotationEndVariance=120.0,
        start=(1.0, 1.0, 1.0, 1.0), finish=(0.9, 0.95, 1.0, 0.0)),
    # A vine snapping: leaves tumble away.
    "cirrus": system(
        "leaf", NORMAL, burst=10, duration=0.05, particleLifespan=0.9,
        particleLifespanVariance=0.2, speed=170.0, speedVariance=60.0, gravityy=-600.0,
        startParticleSize=26.0, startParticleSizeVariance=6.0, finishParticleSize=18.0,
        rotationStartVariance=180.0, rotationEndVariance=540.0,
        start=(0.42, 0.78, 0.25, 1.0), finish=(0.55, 0.75, 0.2, 0.0),
        startVar=(0.1, 0.1, 0.05, 0.0)),
    "purpleCirrus": system(
        "leaf", NORMAL, burst=10, duration=0.05, particleLifespan=0.9,
        particleLifespanVariance=0.2, speed=170.0, speedVariance=60.0, gravityy=-600.0,
        startParticleSize=26.0, startParticleSizeVariance=6.0, finishParticleSize=18.0,
        rotationStartVariance=180.0, rotationEndVariance=540.0,
        start=(0.62, 0.38, 0.85, 1.0), finish=(0.75, 0.5, 0.9, 0.0),
        startVar=(0.08, 0.08, 0.08, 0.0)),
    # A cockroach leaving: a soft grey-brown puff of dust.
    "roachRemove": system(
        "dot", NORMAL, burst=16, duration=0.06, particleLifespan=0.6,
        particleLifespanVariance=0.15, speed=90.0, speedVariance=40.0,
        radialAcceleration=-120.0, startParticleSize=22.0, startParticleSizeVariance=6.0,
        finishParticleSize=44.0, finishParticleSizeVariance=8.0,
        start=(0.62, 0.52, 0.42, 0.7), finish=(0.75, 0.7, 0.62, 0.0)),
    # Under an area fruit: warm motes orbiting just outside its edge (a fruit is about 64
    # across), for as long as it is on the board.
    "specialFruitArea": system(
        "spark", ADDITIVE, maxParticles=16, duration=-1.0, emitterType=1, positionType=2,
        particleLifespan=1.2, particleLifespanVariance=0.3, maxRadius=44.0,
        maxRadiusVariance=4.0, minRadius=36.0, rotatePerSecond=90.0,
        rotatePerSecondVariance=30.0, startParticleSize=18.0, startParticleSizeVariance=6.0,
        finishParticleSize=6.0, start=(1.0, 0.7, 0.3, 0.85), finish=(1.0, 0.9, 0.5, 0.0)),
    # Under the multi-colour fruit: a slow halo of warm light, gold to cream to peach (the fruit
    # itself carries the rainbow).
    "specialFruitMultiColor1": system(
        "dot", ADDITIVE, maxParticles=24, duration=-1.0, emitterType=1, positionType=2,
        particleLifespan=1.4, particleLifespanVariance=0.3, maxRadius=44.0,
        maxRadiusVariance=3.0, minRadius=38.0, rotatePerSecond=-70.0,
        rotatePerSecondVariance=10.0, startParticleSize=16.0, startParticleSizeVariance=4.0,
        finishParticleSize=8.0, start=(1.0, 0.85, 0.55, 0.85), finish=(1.0, 0.95, 0.8, 0.0),
        startVar=(0.0, 0.15, 0.4, 0.0)),
    # ... and over it: a few twinkles.
    "specialFruitMultiColor2": system(
        "spark", ADDITIVE, duration=-1.0, rate=5.0, positionType=2,
        particleLifespan=0.9, particleLifespanVariance=0.2, speed=6.0,
        speedVariance=4.0, sourcePositionVariancex=24.0, sourcePositionVariancey=24.0,
        startParticleSize=8.0, startParticleSizeVariance=2.0, finishParticleSize=26.0,
        finishParticleSizeVariance=6.0, start=(1.0, 1.0, 1.0, 1.0),
        finish=(1.0, 0.95, 0.8, 0.0)),
    # A star won on the result panel: a golden burst with a few stars.
    "getstar": system(
        "star", ADDITIVE, burst=22, duration=0.1, particleLifespan=0.8,
        particleLifespanVariance=0.2, speed=220.0, speedVariance=70.0,
        radialAcceleration=-260.0, startParticleSize=30.0, startParticleSizeVariance=10.0,
        finishParticleSize=6.0, rotationEnd=240.0, rotationEndVariance=120.0,
        start=rgba(GOLD, 1.0), finish=rgba(WARM_WHITE, 0.0), startVar=(0.0, 0.1, 0.1, 0.0)),
    # Leaves drifting down over the map, from a line across the top, turning from green to
    # gold; they live long enough to leave the screen rather than fade in mid-air.
    "leaf": system(
        "leaf", NORMAL, duration=-1.0, rate=1.2,
        particleLifespan=14.0, particleLifespanVariance=2.0, angle=250.0, angleVariance=20.0,
        speed=70.0, speedVariance=25.0, gravityx=-4.0, gravityy=-6.0,
        tangentialAccelVariance=14.0, sourcePositionVariancex=420.0,
        sourcePositionVariancey=10.0, startParticleSize=34.0, startParticleSizeVariance=10.0,
        finishParticleSize=-1.0, rotationStartVariance=180.0, rotationEnd=0.0,
        rotationEndVariance=720.0, start=(0.55, 0.75, 0.25, 0.95),
        finish=(0.9, 0.65, 0.2, 0.45), startVar=(0.2, 0.15, 0.05, 0.0),
        finishVar=(0.1, 0.1, 0.05, 0.0)),
    # The start bubble on the cover bursting: a ring of clear droplets.
    "bubbleBreak": system(
        "bubble", NORMAL, burst=18, duration=0.06, particleLifespan=0.6,
        particleLifespanVariance=0.15, speed=220.0, speedVariance=60.0, gravityy=-300.0,
        radialAcceleration=-200.0, startParticleSize=22.0, startParticleSizeVariance=8.0,
        finishParticleSize=8.0, start=(0.85, 0.95, 1.0, 0.95), finish=(0.85, 0.95, 1.0, 0.0)),
}

# Systems made ahead of play, and how many of each: enough for the busiest moment of a
# battle, measured by replaying a hundred bot battles over very large pools (a cascade's score
# stars and juice bursts peak near a hundred and eighty), with a little room on top.
# Vines and the map's and panels' systems are made from their files when needed.
POOL = {
    "juice.plist": 84,
    "star.plist": 110,
    "convert.plist": 10,
    "pineapple1.plist": 2,
    "pineapple2.plist": 2,
    "gateway.plist": 8,
    "plusTime1.plist": 20,
    "plusTime2.plist": 20,
    "ice.plist": 10,
    "snow.plist": 10,
    "roachRemove.plist": 4,
    "specialFruitArea.plist": 26,
    "specialFruitMultiColor1.plist": 3,
    "specialFruitMultiColor2.plist": 3,
}


def main(argv):
    if len(argv) != 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) == 2 else 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    missing = sorted({d["textureFileName"][:-4] for d in SYSTEMS.values()} - set(TEXTURES))
    unknown_pool = sorted(set(POOL) - {name + ".plist" for name in SYSTEMS})
    if missing or unknown_pool:
        print("particles.py: no picture %s / pool entries without a system %s"
              % (missing, unknown_pool), file=sys.stderr)
        return 1
    for name, definition in SYSTEMS.items():
        with open(os.path.join(out, name + ".plist"), "wb") as f:
            f.write(plistlib.dumps(definition, sort_keys=True))
    with open(os.path.join(out, "effects.plist"), "wb") as f:
        f.write(plistlib.dumps(POOL, sort_keys=True))
    for name, svg in TEXTURES.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
