#!/usr/bin/env python3
"""`orvo-diag kpi` and `conditions` end to end beside their floor, `orvo-diag list` of the same file.

Listing a buffer reads the file, connects the control, reads the buffer and prints every row;
the figures read the same and pair the whole buffer instead of printing it, so the list of the
same file is the floor they are judged against (goal: at most 1.3 times). Each buffer comes from
`orvo-diag generate N --seed 1`, once drawn uniformly and once with `--scenario realistic`
(conditions that pair, a flood, chattering); the texts repeat in both, as a controller's do.
The component is registered into a settings store of its own. Every round runs the floor and
each work once, in turn, as processes of their own; a ratio is the median of a work over the
median of the floors.

    bench/diag_kpi_bench.py BUILD_DIR [--rounds R] [--sizes N ...]
"""
import argparse
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from diag_processes import registered_environment, seconds

BEHAVIOURS = {"uniform": [], "realistic": ["--scenario", "realistic"]}
WORKS = ("kpi", "conditions")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a CMake build folder holding bin/orvo-diag")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--sizes", type=int, nargs="+", default=[99999])
    options = parser.parse_args()
    bin_dir = options.build.resolve() / "bin"
    diag = str(bin_dir / "orvo-diag")
    with tempfile.TemporaryDirectory(prefix="orvo-diag-bench-") as folder:
        env = registered_environment(options.build, folder)
        print(f"{'entries':>8} {'buffer':>10} {'work':>10} {'work_ms':>9} {'list_ms':>9} {'ratio':>6}")
        for size in options.sizes:
            for behaviour, arguments in BEHAVIOURS.items():
                data = Path(folder) / f"generated-{behaviour}-{size}.json"
                with data.open("wb") as out:
                    subprocess.run([diag, "generate", str(size), "--seed", "1", *arguments], env=env, check=True,
                                   stdout=out)
                # One round unmeasured, so that every command reads the file from the page cache.
                for command in ("list", *WORKS):
                    seconds([diag, command, str(data)], env)
                floors, works = [], {work: [] for work in WORKS}
                for _ in range(options.rounds):
                    floors.append(seconds([diag, "list", str(data)], env))
                    for work in WORKS:
                        works[work].append(seconds([diag, work, str(data)], env))
                floor = statistics.median(floors)
                for work in WORKS:
                    median = statistics.median(works[work])
                    print(f"{size:>8} {behaviour:>10} {work:>10} {median * 1e3:>9.1f} {floor * 1e3:>9.1f} "
                          f"{median / floor:>6.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
