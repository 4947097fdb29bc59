#!/usr/bin/env python3
"""Times how long programs take to commit their first frame on a Wayland compositor, and their
peak memory, without changing them: libwayland's own protocol log (WAYLAND_DEBUG=client) stamps
each request, and the first commit of a surface after a buffer was attached to it is the first
frame. Runs interleave the commands so that the machine's drift hits them alike.

    wayland_timer.py [--runs N] [--warmup N] LABEL=COMMAND...

WAYLAND_DISPLAY must lead to the compositor. Prints, per command, the median, min and max of each
figure, then each command's medians over the first's.
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time

TIMEOUT_S = 20
# libwayland stamps with the real-time clock: up to 1.23 in microseconds cut to 32 bits and
# written as milliseconds, "[1234567.890]"; 1.26 writes the time of day in UTC,
# "[12:34:56.789012]". From 1.22 it names the event queue too, and objects interface#id rather
# than interface@id.
STAMP = re.compile(r"^\[\s*(?:(\d+)\.(\d{3})|(\d\d):(\d\d):(\d\d)\.(\d{6}))\]\s+"
                   r"(?:\{[^}]*\}\s+)?->\s+wl_surface[@#](\d+)\.(attach|commit)\(")
DAY_US = 86400 * 1000 * 1000


def stamp_us(match):
    """A line's stamp in microseconds, and the span after which its clock starts again."""
    ms, fraction, hours, minutes, seconds, micro = match.groups()[:6]
    if ms is not None:
        return int(ms) * 1000 + int(fraction), 1 << 32
    return ((int(hours) * 60 + int(minutes)) * 60 + int(seconds)) * 1000000 + int(micro), DAY_US


def launch(command):
    """Milliseconds from the exec to the first frame committed, and the peak RSS in MiB."""
    environment = dict(os.environ, WAYLAND_DEBUG="client", QT_QPA_PLATFORM="wayland")
    start = time.clock_gettime_ns(time.CLOCK_REALTIME) // 1000
    child = subprocess.Popen([command], env=environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True, errors="replace")
    # A program that hangs writes nothing more: killing it ends the reading. Killed by its pid,
    # not through Popen, which would reap a child that has ended and leave wait4 nothing.
    deadline = threading.Timer(TIMEOUT_S, os.kill, (child.pid, signal.SIGKILL))
    deadline.start()
    attached = set()
    frame_ms = None
    for line in child.stderr:
        match = STAMP.match(line)
        if match:
            stamp, wrap = stamp_us(match)
            surface, request = match.group(7), match.group(8)
            if request == "attach":
                attached.add(surface)
            elif surface in attached:
                frame_ms = ((stamp - start) % wrap) / 1000
                break
    deadline.cancel()
    os.kill(child.pid, signal.SIGKILL)
    child.stderr.close()
    _, _, usage = os.wait4(child.pid, 0)
    if frame_ms is None:
        sys.exit(f"wayland_timer: {command} committed no frame in time")
    return frame_ms, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("commands", nargs="+", metavar="LABEL=COMMAND")
    options = parser.parse_args()
    commands = [labelled.split("=", 1) for labelled in options.commands]

    figures = {label: ([], []) for label, _ in commands}
    for run in range(options.warmup + options.runs):
        for label, command in commands:
            frame, peak = launch(command)
            if run >= options.warmup:
                figures[label][0].append(frame)
                figures[label][1].append(peak)

    print(f"{options.runs} runs after {options.warmup} warm-up, medians [min, max]\n")
    print(f"| {'command':<12} | {'first frame (ms)':<24} | {'peak RSS (MiB)':<24} |")
    for label, _ in commands:
        cells = [f"{statistics.median(v):7.1f} [{min(v):6.1f}, {max(v):6.1f}]"
                 for v in figures[label]]
        print(f"| {label:<12} | {cells[0]:<24} | {cells[1]:<24} |")
    first = commands[0][0]
    print(f"\nratio of medians, {first} over each other command")
    for label, _ in commands[1:]:
        ratios = [statistics.median(a) / statistics.median(b)
                  for a, b in zip(figures[first], figures[label])]
        print(f"| {label:<12} | {ratios[0]:24.3f} | {ratios[1]:24.3f} |")


if __name__ == "__main__":
    main()
