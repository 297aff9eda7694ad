#!/usr/bin/env python3
"""Writes the demo scene's WAV clip: a short bell-like chime (assets/sounds/demo/chime.wav)."""
import math
import pathlib
import struct
import wave

RATE = 22050
SECONDS = 0.35


def chime():
    frames = []
    for i in range(int(RATE * SECONDS)):
        t = i / RATE
        envelope = math.exp(-9.0 * t) * min(1.0, t * 400.0)
        value = 0.6 * math.sin(2 * math.pi * 880 * t) + 0.3 * math.sin(2 * math.pi * 1320 * t)
        frames.append(struct.pack("<h", int(32767 * 0.8 * envelope * value)))
    return b"".join(frames)


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds" / "demo" / "chime.wav"
    out.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(out), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(chime())


if __name__ == "__main__":
    main()
