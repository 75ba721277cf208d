#!/usr/bin/env python3
"""`orvo-diag list` end to end beside its floor, `python3 -c json.load` of the same file.

Each size's buffer comes from `orvo-diag generate N --seed 1`; the component is registered into a
settings store of its own, so the run touches no other store. Every round runs the floor and the
work once each, in turn, as processes of their own (start-up included on both sides), and the
ratio is the median of the works over the median of the floors.

    bench/diag_list_bench.py BUILD_DIR [--rounds R] [--sizes N ...]
"""
import argparse
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from diag_processes import registered_environment, seconds

FLOOR = ["python3", "-c", "import json,sys; json.load(open(sys.argv[1]))"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a CMake build folder holding bin/orvo-diag")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--sizes", type=int, nargs="+", default=[1000, 10000, 99999])
    options = parser.parse_args()
    bin_dir = options.build.resolve() / "bin"
    diag = bin_dir / "orvo-diag"
    with tempfile.TemporaryDirectory(prefix="orvo-diag-bench-") as folder:
        env = registered_environment(options.build, folder)
        print(f"{'entries':>8} {'MB':>7} {'work_ms':>9} {'floor_ms':>9} {'ratio':>6}")
        for size in options.sizes:
            data = Path(folder) / f"generated-{size}.json"
            with data.open("wb") as out:
                subprocess.run([str(diag), "generate", str(size), "--seed", "1"], env=env, check=True, stdout=out)
            works, floors = [], []
            # One round unmeasured, so that both read the file from the page cache.
            seconds([str(diag), "list", str(data)], env)
            seconds(FLOOR + [str(data)], env)
            for _ in range(options.rounds):
                floors.append(seconds(FLOOR + [str(data)], env))
                works.append(seconds([str(diag), "list", str(data)], env))
            work, floor = statistics.median(works), statistics.median(floors)
            print(f"{size:>8} {data.stat().st_size / 1e6:>7.1f} {work * 1e3:>9.1f} {floor * 1e3:>9.1f} "
                  f"{work / floor:>6.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
