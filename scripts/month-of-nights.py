#!/usr/bin/env python3
"""Writes a recording of a month of simulated nights for the nights overview:
one line every 30 seconds, snoring episodes that the pillow answers better as
the weeks go by, one night without an answered episode and one empty night.

    scripts/month-of-nights.py FILE [NIGHTS]   (default 30 nights from 2013-05-01)
"""
import datetime
import random
import sys

BUCKET = datetime.timedelta(seconds=30)


def night_lines(rng, start, share, answered):
    """Eight hours of samples; `share` of each episode is pillow action."""
    t = start
    end = start + datetime.timedelta(hours=8)
    lines = []

    def line(level, mask, action):
        nonlocal t
        lines.append("[%s]:[%d][%x][%d]" % (t.strftime("%H:%M:%S"), level, mask, action))
        t += BUCKET

    mask = 0x1F0
    for _ in range(rng.randint(4, 10)):  # a few minutes before the head is down
        line(0, 0, 0)
    while t < end - datetime.timedelta(minutes=30):
        for _ in range(rng.randint(6, 30)):  # quiet sleep
            line(0, mask, 0)
        if rng.random() < 0.2:  # a head move
            mask = rng.choice([0x1F0, 0x0F8, 0x03E, 0xE00, 0x07C])
        snore = rng.randint(2, 8)
        action = rng.randint(1, 3) if answered else 0
        for i in range(snore):
            line(rng.randint(1, 5), mask, action if i == snore - 1 else 0)
        for _ in range(max(0, round(snore * share / (1 - share)))):
            line(0, mask, action)
    while t < end:
        line(0, 0, 0)
    return lines


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[1].startswith("-"):
        sys.exit(__doc__)
    nights = int(sys.argv[2]) if len(sys.argv) == 3 else 30
    rng = random.Random(17)
    out = ["Remarks:a month of simulated nights"]
    day = datetime.date(2013, 5, 1)
    for n in range(nights):
        start = datetime.datetime.combine(day, datetime.time(22, rng.randint(0, 59), 0))
        out.append("TAMOSTART:[%s][1][1]" % start.strftime("%Y-%m-%d %H:%M:%S"))
        # One recording was started and stopped at once: an empty night.
        if n != nights * 2 // 3:
            share = min(0.85, 0.25 + 0.5 * n / nights + rng.uniform(-0.12, 0.12))
            out += night_lines(rng, start, share, answered=(n != nights // 3))
        day += datetime.timedelta(days=1)
    with open(sys.argv[1], "w", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    main()
