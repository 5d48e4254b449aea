"""IMA ADPCM (4 bits a sample) for WAV files (format tag 0x11), mono, in blocks as the
WAV layout has them: each block starts with a header (the first sample as 16 bits and
the step index, then a zero byte) followed by the codes of the next samples, two to a
byte, low nibble first, in groups of four bytes. A "fact" chunk holds the number of
samples, so the last block may be short. Also a resampler for the narrator's clips, from espeak-ng's 22050 Hz.

    import ima_adpcm
    ima_adpcm.write_wav(path, samples, rate)   # samples: a sequence of ints, 16 bits
"""

import struct

INDEX_TABLE = [-1, -1, -1, -1, 2, 4, 6, 8] * 2
STEP_TABLE = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97,
    107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796,
    876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871,
    5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623,
    27086, 29794, 32767,
]
FORMAT_TAG = 0x11
BLOCK_ALIGN = 256  # bytes of a mono block
SAMPLES_PER_BLOCK = (BLOCK_ALIGN - 4) * 2 + 1


def encode_block(samples, index):
    """The bytes of one block (its header and codes) and the step index it ends with.
    The header carries samples[0]; the decoder's prediction is followed, so that the
    error does not add up."""
    out = bytearray(struct.pack("<hBB", samples[0], index, 0))
    predictor = samples[0]
    codes = []
    steps, indices = STEP_TABLE, INDEX_TABLE
    for sample in samples[1:]:
        step = steps[index]
        diff = sample - predictor
        code = 0
        if diff < 0:
            code = 8
            diff = -diff
        delta = step >> 3
        if diff >= step:
            code |= 4
            diff -= step
            delta += step
        step >>= 1
        if diff >= step:
            code |= 2
            diff -= step
            delta += step
        step >>= 1
        if diff >= step:
            code |= 1
            delta += step
        predictor = predictor - delta if code & 8 else predictor + delta
        predictor = -32768 if predictor < -32768 else 32767 if predictor > 32767 else predictor
        index += indices[code]
        index = 0 if index < 0 else 88 if index > 88 else index
        codes.append(code)
    # Codes come in groups of eight (four bytes), also in a short last block.
    codes += [0] * (-len(codes) % 8)
    out += bytes(codes[i] | codes[i + 1] << 4 for i in range(0, len(codes), 2))
    return bytes(out), index


def encode(samples):
    """The data chunk's bytes for mono 16-bit samples."""
    data = bytearray()
    index = 0
    for start in range(0, len(samples), SAMPLES_PER_BLOCK):
        block, index = encode_block(samples[start:start + SAMPLES_PER_BLOCK], index)
        data += block
    return bytes(data)


def wav_bytes(samples, rate):
    """A whole mono IMA ADPCM WAV file."""
    data = encode(samples)
    average = rate * BLOCK_ALIGN // SAMPLES_PER_BLOCK
    fmt = struct.pack("<HHIIHHHH", FORMAT_TAG, 1, rate, average, BLOCK_ALIGN, 4, 2, SAMPLES_PER_BLOCK)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt
    chunks += b"fact" + struct.pack("<II", 4, len(samples))
    chunks += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def write_wav(path, samples, rate):
    with open(path, "wb") as out:
        out.write(wav_bytes(samples, rate))


def resample(samples, rate, new_rate):
    """Samples at `new_rate`: smoothed first with a short low-pass ([1, 2, 1] / 4, which
    takes most of what lies above the new rate's half), then read between the samples
    in a straight line. Enough for speech that only has to stay clear."""
    if rate == new_rate or not samples:
        return list(samples)
    padded = [samples[0]] + list(samples) + [samples[-1]]
    smooth = [(a + 2 * b + c) >> 2 for a, b, c in zip(padded, padded[1:], padded[2:])]
    count = (len(smooth) * new_rate) // rate
    last = len(smooth) - 1
    out = []
    for i in range(count):
        position = i * rate / new_rate
        at = int(position)
        if at >= last:
            out.append(smooth[last])
            continue
        frac = position - at
        out.append(int(round(smooth[at] + (smooth[at + 1] - smooth[at]) * frac)))
    return out
