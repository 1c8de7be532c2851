#!/usr/bin/env python3
"""Start-up time against the station count.

For 1,000 / 10,000 / 50,000 station files, measures the time from process start to the main
window's first paint with the full list (wavelark_startup_bench), beside the time of merely
reading the same files with cat, in the same run. Prints medians of several runs and the ratio.
Usage: bench/startup/run.py <build folder>   (the build must contain wavelark_startup_bench)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 5


def make_folder(root, count):
    folder = os.path.join(root, f"stations-{count}")
    os.makedirs(folder)
    for i in range(count):
        # Names in another order than the file names, as real lists have them.
        name = f"Station {(i * 7919) % count:05d}"
        with open(os.path.join(folder, f"s{i:05d}.station"), "wb") as f:
            f.write(f"[Wavelark]\r\nName={name}\r\nLowURL=http://127.0.0.1:9/{i}/low\r\n"
                    f"HighURL=http://127.0.0.1:9/{i}/high\r\n".encode())
    return folder


def time_startup(bench, folder, settings):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.monotonic_ns()
    out = subprocess.run([bench, os.path.join(folder, "wavelark"), settings], env=env,
                         check=True, capture_output=True, text=True).stdout
    return (int(out.split()[0]) - start) / 1e6


def time_cat(folder):
    start = time.monotonic_ns()
    subprocess.run(f"find '{folder}' -name '*.station' -print0 | xargs -0 cat > /dev/null",
                   shell=True, check=True)
    return (time.monotonic_ns() - start) / 1e6


def main():
    bench = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build/test",
                         "bench/startup/wavelark_startup_bench")
    print(f"{'stations':>9} {'start-up ms':>12} {'cat ms':>8} {'ratio':>7}")
    with tempfile.TemporaryDirectory() as root:
        settings = os.path.join(root, "config", "Wavelark.conf")
        for count in (1000, 10000, 50000):
            folder = make_folder(root, count)
            time_cat(folder)  # both measurements then read from a warm cache
            startup = statistics.median(time_startup(bench, folder, settings) for _ in range(RUNS))
            cat = statistics.median(time_cat(folder) for _ in range(RUNS))
            print(f"{count:>9} {startup:>12.1f} {cat:>8.1f} {startup / cat:>7.1f}")
        empty = os.path.join(root, "empty")
        os.makedirs(empty)
        baseline = statistics.median(time_startup(bench, empty, settings) for _ in range(RUNS))
        print(f"{0:>9} {baseline:>12.1f} {'-':>8} {'-':>7}   (no stations: the fixed cost)")


if __name__ == "__main__":
    main()
