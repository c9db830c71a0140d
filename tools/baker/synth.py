"""A small synthesiser. A sound is a numpy array of mono samples; times are seconds; notes are names such as "F#4"."""

import re

import numpy as np

from . import api, cache, render
from .errors import BakeError

RATE = 44100
_SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))


def sound(name, peak=0.5):
    """Marks a function whose samples become music/<name>.ogg, scaled to the given peak."""

    def declare(make):
        def encode():
            samples = make()
            pcm = (samples * (peak / np.abs(samples).max())).astype("<f4").tobytes()
            return render.run_tool(f"sox -R -t f32 -L -r {RATE} -c 1 - -t ogg -C 3 -".split(), pcm)

        api.emit(
            f"music/{name}.ogg",
            lambda: cache.cached((name, cache.code_of(__file__, make.__code__.co_filename)), encode),
        )
        return make

    return declare


def pitch(note):
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not parts:
        raise BakeError(f"'{note}' is not a note")
    semitone = _SEMITONES[parts[1]] + {"#": 1, "b": -1, "": 0}[parts[2]] + 12 * (int(parts[3]) - 4) - 9
    return 440 * 2 ** (semitone / 12)


def _times(length):
    return np.arange(int(length * RATE)) / RATE


def _faded(samples, attack, release):
    t = np.arange(len(samples)) / RATE
    return samples * np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)


def _struck(note, length, partials):
    """Partials are (frequency ratio, strength, decay per second)."""
    t = _times(length)
    return _faded(
        sum(gain * np.sin(2 * np.pi * pitch(note) * ratio * t) * np.exp(-decay * t) for ratio, gain, decay in partials),
        0.003,
        0.05,
    )


def _blown(note, length, strengths, vibrato, attack, release):
    t = _times(length + release)
    phase = 2 * np.pi * pitch(note) * np.cumsum(1 + vibrato * np.sin(2 * np.pi * 5 * t) * np.clip(t / 0.5, 0, 1)) / RATE
    return _faded(sum(gain * np.sin(n * phase) for n, gain in enumerate(strengths, 1)), attack, release * 1.5)


def harp(note, length):
    return _struck(note, length + 1.2, [(n, n**-1.8, 1.6 + 1.4 * n) for n in range(1, 7)])


def bell(note, length):
    return _struck(note, length + 0.6, [(1, 1, 6), (2, 0.3, 9), (3.01, 0.14, 13), (4.2, 0.06, 20)])


def woodblock(note, length=0.1):
    return _struck(note, length, [(1, 1, 48), (2.4, 0.35, 80), (4.1, 0.1, 120)])


def steel(note, length=0.4):
    return _struck(note, length, [(1, 1, 14), (1.51, 0.6, 17), (2.32, 0.45, 22), (3.17, 0.25, 30)])


def flute(note, length):
    return _blown(note, length, (1, 0.22, 0.09, 0.02), 0.004, 0.06, 0.1)


def horn(note, length):
    return _blown(note, length, (0.8, 0.55, 0.34, 0.18, 0.09, 0.04), 0.002, 0.04, 0.08)


def strings(note, length):
    return _blown(note, length, (0.8, 0.35, 0.18, 0.08), 0.002, 0.4, 0.4)


def drum(note, length=0.4):
    t = _times(length)
    phase = 2 * np.pi * pitch(note) * np.cumsum(1 + 0.9 * np.exp(-35 * t)) / RATE
    return _faded(np.sin(phase) * np.exp(-10 * t), 0.002, 0.05) + 0.25 * rush(length, 500, 0.002, 45)


def rush(length, centre, attack, decay):
    """A breath of noise around a frequency: a swing, an arrow, the skin of a drum."""
    t = _times(length)
    spectrum = np.fft.rfft(np.random.RandomState(int(centre)).standard_normal(len(t)))
    octaves = np.log2(np.maximum(np.fft.rfftfreq(len(t), 1 / RATE), 1) / centre)
    noise = np.fft.irfft(spectrum * np.exp(-(octaves**2) * 1.5), len(t))
    return _faded(noise / np.abs(noise).max() * np.exp(-decay * np.maximum(t - attack, 0)), attack, 0.02)


def together(*parts):
    """Mixes sounds; each part is samples or (start, samples)."""
    placed = [(int(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    mixed = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        mixed[start : start + len(samples)] += samples
    return mixed


def play(instrument, score, beat):
    """Plays "D4 F4:2 -:0.5 D3+A3:4": a note, chord or rest, with its beats (1 by default). "|" is only for the eye."""
    parts, now = [], 0
    for step in score.replace("|", " ").split():
        notes, _, beats = step.partition(":")
        length = float(beats or 1) * beat
        parts += [(now, instrument(note, length)) for note in notes.split("+") if note != "-"]
        now += length
    return together(*parts)


def in_a_hall(samples, length=1.2, wet=0.25):
    t = _times(length)
    echo = np.convolve(np.random.RandomState(1).standard_normal(len(t)), np.hanning(12), "same") * np.exp(
        -6 * t / length
    )
    size = len(samples) + len(echo)
    padded = 1 << size.bit_length()
    tail = np.fft.irfft(np.fft.rfft(samples, padded) * np.fft.rfft(echo, padded))[:size]
    return together(samples, tail * wet * np.abs(samples).max() / np.abs(tail).max())


def looped(samples, length):
    """Folds what rings on past the end back onto the start, so that the loop has no seam."""
    size = int(length * RATE)
    return np.pad(samples, (0, -len(samples) % size)).reshape(-1, size).sum(axis=0)
