"""Textbook frequency responses for the filter-kit design tests, computed with scipy.

Takes one design per command-line argument and prints, per design, the complex response at
w = (i + 0.5) * pi / GRID for i in 0..GRID-1, one "re im" pair per line.

  butter_lp  N fc          butter_hp  N fc          cheby1_lp N fc ripple_db
  bessel_lp  N fc          butter_bp  N lo hi       butter_bs N lo hi
Frequencies are in cycles per sample.
"""
import math
import sys

import numpy as np
from scipy import signal

GRID = 64


def bessel_delay_wn(order, fc):
    # The kit scales the delay-normalised poles by 1 / sqrt((2N - 1) ln 2) before prewarping.
    scale = 1.0 / math.sqrt((2 * order - 1) * math.log(2.0))
    return 2.0 / math.pi * math.atan(scale * math.tan(math.pi * fc))


def design(fields):
    kind, order = fields[0], int(fields[1])
    values = [float(v) for v in fields[2:]]
    if kind == "butter_lp":
        return signal.butter(order, 2 * values[0], "lowpass", output="zpk")
    if kind == "butter_hp":
        return signal.butter(order, 2 * values[0], "highpass", output="zpk")
    if kind == "cheby1_lp":
        return signal.cheby1(order, values[1], 2 * values[0], "lowpass", output="zpk")
    if kind == "bessel_lp":
        return signal.bessel(order, bessel_delay_wn(order, values[0]), "lowpass", output="zpk", norm="delay")
    if kind == "butter_bp":
        return signal.butter(order, [2 * values[0], 2 * values[1]], "bandpass", output="zpk")
    if kind == "butter_bs":
        return signal.butter(order, [2 * values[0], 2 * values[1]], "bandstop", output="zpk")
    raise ValueError("unknown design " + kind)


def main():
    w = (np.arange(GRID) + 0.5) * np.pi / GRID
    for argument in sys.argv[1:]:
        z, p, k = design(argument.split())
        _, h = signal.freqz_zpk(z, p, k, worN=w)
        for value in h:
            print(repr(value.real), repr(value.imag))


if __name__ == "__main__":
    main()
