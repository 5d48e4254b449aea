#!/usr/bin/env python3
"""Makes the narrator's clips from the texts: one WAV per text key and language, spoken by
espeak-ng in a voice for children (a female variant, slower than espeak's 175 words a
minute, higher than its pitch of 50), made small (16 kHz mono, IMA ADPCM at 4 bits a
sample, see ima_adpcm.py: about a fifth of espeak-ng's 22050 Hz 16-bit output), into the
folder the voice player reads:

    <out>/<prefix>/voice/narrator/<key>.wav

A text with placeholders ("<ACTION_NUMBER>") is spoken in pieces, <key>_1, <key>_2, …
(one for each stretch between placeholders that has something to say), and each language
has the numbers the placeholders stand for, numbers/0 to numbers/MAX_NUMBER, so the app
reads "3 stars: fewer than 5 blocks" as piece, number, piece.

Incremental: a manifest beside the clips remembers what each clip was made from (the
text, the voice and espeak-ng's version); only a clip whose source changed or whose file
is missing is spoken again, and clips of texts that are gone are removed. A clip is
written to a temporary name and renamed, so an interrupted run never leaves half a clip.

    narration_clips.py --assets assets --out build/generated-assets [--espeak espeak-ng]
"""

import argparse
import array
import concurrent.futures
import hashlib
import io
import json
import os
import pathlib
import re
import subprocess
import sys
import time
import wave

import ima_adpcm

# Per language prefix: the espeak-ng voice with its variant, words a minute, pitch 0-99.
# Spoken at 80 of espeak-ng's amplitude (100 by default), which some voices clip at.
VOICES = {
    "en": ("en-gb+f4", 140, 70),
    "it": ("it+f4", 140, 70),
    "de": ("de+f4", 135, 70),
    "fr": ("fr-fr+f4", 140, 70),
    "es": ("es+f4", 140, 70),
    "pt": ("pt+f4", 140, 70),
    "nl": ("nl+f4", 135, 70),
    "pl": ("pl+f4", 135, 70),
    "tk": ("tr+f4", 135, 70),
}

AMPLITUDE = 80
# espeak-ng ends each clip with almost half a second of silence; the narrator makes its
# own pause between lines, so a clip keeps this much of it (in seconds).
KEPT_SILENCE = 0.1
# Quieter than this (of full scale) is silence.
SILENCE_LEVEL = 0.01
# The clips' sample rate: speech keeps what makes it clear below 8 kHz.
RATE = 16000
# Changed whenever what is done to espeak-ng's output changes, so every clip is redone.
PROCESSING = "trim, 16 kHz, ima-adpcm 256"

PLACEHOLDER = re.compile(r"<[A-Z_]+>")
# The highest number a placeholder stands for: a level (up to 21) or a block count.
MAX_NUMBER = 21
NARRATOR_FOLDER = pathlib.PurePosixPath("voice") / "narrator"
MANIFEST = ".narration.json"


def says_something(piece):
    """A piece worth a clip: one with a letter or a digit (any non-ASCII character counts,
    as the app's own test does)."""
    return any(c.isascii() and c.isalnum() or not c.isascii() for c in piece)


def clips_of(key, text):
    """The clips of one text: {clip name: what it says}."""
    pieces = PLACEHOLDER.split(text)
    if len(pieces) == 1:
        return {key: text}
    return {f"{key}_{i + 1}": piece for i, piece in enumerate(pieces) if says_something(piece)}


def espeak_version(espeak):
    out = subprocess.run([espeak, "--version"], check=True, capture_output=True, text=True).stdout
    return out.strip()


def trimmed(samples, rate):
    """The samples without espeak-ng's closing silence, but for KEPT_SILENCE of it."""
    level = int(SILENCE_LEVEL * 32767)
    end = len(samples)
    while end > 0 and abs(samples[end - 1]) <= level:
        end -= 1
    return samples[:min(len(samples), end + int(KEPT_SILENCE * rate))]


def speak(espeak, voice, text, target):
    name, speed, pitch = voice
    partial = target.with_name(target.name + ".part")
    spoken = subprocess.run([espeak, "-b", "1", "-v", name, "-s", str(speed), "-p", str(pitch), "-a", str(AMPLITUDE),
                             "--stdout", "--stdin"],
                            input=text.encode("utf-8"), check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(spoken), "rb") as clip:
        params = clip.getparams()
        if params.nchannels != 1 or params.sampwidth != 2:
            raise RuntimeError(f"espeak-ng spoke {params.nchannels} channels of {8 * params.sampwidth} bits")
        # espeak-ng's stream header leaves the length open: read what there is.
        frames = clip.readframes(1 << 30)
    samples = array.array("h", frames[:len(frames) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    samples = trimmed(samples.tolist(), params.framerate)
    ima_adpcm.write_wav(partial, ima_adpcm.resample(samples, params.framerate, RATE), RATE)
    os.replace(partial, target)


def language_jobs(prefix, assets, out, version):
    """What one language needs: [(clip name, text, fingerprint)]."""
    voice = VOICES[prefix]
    clips = {}
    for path in sorted((assets / prefix / "text").glob("*.txt")):
        clips.update(clips_of(path.stem, path.read_text(encoding="utf-8")))
    for n in range(MAX_NUMBER + 1):
        clips[f"numbers/{n}"] = str(n)
    jobs = []
    for clip, text in clips.items():
        fingerprint = hashlib.sha256(json.dumps([version, voice, AMPLITUDE, KEPT_SILENCE, PROCESSING, RATE, text]).encode("utf-8")).hexdigest()
        jobs.append((clip, text, fingerprint))
    return voice, jobs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--espeak", default="espeak-ng")
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count() or 1))
    args = parser.parse_args()

    started = time.monotonic()
    version = espeak_version(args.espeak)
    spoken = kept = removed = 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for prefix in VOICES:
            folder = args.out / prefix / NARRATOR_FOLDER
            manifest_path = folder / MANIFEST
            try:
                old = json.loads(manifest_path.read_text(encoding="utf-8"))
            except (OSError, ValueError):
                old = {}
            voice, jobs = language_jobs(prefix, args.assets, args.out, version)
            todo = []
            for clip, text, fingerprint in jobs:
                target = folder / (clip + ".wav")
                if old.get(clip) == fingerprint and target.exists():
                    kept += 1
                else:
                    target.parent.mkdir(parents=True, exist_ok=True)
                    todo.append(pool.submit(speak, args.espeak, voice, text, target))
            for future in todo:
                future.result()
            spoken += len(todo)
            wanted = {clip for clip, _, _ in jobs}
            for stale in set(old) - wanted:
                (folder / (stale + ".wav")).unlink(missing_ok=True)
                removed += 1
            # Written last: a clip that failed is not in it and is spoken again next time.
            manifest_path.write_text(json.dumps({clip: fp for clip, _, fp in jobs}, indent=0, sort_keys=True),
                                     encoding="utf-8")
    print(f"narration: {spoken} clips spoken, {kept} kept, {removed} removed "
          f"in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
