"""The two music loops as generated MIDI: a gentle map theme and a livelier battle theme, both
in C major on acoustic General MIDI instruments.

Usage: music.py OUT_DIR   writes OUT_DIR/<name>.mid and OUT_DIR/<name>.loop (the loop's start
and length in seconds) for each theme.

Each file holds the loop three times over; the build keeps the middle copy. The middle copy
begins with the echo of the first copy's end, exactly as it will sound when the game starts it
over, so the seam is inaudible. Melodies come from a seeded generator: chord tones on strong
beats, steps in between, phrase ends on the chord's root; the A section repeats with a new
ending so the tune is easy to remember.
"""

import os
import random
import struct
import sys

TICKS = 480  # per beat

# Chord roots as MIDI note numbers in octave 3 and the chord's tones (semitones from C).
CHORDS = {
    "C": (48, (0, 4, 7)), "Dm": (50, (2, 5, 9)), "Em": (52, (4, 7, 11)), "F": (53, (5, 9, 0)),
    "G": (55, (7, 11, 2)), "Am": (57, (9, 0, 4)), "G7": (55, (7, 11, 2, 5)),
}
SCALE = (0, 2, 4, 5, 7, 9, 11)

RHYTHMS = [(1, 1, 1, 1), (1.5, 0.5, 1, 1), (0.5, 0.5, 1, 2), (2, 1, 1), (1, 0.5, 0.5, 2),
           (1, 1, 2), (0.5, 0.5, 0.5, 0.5, 2)]
CADENCE = [(2, 2), (3, 1), (4,)]


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64, reverb=50, chorus=0):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        for cc, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self.events.append((0, 0, bytes([0xB0 | channel, cc, value])))

    loop_beats = 0  # set by the theme: the touch varies within the loop, not between copies

    def note(self, beat, length, pitch, velocity):
        velocity = max(1, min(127, velocity + self.touch(beat, pitch)))
        on = int(round(beat * TICKS))
        off = int(round((beat + length) * TICKS)) - 1
        self.events.append((on, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((off, 1, bytes([0x80 | self.channel, pitch, 0])))


    def touch(self, beat, pitch):
        """A player's uneven touch: a few steps of velocity either way, the same at the same
        place of every copy of the loop so the copies stay identical."""
        place = int(round((beat % self.loop_beats if self.loop_beats else beat) * 4))
        return (place * 7919 + pitch * 104729 + self.channel * 31) % 11 - 5


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def write_midi(path, tempo_bpm, tracks, end_beat):
    chunks = []
    tempo = int(round(60_000_000 / tempo_bpm))
    head = b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big") + b"\x00\xff\x58\x04\x04\x02\x18\x08"
    end_tick = int(end_beat * TICKS)
    chunks.append(head + var_len(end_tick) + b"\xff\x2f\x00")
    for track in tracks:
        data = bytearray()
        now = 0
        for tick, _, event in sorted(track.events, key=lambda e: (e[0], e[1])):
            data += var_len(tick - now) + event
            now = tick
        data += var_len(max(0, end_tick - now)) + b"\xff\x2f\x00"
        chunks.append(bytes(data))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS))
        for chunk in chunks:
            f.write(b"MTrk" + struct.pack(">I", len(chunk)) + chunk)


def chord_tones(chord, low, high):
    _, tones = CHORDS[chord]
    return [p for p in range(low, high + 1) if p % 12 in tones]


def scale_tones(low, high):
    return [p for p in range(low, high + 1) if p % 12 in SCALE]


def melody(progression, rng, low, high, start=None):
    """One note list [(beat, length, pitch)] over a progression of one chord per bar."""
    notes = []
    scale = scale_tones(low, high)
    previous = start if start is not None else chord_tones(progression[0], low, high)[2]
    for bar, chord in enumerate(progression):
        last_bar = bar == len(progression) - 1
        rhythm = rng.choice(CADENCE) if last_bar or bar % 4 == 3 else rng.choice(RHYTHMS)
        beat = 0.0
        for i, length in enumerate(rhythm):
            strong = beat in (0.0, 2.0)
            if strong or i == len(rhythm) - 1:
                candidates = chord_tones(chord, low, high)
                if last_bar and i == len(rhythm) - 1:
                    root = CHORDS[chord][0] % 12
                    candidates = [p for p in candidates if p % 12 == root] or candidates
                # Near the last note, but a repeat counts as a small leap so the line moves.
                candidates.sort(key=lambda p: (abs(p - previous) or 3, p))
                cadence = last_bar and i == len(rhythm) - 1
                pitch = candidates[0] if cadence else rng.choice(candidates[:2])
            else:
                idx = min(range(len(scale)), key=lambda k: abs(scale[k] - previous))
                idx = max(0, min(len(scale) - 1, idx + rng.choice((-2, -1, -1, 1, 1, 2))))
                pitch = scale[idx]
            notes.append((bar * 4 + beat, length, pitch))
            previous = pitch
            beat += length
    return notes


def new_ending(tune, other, bars=2, length=8):
    """The tune with its last `bars` bars taken from another tune."""
    cut = (length - bars) * 4
    return [n for n in tune if n[0] < cut] + [n for n in other if n[0] >= cut]


def offset_notes(notes, beats):
    return [(b + beats, l, p) for b, l, p in notes]


class Theme:
    def __init__(self, name, tempo, seed):
        self.name = name
        self.tempo = tempo
        self.rng = random.Random(seed)
        self.tracks = []
        self.bars = 0

    def loop_seconds(self):
        return self.bars * 4 * 60.0 / self.tempo

    def write(self, out_dir, build):
        """`build(theme, offset_beats)` adds one copy of the loop; three copies are written."""
        copies = 3
        for track in self.tracks:
            track.loop_beats = self.bars * 4
        for copy in range(copies):
            build(self, copy * self.bars * 4)
        # One bar of room after the last copy lets its echo die out.
        write_midi(os.path.join(out_dir, self.name + ".mid"), self.tempo, self.tracks,
                   copies * self.bars * 4 + 4)
        with open(os.path.join(out_dir, self.name + ".loop"), "w") as f:
            f.write("%.6f %.6f\n" % (self.loop_seconds(), self.loop_seconds()))


# --- The map theme: nylon guitar, flute, bass, a soft shaker ------------------------------

SCENE_A = ["C", "Am", "F", "G", "C", "Em", "F", "C"]
SCENE_B = ["F", "G", "Em", "Am", "Dm", "G", "Am", "G"]
SCENE_A2 = ["C", "Am", "F", "G", "C", "Em", "F", "G"]


def scene_parts(rng):
    a = melody(SCENE_A, rng, 67, 84)
    b = melody(SCENE_B, rng, 69, 86)
    a2 = new_ending(a, melody(SCENE_A2, rng, 67, 84))
    return SCENE_A + SCENE_B + SCENE_A2, a + offset_notes(b, 32) + offset_notes(a2, 64)


def build_scene(theme, at):
    guitar, flute, bass, pad, shaker = theme.tracks
    progression, tune = theme.parts
    for bar, chord in enumerate(progression):
        beat0 = at + bar * 4
        root, _ = CHORDS[chord]
        tones = chord_tones(chord, root, root + 16)
        pattern = [tones[0], tones[1], tones[2], tones[1], tones[3 % len(tones)], tones[2],
                   tones[1], tones[2]]
        for i, pitch in enumerate(pattern):
            guitar.note(beat0 + i * 0.5, 1.2, pitch, 62 if i % 4 == 0 else 50)
        bass.note(beat0, 1.9, root - 12, 70)
        bass.note(beat0 + 2, 1.9, root - 12 + (7 if bar % 2 else 0), 60)
        if 8 <= bar < 16:
            for p in chord_tones(chord, 60, 72)[:3]:
                pad.note(beat0, 3.95, p, 38)
        for i in range(8):
            shaker.note(beat0 + i * 0.5, 0.25, 70, 34 if i % 2 else 42)
    for beat, length, pitch in tune:
        flute.note(at + beat, length * 0.95, pitch, 68)


def scene_theme():
    theme = Theme("601_bgm_scene", 90, 601)
    theme.bars = 24
    theme.parts = scene_parts(theme.rng)
    theme.tracks = [Track(0, 24, 96, 50, 60), Track(1, 73, 82, 76, 70, 20),
                    Track(2, 32, 96, 64, 30), Track(3, 48, 60, 64, 80),
                    Track(9, None, 55, 80, 40)]
    return theme, build_scene


# --- The battle theme: marimba, pizzicato strings, clarinet, bass, light percussion --------

FIGHT_A = ["C", "G", "Am", "F", "C", "G", "F", "G"]
FIGHT_B = ["Am", "F", "C", "G", "Am", "F", "Dm", "G"]
FIGHT_C = ["F", "G", "Em", "Am", "F", "G", "C", "G"]


def fight_parts(rng):
    a = melody(FIGHT_A, rng, 65, 81)
    b = melody(FIGHT_B, rng, 67, 83)
    a2 = new_ending(a, melody(FIGHT_A, rng, 65, 81))
    c = melody(FIGHT_C, rng, 67, 84)
    tune = a + offset_notes(b, 32) + offset_notes(a2, 64) + offset_notes(c, 96)
    return FIGHT_A + FIGHT_B + FIGHT_A + FIGHT_C, tune


def build_fight(theme, at):
    marimba, pizz, clarinet, bass, drums = theme.tracks
    progression, tune = theme.parts
    for bar, chord in enumerate(progression):
        beat0 = at + bar * 4
        root, _ = CHORDS[chord]
        tones = chord_tones(chord, root + 12, root + 28)
        for i in range(8):
            pitch = tones[(0, 2, 1, 2, 3, 2, 1, 2)[i] % len(tones)]
            marimba.note(beat0 + i * 0.5, 0.45, pitch, 64 if i % 2 == 0 else 52)
        for off in (1, 3):
            for p in chord_tones(chord, 60, 71)[:3]:
                pizz.note(beat0 + off, 0.4, p, 50)
        for i, step in enumerate((0, 7, 12, 7)):
            bass.note(beat0 + i, 0.9, root - 12 + step, 72 if i == 0 else 60)
        drums.note(beat0, 0.2, 36, 52)
        drums.note(beat0 + 2, 0.2, 36, 44)
        drums.note(beat0 + 1, 0.2, 37, 40)
        drums.note(beat0 + 3, 0.2, 37, 44)
        for i in range(8):
            drums.note(beat0 + i * 0.5, 0.2, 70, 30 if i % 2 else 38)
    for beat, length, pitch in tune:
        clarinet.note(at + beat, length * 0.9, pitch, 70)


def fight_theme():
    theme = Theme("602_bgm_ingame", 116, 602)
    theme.bars = 32
    theme.parts = fight_parts(theme.rng)
    theme.tracks = [Track(0, 12, 90, 44, 50), Track(1, 45, 70, 84, 60),
                    Track(2, 71, 84, 64, 60, 10), Track(3, 32, 96, 64, 30),
                    Track(9, None, 62, 64, 30)]
    return theme, build_fight


def main(argv):
    if len(argv) != 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) == 2 else 2
    os.makedirs(argv[1], exist_ok=True)
    for make in (scene_theme, fight_theme):
        theme, build = make()
        theme.write(argv[1], build)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
