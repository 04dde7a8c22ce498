"""Shapes as path data. The closed ones all run clockwise, so adding two unites them."""

import math
import re

CURVE_STEPS = 12
NIB_CORNERS = 20


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y), clockwise from the right."""
    angle = math.radians(degrees)
    return x + radius * math.cos(angle), y + radius * math.sin(angle)


def polygon(points):
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z"


def oval(x, y, across, down):
    arc = f"a{across},{down} 0 0 1"
    return f"M{x - across},{y}{arc} {2 * across},0{arc} {-2 * across},0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def discs(*circles):
    return "".join(disc(*circle) for circle in circles)


def box(x, y, width, height, corner=0):
    r, arc = corner, f"a{corner},{corner} 0 0 1"
    return (
        f"M{x + r},{y}H{x + width - r}{arc} {r},{r}V{y + height - r}{arc} {-r},{r}"
        f"H{x + r}{arc} {-r},{-r}V{y + r}{arc} {r},{-r}Z"
    )


def lens(x, y, length, thickness):
    """A level sliver about (x, y), pointed at both ends."""
    half = length / 2
    return f"M{x - half},{y}q{half},{-thickness} {length},0q{-half},{thickness} {-length},0Z"


def star(x, y, outer, inner, points):
    return polygon(
        polar(inner if n % 2 else outer, n * 180 / points - 90, x, y) for n in range(2 * points)
    )


def scallops(x, y, length, sag, count):
    """An open line of arcs running right; a positive sag makes wave crests between them."""
    return f"M{x},{y}" + f"q{length / 2},{2 * sag} {length},0" * count


def trace(shape):
    """The lines of a shape written with absolute M, L, Q and C, each as a list of points."""
    lines = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", shape):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+", text)]
        points = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            lines.append(points)
        elif command == "L":
            lines[-1] += points
        else:
            controls = [lines[-1][-1], *points]
            lines[-1] += [_bezier(controls, (n + 1) / CURVE_STEPS) for n in range(CURVE_STEPS)]
    return lines


def sweep(line, nib):
    """What a pen covers along a list of points; `nib(progress)` gives its width and height."""
    marks = []
    for index, (x, y) in enumerate(line):
        width, height = nib(index / (len(line) - 1))
        rim = (polar(0.5, n * 360 / NIB_CORNERS) for n in range(NIB_CORNERS))
        marks.append([(x + across * width, y + down * height) for across, down in rim])
    return "".join(polygon(_hull(first + second)) for first, second in zip(marks, marks[1:]))


def taper(shape, *widths):
    """A brush stroke along each line of the shape, passing evenly through the given widths."""

    def nib(progress):
        place = progress * (len(widths) - 1)
        index = min(int(place), len(widths) - 2)
        width = widths[index] + (widths[index + 1] - widths[index]) * (place - index)
        return width, width

    return "".join(sweep(line, nib) for line in trace(shape))


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [
            (ax + (bx - ax) * t, ay + (by - ay) * t)
            for (ax, ay), (bx, by) in zip(controls, controls[1:])
        ]
    return controls[0]


def _hull(points):
    def chain(ordered):
        kept = []
        for point in ordered:
            while len(kept) > 1 and not _turns_clockwise(*kept[-2:], point):
                kept.pop()
            kept.append(point)
        return kept[:-1]

    return chain(sorted(points)) + chain(sorted(points, reverse=True))


def _turns_clockwise(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) > (b[1] - a[1]) * (c[0] - a[0])
