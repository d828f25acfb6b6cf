"""The fruit figures "1100" to "1105": body, ground shadow, face (open and shut eyes), a hint
halo and a match flash. Movements at 60 frames per second:

- normal: a slow breath (2.5 s loop), so the board never looks frozen;
- tapped: squash on the press, stretch back, settle (0.33 s);
- hint: crouch, hop and land with a glow (0.6 s; the game plays it three times);
- blink: the lids close over two frames, stay shut for six, open again (0.23 s);
- match: a crouch, then a pop that overshoots and vanishes in a flash (0.43 s).
"""

import fruits
from art.anim import armature, follow, key, movement, squash

FOLDER = "animation/fruit/"


def body_look(frame, sx=1.0, sy=1.0, lift=0.0, base=30, opacity=255, ease=None):
    off = squash(sx, sy, base)
    return {"frame": frame, "offset": (off[0], off[1] + lift), "scale": (sx, sy),
            "opacity": opacity, "ease": ease}


def tracks_from(colour, looks, face_pictures=None, extra=None):
    """Body keys from `looks`; the face rides on the body (same offset, scale and opacity)."""
    face_at = fruits.FACE[colour]
    body, face = [], []
    for i, look in enumerate(looks):
        body.append(key(look["frame"], look["offset"], look["scale"], opacity=look["opacity"],
                        ease=look["ease"]))
        pic = face_pictures[i] if face_pictures else ("face" if i == 0 else None)
        face_scale = look.get("face_scale", look["scale"])
        face.append(key(look["frame"], follow(face_at, look["offset"], look["scale"]), face_scale,
                        opacity=look["opacity"], picture=pic, ease=look["ease"]))
    tracks = {"body": body, "face": face}
    tracks.update(extra or {})
    return tracks


def shadow_at(colour):
    return (0, -fruits.BASE[colour] + 1)


def movements(colour):
    base = fruits.BASE[colour]
    look = lambda *a, **k: body_look(*a, base=base, **k)
    shadow = shadow_at(colour)
    hidden = [key(0, opacity=0)]
    normal = movement("normal", 150, tracks_from(colour, [
        look(0, ease="sineInOut"), look(75, 1.025, 0.975, ease="sineInOut"), look(150)],
        extra={"halo": hidden, "pop": hidden, "shadow": [key(0, shadow)]}), loop=True)
    tapped = movement("tapped", 20, tracks_from(colour, [
        look(0, ease="sineOut"), look(4, 1.17, 0.83, ease="sineInOut"),
        look(10, 0.92, 1.1, ease="sineInOut"), look(15, 1.04, 0.97, ease="sineInOut"),
        look(20)],
        extra={"halo": hidden, "pop": hidden,
               "shadow": [key(0, shadow), key(4, shadow, (1.12, 1)), key(10, shadow, 0.95),
                          key(20, shadow)]}))
    hint = movement("hint", 36, tracks_from(colour, [
        look(0, ease="sineOut"), look(7, 1.1, 0.9, ease="out"),
        look(16, 0.93, 1.09, lift=10, ease="in"), look(24, 1.09, 0.91, ease="sineOut"),
        look(30, 0.98, 1.02, ease="sineInOut"), look(36)],
        extra={"halo": [key(0, opacity=0, scale=0.7, picture="halo", ease="sineOut"),
                        key(16, (0, 6), 1.1, opacity=210, ease="sineIn"),
                        key(36, opacity=0, scale=0.9)],
               "pop": hidden,
               "shadow": [key(0, shadow), key(16, shadow, 0.78, opacity=150), key(24, shadow),
                          key(36, shadow)]}))
    blink_looks = [look(0), look(3, 1.01, 0.99), look(4, 1.02, 0.98), look(9, 1.02, 0.98),
                   look(10, 1.01, 0.99), look(14)]
    for i, face_sy in enumerate([1, 0.4, 1, 1, 0.45, 1]):
        blink_looks[i]["face_scale"] = (1.0, face_sy * blink_looks[i]["scale"][1])
    blink = movement("blink", 14, tracks_from(
        colour, blink_looks, face_pictures=["face", None, "face_shut", None, "face", None],
        extra={"halo": hidden, "pop": hidden, "shadow": [key(0, shadow)]}))
    match = movement("match", 26, tracks_from(colour, [
        look(0, ease="sineOut"), look(5, 1.14, 0.86, ease="backOut"),
        look(11, 1.28, 1.28, ease="in"), look(22, 0.25, 0.25, opacity=0), look(26, 0.2, 0.2,
                                                                                 opacity=0)],
        extra={"halo": [key(0, opacity=0, picture="halo"), key(8, opacity=0, scale=0.8, ease="out"),
                        key(13, opacity=230, scale=1.25, ease="in"),
                        key(24, opacity=0, scale=1.5)],
               "pop": [key(0, opacity=0, scale=0.3, picture="pop"), key(8, opacity=0, scale=0.3, ease="out"),
                       key(12, opacity=255, scale=0.95, ease="sineIn"),
                       key(24, opacity=0, scale=1.6, rotation=25)],
               "shadow": [key(0, shadow), key(11, shadow, 1.15, opacity=200),
                          key(18, shadow, 0.4, opacity=0)]}))
    return [normal, tapped, hint, blink, match]


def fruit_armature(colour):
    name = str(1100 + colour)
    pictures = {"body": "animation/%s/body.png" % name, "shadow": FOLDER + "shadow.png",
                "face": FOLDER + "face.png", "face_shut": FOLDER + "face_shut.png",
                "halo": FOLDER + "halo.png", "pop": FOLDER + "pop.png"}
    # The halo and the flash have no resting picture: a figure at rest is just the fruit.
    parts = [("halo", "", 0), ("shadow", "shadow", 1), ("body", "body", 2),
             ("face", "face", 3), ("pop", "", 4)]
    return armature(name, (76, 76), pictures, parts, movements(colour))


def pictures():
    out = {FOLDER + "shadow.png": fruits.shadow_svg(), FOLDER + "face.png": fruits.face_svg(False),
           FOLDER + "face_shut.png": fruits.face_svg(True), FOLDER + "halo.png": fruits.halo_svg(),
           FOLDER + "pop.png": fruits.pop_svg()}
    for colour in range(6):
        out["animation/%d/body.png" % (1100 + colour)] = fruits.body_svg(colour)
    return out


def animations():
    out = {}
    for colour in range(6):
        arm = fruit_armature(colour)
        out["animation/%d.ExportJson" % (1100 + colour)] = (
            [arm], "The %s, colour %d: a fruit of the board." % (fruits.FRUITS[colour][0], colour))
    return out
