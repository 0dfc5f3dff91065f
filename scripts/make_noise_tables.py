#!/usr/bin/env python3
"""Writes Utilities/Radio/NoiseCCIR670Tables.cc, the five noise-figure tables of
NoiseCCIR670 (rows of frequency in Hz and noise figure in dB above 290 K).

The rows given below as anchors are known values of the curves and are written
exactly. The rows between them are samples of smooth curves in log frequency:
for galactic and man-made noise the median models of ITU-R P.372
(F = c - d log10 f, f in MHz) plus a monotone cubic blend of the differences at
the known rows; for atmospheric noise a monotone cubic through the known rows
alone. Between the known rows the frequencies are spaced evenly in log f, and
both columns are rounded to four significant digits like the known rows.

To use measured curves instead, replace a table's function below by one that
returns the measured rows, and run the script: it rewrites the source file in
place (with the argument - it writes to standard output instead).
"""

import math
import os
import subprocess
import sys


def pchip(xs, ys):
    """Fritsch-Carlson monotone cubic Hermite interpolant through (xs, ys)."""
    n = len(xs)
    h = [xs[k + 1] - xs[k] for k in range(n - 1)]
    d = [(ys[k + 1] - ys[k]) / h[k] for k in range(n - 1)]
    if n == 2:
        m = [d[0], d[0]]
    else:
        m = [0.0] * n
        for k in range(1, n - 1):
            if d[k - 1] * d[k] > 0:
                w1 = 2 * h[k] + h[k - 1]
                w2 = h[k] + 2 * h[k - 1]
                m[k] = (w1 + w2) / (w1 / d[k - 1] + w2 / d[k])

        def end(h0, h1, d0, d1):
            s = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1)
            if s * d0 <= 0:
                return 0.0
            if d0 * d1 <= 0 and abs(s) > 3 * abs(d0):
                return 3 * d0
            return s

        m[0] = end(h[0], h[1], d[0], d[1])
        m[-1] = end(h[-1], h[-2], d[-1], d[-2])

    def f(x):
        k = 0
        while k < n - 2 and x > xs[k + 1]:
            k += 1
        t = (x - xs[k]) / h[k]
        return (ys[k] * (2 * t**3 - 3 * t**2 + 1) + h[k] * m[k] * (t**3 - 2 * t**2 + t)
                + ys[k + 1] * (-2 * t**3 + 3 * t**2) + h[k] * m[k + 1] * (t**3 - t**2))

    return f


def round4(x):
    if x == 0:
        return 0.0
    return round(x, 3 - int(math.floor(math.log10(abs(x)))))


def model_blend(c, d, anchors):
    """The model c - d log10(f / MHz) plus a monotone blend of its differences
    from the known rows."""
    def model(f):
        return c - d * math.log10(f / 1e6)

    known = [(f, y) for f, y in anchors if y is not None]
    diff = pchip([math.log10(f) for f, _ in known], [y - model(f) for f, y in known])
    return lambda f: model(f) + diff(math.log10(f))


def through(anchors):
    """A monotone cubic in log f through the known rows."""
    curve = pchip([math.log10(f) for f, _ in anchors], [y for _, y in anchors])
    return lambda f: curve(math.log10(f))


def rows(n, anchors, curve):
    """n rows with the anchors (row index, frequency, figure or None) at their
    places and log-even frequencies between them; curve(f) gives each figure
    that is not known."""
    table = [None] * n
    for (i, f, _), (j, g, _) in zip(anchors, anchors[1:]):
        for k in range(i + 1, j):
            table[k] = [round4(f * (g / f) ** ((k - i) / (j - i))), None]
    for i, f, y in anchors:
        table[i] = [f, y]
    for row in table:
        if row[1] is None:
            row[1] = round4(curve(row[0]))
    return table


def galactic():
    anchors = [(0, 9169000, 29.24), (1, 10140000, 28.09), (54, 7481000000, -34.38)]
    curve = model_blend(52, 23, [(f, y) for _, f, y in anchors])
    return rows(55, anchors, curve)


def industry(n, c, anchors):
    curve = model_blend(c, 27.7, [(f, y) for _, f, y in anchors])
    return rows(n, anchors, curve)


def night():
    anchors = [(0, 10030, 173.2), (1, 11040, 172.0), (154, 56960000, -14.53)]
    curve = through([(f, y) for _, f, y in anchors])
    return rows(155, anchors, curve)


def day():
    first, second, minimum, maximum = (10410, 143.8), (11090, 142.2), (1150000, 0.2526), (6188000, 24.83)
    before, after, last = (13330000, 14.35), (13330000, 13.37), (40670000, -14.06)

    # The extremes sit where even log spacing from the second row to row 141
    # puts their frequencies.
    def place(f):
        span = math.log(before[0] / second[0])
        return 1 + round(139 * math.log(f / second[0]) / span)

    anchors = [(0, *first), (1, *second), (place(minimum[0]), *minimum),
               (place(maximum[0]), *maximum), (140, *before)]
    # Rows 141 and 142 repeat the frequency with two figures: the curve has a
    # step there, and each side is a curve of its own.
    falling = [(141, *after), (162, *last)]
    upper = through([(f, y) for _, f, y in anchors])
    lower = through([(f, y) for _, f, y in falling])
    head = rows(141, anchors, upper)
    tail = rows(22, [(i - 141, f, y) for i, f, y in falling], lower)
    return head + tail


def check(name, table, n, falling):
    assert len(table) == n, name
    for (f0, y0), (f1, y1) in zip(table, table[1:]):
        assert f1 > f0 or (name == "NoiseAtmosphereDayTable" and f1 == f0 == 13330000), (name, f0)
        assert not falling or y1 < y0, (name, f0)


def literal(x):
    if float(x).is_integer() and abs(x) >= 1000:
        return "%d" % x
    return "%.4g" % x


def main():
    tables = [
        ("NoiseGalacticTable", galactic(), 55, True),
        ("NoiseIndustryRuralTable",
         industry(114, 67.2, [(0, 34470, 106.8), (1, 38150, 105.7), (113, 1064000000, -15.05)]),
         114, True),
        # The row before the last one is known by its frequency only.
        ("NoiseIndustryUrbanTable",
         industry(123, 76.8, [(0, 34950, 114.8), (1, 37660, 113.7), (121, 1892000000, None),
                              (122, 2094000000, -12.62)]),
         123, True),
        ("NoiseAtmosphereDayTable", day(), 163, False),
        ("NoiseAtmosphereNightTable", night(), 155, True),
    ]
    out = ["// Generated by scripts/make_noise_tables.py; edit the script, not this file.",
           "// Rows of frequency in Hz and noise figure in dB above 290 K. The first,",
           "// second and last rows, the day table's extremes and its repeated",
           "// frequency are known values; the rows between are samples of smooth",
           "// model curves (see the script), not digitised measurements.",
           "",
           "#include <utl/NoiseCCIR670.h>",
           "",
           "namespace utl {",
           ""]
    for name, table, n, falling in tables:
        check(name, table, n, falling)
        out.append("  const double NoiseCCIR670::%s[LengthOf%s][2] = {" % (name, name))
        line = "   "
        for f, y in table:
            item = " { %s, %s }," % (literal(f), literal(y))
            if len(line) + len(item) > 100:
                out.append(line)
                line = "   "
            line += item
        out.append(line)
        out.append("  };")
        out.append("")
    out.append("}  // namespace utl")
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    path = os.path.join(root, "Utilities", "Radio", "NoiseCCIR670Tables.cc")
    text = formatted("\n".join(out) + "\n", path)
    if len(sys.argv) > 1 and sys.argv[1] == "-":
        sys.stdout.write(text)
    else:
        with open(path, "w") as f:
            f.write(text)


def formatted(text, path):
    """The text laid out by the repository's clang-format style, if there is
    a clang-format."""
    try:
        return subprocess.run(["clang-format", "--assume-filename=" + path], input=text,
                              capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return text


if __name__ == "__main__":
    main()
