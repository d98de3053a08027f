#!/usr/bin/env python3
"""Writes the seed corpus of the engine fuzz target: one burst per instrument
family and method, laid out as fuzz_engine.cpp reads its input. Run from this
folder; the seeds are kept in corpus/."""
import math
import random
import struct

# Beam-to-XYZ matrix of a three-beam profiler head, scaled by 4096.
PROFILER_T = (6461, -3231, -3231, 0, 5596, -5596, 1506, 1506, 1506)
POINT_T = (4096, 0, 0, 0, 4096, 0, 0, 0, 4096)


def config(kind, rate, samples, coords, head, matrix, cell):
    return struct.pack("<iiiffii9hh", 4, rate, samples, head, 25.0, kind, coords, *matrix, cell)


def procpar(method, source, mask, direction_from=1):
    return struct.pack("<i7f5ifB", method, 0.02, 0.99, 0.02, 1.0, 0.01, 0.5, 0.0,
                       32, 32, source, mask, 90, 0.0, direction_from)


def header(samples, pos, size, heading, pitch, roll):
    return struct.pack("<HhffffffhHHHHB", samples, pos, 12.5, 1500.0, heading, pitch, roll,
                       10.0, size, 0, 0, 0, 0, 0)


def tail(count, selector=1):
    return (struct.pack("<i", count) + struct.pack("<ffBB", 1.25, 2.0, 0, 0) +
            struct.pack("<i", selector) + struct.pack("<ff", 0.02, 0.99))


def samples(n, rate, depth, track, rng):
    """Swell of 10 s and wind sea of 4 s: pressure, three velocities, track."""
    waves = [(0.6, 0.1, 1.1), (0.2, 0.25, 2.3), (0.1, 0.31, 0.4)]
    out = []
    for j in range(n):
        t = j / rate
        eta = sum(a * math.cos(2 * math.pi * f * t + p) for a, f, p in waves)
        vel = [sum(a * 2 * math.pi * f * math.cos(2 * math.pi * f * t + p + b) for a, f, p in waves)
               + rng.gauss(0, 0.01) for b in (0.0, 2.1, 4.2)]
        ast1 = depth + eta if track else 0.0
        eta2 = sum(a * math.cos(2 * math.pi * f * (t + 0.5 / rate) + p) for a, f, p in waves)
        fourth = depth + eta2 if track else vel[0] * 0.5
        out.append(struct.pack("<BffffffHHHH", 1, depth + 0.8 * eta, ast1, *vel, fourth,
                               120, 118, 121, 119))
    return b"".join(out)


def burst(kind, rate, coords, head, matrix, cell, method, source, mask, hdr, n, track):
    rng = random.Random(kind * 10 + method)
    return (config(kind, rate, n, coords, head, matrix, cell) + procpar(method, source, mask) +
            header(n, *hdr) + tail(n + (1 if kind in (0, 1) else 0)) +
            samples(n, rate, 10.0, track, rng))


SEEDS = {
    "puv_corvella_enu": burst(0, 1, 0, 2000000.0, POINT_T, 100, 1, 0, 7, (50, 0, 30.0, 2.0, 1.0), 512, False),
    "puv_stilet_xyz": burst(1, 2, 1, 6000000.0, POINT_T, 20, 1, 0, 7, (50, 10, 300.0, -4.0, 3.0), 512, False),
    "puv_profiler_beam": burst(2, 1, 2, 1000000.0, PROFILER_T, 20, 1, 0, 7, (400, 1000, 90.0, 1.0, -2.0), 512, False),
    "suv_tervo_beam": burst(3, 2, 2, 1000000.0, PROFILER_T, 20, 2, 2, 15, (400, 1000, 45.0, 3.0, 1.0), 512, True),
    "mlm_tervo_beam": burst(3, 2, 2, 1000000.0, PROFILER_T, 20, 3, 1, 7, (400, 1000, 200.0, -2.0, 4.0), 512, False),
    "mlmst_tervo_enu": burst(3, 2, 0, 600000.0, PROFILER_T, 20, 4, 3, 15, (400, 1000, 10.0, 0.5, 0.5), 512, True),
    "mlmst_tervo_beam_2048": burst(3, 2, 2, 1000000.0, PROFILER_T, 20, 4, 2, 15, (400, 1000, 300.0, 4.0, -3.0), 2048, True),
    "suv_tervo_enu_1024": burst(3, 1, 0, 600000.0, PROFILER_T, 20, 2, 3, 15, (400, 1000, 120.0, -1.0, 2.0), 1024, True),
    "header_only": config(3, 2, 512, 2, 1000000.0, PROFILER_T, 20) + procpar(4, 3, 15) +
                   header(1024, 400, 1000, 0.0, 0.0, 0.0) + tail(1024),
}

for name, data in SEEDS.items():
    with open(f"corpus/{name}", "wb") as f:
        f.write(data)
