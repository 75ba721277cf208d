"""Timing programs beside a floor program, all as processes, in interleaved rounds.

The buffers come from `orvo-diag generate N --seed 1 --texts T` at each size and kind of texts;
the component is registered into a settings store of the run's own (diag_processes.py). Every round runs the floor and each work once, in turn (start-up included on every side),
after one round unmeasured so that all read the file from the page cache. A work's ratio is the
median of its times over the median of the floor's; `to_first` is the same over the first work's
median. Peak memory is a side's largest resident set of the rounds, as the kernel counts it for
the child, and `peak/file` that over the file's size.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

from diag_processes import registered_environment


def measured(command, env):
    """Seconds and peak resident bytes of one run of the command."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise subprocess.CalledProcessError(code, command)
    return seconds, usage.ru_maxrss * 1024


def run_rounds(doc, commands, extra_env=None):
    """Parses the command line of `doc` and prints one line per size, kind of texts and work.

    commands(bin_dir, data, scratch) gives [(name, command line), ...] for the file, the floor
    first, then the works."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("build", type=Path, help="a CMake build folder holding bin/orvo-diag")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--sizes", type=int, nargs="+", default=[1000, 10000, 99999])
    parser.add_argument("--texts", nargs="+", default=["repeated", "distinct"])
    options = parser.parse_args()
    bin_dir = options.build.resolve() / "bin"
    with tempfile.TemporaryDirectory(prefix="orvo-bench-") as folder:
        scratch = Path(folder)
        env = dict(registered_environment(options.build, folder), **(extra_env or {}))
        print(f"{'texts':>9} {'entries':>8} {'MB':>6}  {'work':<24} {'ms':>9} {'ratio':>6} {'to_first':>8} "
              f"{'peak_MB':>8} {'peak/file':>9}")
        for texts in options.texts:
            for size in options.sizes:
                data = scratch / f"generated-{texts}-{size}.json"
                with data.open("wb") as out:
                    subprocess.run([str(bin_dir / "orvo-diag"), "generate", str(size), "--seed", "1",
                                    "--texts", texts], env=env, check=True, stdout=out)
                file_size = data.stat().st_size
                named = commands(bin_dir, data, scratch)
                for _, command in named:
                    measured(command, env)
                times = [[] for _ in named]
                peaks = [0 for _ in named]
                for _ in range(options.rounds):
                    for i, (_, command) in enumerate(named):
                        seconds, peak = measured(command, env)
                        times[i].append(seconds)
                        peaks[i] = max(peaks[i], peak)
                medians = [statistics.median(t) for t in times]
                for i, (name, _) in enumerate(named):
                    to_first = f"{medians[i] / medians[1]:>8.2f}" if i > 0 else f"{'':>8}"
                    print(f"{texts:>9} {size:>8} {file_size / 1e6:>6.1f}  {name:<24} {medians[i] * 1e3:>9.1f} "
                          f"{medians[i] / medians[0]:>6.2f} {to_first} {peaks[i] / 1e6:>8.1f} "
                          f"{peaks[i] / file_size:>9.2f}", flush=True)
    return 0
