#!/usr/bin/env python3
"""Figures for run.sh: reads a player process in /proc and recordings of the sink's monitor
(raw signed 16-bit little-endian, 44.1 kHz, stereo).

  snapshot PID                  the process's CPU ticks, peak memory and each thread's voluntary
                                context switches (its wake-ups), as JSON
  run RECORDING START BEFORE AFTER STEADY_S
                                one run's figures as JSON: first sound after the recording's
                                byte START, CPU seconds until AFTER, steady CPU and wake-ups
                                between the snapshots BEFORE and AFTER, gaps in 12 s of playing
  settle RECORDING FROM TO silent|sound
                                milliseconds from byte FROM until every window up to byte TO
                                (0 = the end) is silent or sounding, -1 if the last is not
  summary DIR                   the table of medians over the runs in DIR (reference.N.json and
                                measured.N.json) and the responses (responses.txt)
  pacings LABEL DIR [LABEL DIR...]
                                the wake-ups of the whole process and of its main thread, by
                                pacing of the stream, from the runs of each DIR
"""
import array
import json
import os
import statistics
import sys

RATE = 44100
FRAME_BYTES = 4
WINDOW_MS = 5
LOUD = 300  # peak of a sounding window; the tone peaks in the thousands
QUIET = 30  # peak of a silent window
PLAYING_S = 12
GAP_MS = 60


def samples(path, start_byte=0):
    with open(path, "rb") as f:
        f.seek(start_byte // FRAME_BYTES * FRAME_BYTES)
        data = array.array("h")
        data.frombytes(f.read())
    return data


def window_peaks(data):
    step = RATE * 2 * WINDOW_MS // 1000
    return [max(map(abs, data[i:i + step]), default=0) for i in range(0, len(data) - step + 1, step)]


def first_sound_ms(data):
    loud = next((i for i, s in enumerate(data) if abs(s) > LOUD), None)
    return -1 if loud is None else round(loud / 2 / RATE * 1000)


def gaps(data, first_ms):
    """Runs of windows without sound of GAP_MS or more, in PLAYING_S seconds from a second after
    the first sound."""
    start = (first_ms + 1000) * RATE * 2 // 1000
    peaks = window_peaks(data[start:start + PLAYING_S * RATE * 2])
    runs, run = [], 0
    for peak in peaks + [LOUD + 1]:
        if peak > LOUD:
            if run * WINDOW_MS >= GAP_MS:
                runs.append(run * WINDOW_MS)
            run = 0
        else:
            run += 1
    return len(runs), max(runs, default=0), len(peaks) * WINDOW_MS >= PLAYING_S * 1000


def snapshot(pid):
    task_dir = f"/proc/{pid}/task"
    threads = {}
    for tid in os.listdir(task_dir):
        try:
            with open(f"{task_dir}/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"{task_dir}/{tid}/status") as f:
                switches = next(int(line.split()[1]) for line in f
                                if line.startswith("voluntary_ctxt_switches"))
        except (FileNotFoundError, ProcessLookupError):
            continue
        threads[tid] = ["main thread" if tid == str(pid) else name, switches]
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    with open(f"/proc/{pid}/status") as f:
        peak_kib = next(int(line.split()[1]) for line in f if line.startswith("VmHWM"))
    return {"cpu_ticks": int(fields[11]) + int(fields[12]), "peak_kib": peak_kib,
            "threads": threads}


def run(recording, start, before_path, after_path, steady_s):
    with open(before_path) as f:
        before = json.load(f)
    with open(after_path) as f:
        after = json.load(f)
    tick = os.sysconf("SC_CLK_TCK")
    per_thread = {}
    for tid, (name, switches) in after["threads"].items():
        earlier = before["threads"].get(tid, [name, 0])[1]
        per_thread[name] = per_thread.get(name, 0) + (switches - earlier) / steady_s
    data = samples(recording, start)
    first_ms = first_sound_ms(data)
    gap_count, longest_gap, whole = gaps(data, first_ms) if first_ms >= 0 else (-1, -1, False)
    return {
        "first_ms": first_ms,
        "cpu_s": after["cpu_ticks"] / tick,
        "steady_cpu_ms_per_s": (after["cpu_ticks"] - before["cpu_ticks"]) / tick / steady_s * 1000,
        "wakeups": sum(per_thread.values()),
        "threads": len(after["threads"]),
        "peak_mib": after["peak_kib"] / 1024,
        "gaps": gap_count if whole else -1,
        "longest_gap_ms": longest_gap if whole else -1,
        "per_thread": per_thread,
    }


def settle(recording, start, end, expect):
    data = samples(recording, start)
    if end > start:
        data = data[:(end - start) // 2]
    peaks = window_peaks(data)
    fits = (lambda p: p <= QUIET) if expect == "silent" else (lambda p: p > LOUD)
    settled = len(peaks)
    while settled > 0 and fits(peaks[settled - 1]):
        settled -= 1
    return -1 if settled == len(peaks) else settled * WINDOW_MS


def median(values):
    return statistics.median(values) if values else float("nan")


def ratio(ours, theirs):
    return f"{ours / theirs:.2f}" if theirs > 0 else "n/a"


def load_runs(folder):
    runs = {"reference": [], "measured": []}
    for name in sorted(os.listdir(folder)):
        who = name.split(".")[0]
        if who in runs and name.endswith(".json"):
            with open(os.path.join(folder, name)) as f:
                runs[who].append(json.load(f))
    return runs


def summary(folder):
    runs = load_runs(folder)
    rows = [("first sound, ms", "first_ms", "{:.0f}"),
            ("CPU seconds in the first {s} s", "cpu_s", "{:.2f}"),
            ("steady CPU, ms per s", "steady_cpu_ms_per_s", "{:.1f}"),
            ("wake-ups per s, whole process", "wakeups", "{:.1f}"),
            ("threads", "threads", "{:.0f}"),
            ("peak resident memory, MiB", "peak_mib", "{:.1f}"),
            (f"gaps >= {GAP_MS} ms in {PLAYING_S} s", "gaps", "{:.0f}"),
            ("longest gap, ms", "longest_gap_ms", "{:.0f}")]
    seconds = os.environ.get("BENCH_SECONDS", "?")
    counts = f"{len(runs['reference'])} and {len(runs['measured'])} runs"
    print(f"\nmedians of {counts}")
    print(f"{'':38} {'reference':>10} {'measured':>10} {'ratio':>6}")
    for label, key, form in rows:
        ref = median([r[key] for r in runs["reference"]])
        ours = median([r[key] for r in runs["measured"]])
        print(f"{label.format(s=seconds):38} {form.format(ref):>10} {form.format(ours):>10} "
              f"{ratio(ours, ref):>6}")
    print("first sound by run, ms: reference " +
          " ".join(str(r["first_ms"]) for r in runs["reference"]) + ", measured " +
          " ".join(str(r["first_ms"]) for r in runs["measured"]))
    for who, label in (("reference", "reference"), ("measured", "measured")):
        names = sorted({n for r in runs[who] for n in r["per_thread"]})
        table = {n: median([r["per_thread"].get(n, 0) for r in runs[who]]) for n in names}
        print(f"\nwake-ups per s by thread, {label} (median; threads of one name added up)")
        for name, value in sorted(table.items(), key=lambda item: -item[1]):
            print(f"  {name:24} {value:8.1f}")
    path = os.path.join(folder, "responses.txt")
    if os.path.exists(path):
        with open(path) as f:
            lines = [line.split() for line in f if line.strip()]
        print("\nheard at the sink's monitor after the command, ms (median, all runs; -1 = never)")
        for action in dict.fromkeys(words[0] for words in lines):
            values = [int(words[1]) for words in lines if words[0] == action]
            print(f"  {action:24} {median(values):8.0f}   {' '.join(map(str, values))}")


def pacings(labels_and_folders):
    print("\nwake-ups per s by pacing (median)")
    print(f"{'':52} {'reference':>10} {'measured':>10} {'ratio':>6}")
    for label, folder in zip(labels_and_folders[::2], labels_and_folders[1::2]):
        runs = load_runs(folder)
        print(label)
        for row, figure in (("whole process", lambda r: r["wakeups"]),
                            ("main thread", lambda r: r["per_thread"].get("main thread", 0))):
            ref = median([figure(r) for r in runs["reference"]])
            ours = median([figure(r) for r in runs["measured"]])
            print(f"  {row:50} {ref:10.1f} {ours:10.1f} {ratio(ours, ref):>6}")


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "snapshot":
        print(json.dumps(snapshot(args[0])))
    elif command == "run":
        print(json.dumps(run(args[0], int(args[1]), args[2], args[3], float(args[4]))))
    elif command == "settle":
        print(settle(args[0], int(args[1]), int(args[2]), args[3]))
    elif command == "summary":
        summary(args[0])
    elif command == "pacings":
        pacings(args)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
