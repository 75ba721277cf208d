#!/usr/bin/env python3
"""`orvo-diag archive` end to end beside its floors, each measured in the same run.

- held: adding a reading the archive already holds, against `list --format json` of the same file
  (the same reading with every row's details); the goal is at most 1.5x.
- new: adding a reading to an empty archive, against that `list` plus the floor of inserting the
  same rows in one transaction (`sqlite3` importing them from CSV); the goal is at most 2x.
- list: `archive list --format csv` of SOURCES x 99,999 entries, against the database's own export
  of the same rows (`sqlite3 -csv`; with --postgres also `psql COPY` against `archive list` on a
  throwaway cluster); the goal is at most 2x.

The buffers come from `orvo-diag generate 99999 --seed S`, one seed a source, so their texts repeat
as a controller's do while their moments all differ. Every round runs floor and work once each, in
turn, as processes of their own; a ratio is the median of the works over the median of the floors.

    bench/archive_bench.py BUILD_DIR [--rounds R] [--sources N] [--postgres]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ENTRIES = 99999


def seconds(command, env, **kwargs):
    start = time.perf_counter()
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL, **kwargs)
    return time.perf_counter() - start


def ratio(work, floor, rounds):
    works, floors = [], []
    for _ in range(rounds):
        floors.append(floor())
        works.append(work())
    return statistics.median(works), statistics.median(floors)


def report(name, work, floor, goal):
    print(f"{name:<8} work {work:7.3f} s   floor {floor:7.3f} s   ratio {work / floor:5.2f}   (goal at most {goal})")


def start_postgres(folder, env):
    """A cluster of the bench's own on a Unix socket in `folder`; as nobody when run as root."""
    bindir = sorted(Path("/usr/lib/postgresql").glob("*/bin"))[-1]
    owner = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"] if os.getuid() == 0 else []
    folder.mkdir()
    os.chmod(folder.parent, 0o755)
    if os.getuid() == 0:
        shutil.chown(folder, "nobody", "nogroup")
    data = folder / "data"
    subprocess.run(owner + [bindir / "initdb", "-D", data, "-U", "orvo", "--auth=trust", "--no-locale", "-E", "UTF8"],
                   check=True, stdout=subprocess.DEVNULL, env=env)
    subprocess.run(owner + [bindir / "pg_ctl", "-D", data, "-l", folder / "log", "-w", "-o",
                            f"-k {folder} -c listen_addresses= -c fsync=off", "start"],
                   check=True, stdout=subprocess.DEVNULL, env=env)
    return f"postgresql:///postgres?host={folder}&user=orvo", lambda: subprocess.run(
        owner + [bindir / "pg_ctl", "-D", data, "-m", "fast", "stop"], stdout=subprocess.DEVNULL, env=env)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a CMake build folder holding bin/orvo-diag")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--sources", type=int, default=10)
    parser.add_argument("--postgres", action="store_true", help="also archive list on PostgreSQL against psql COPY")
    options = parser.parse_args()
    bin_dir = options.build.resolve() / "bin"
    diag = str(bin_dir / "orvo-diag")
    shared = options.build.resolve() / "shared"
    with tempfile.TemporaryDirectory(prefix="orvo-archive-bench-") as name:
        folder = Path(name)
        env = dict(os.environ, ORVO_SETTINGS_ROOT=str(folder / "settings"), TZ="UTC")
        Path(env["ORVO_SETTINGS_ROOT"]).mkdir()
        subprocess.run([bin_dir / "orvo-regsvr", bin_dir / "OrvoDiagnosticOCX.so"], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run([bin_dir / "orvo-settings", "set", r"HKLM\SOFTWARE\HARVELL\OBRIX\Global", "SharedPath",
                        str(shared)], env=env, check=True)
        buffers = []
        for seed in range(1, options.sources + 1):
            path = folder / f"buffer_{seed}.json"
            with open(path, "w") as out:
                subprocess.run([diag, "generate", str(ENTRIES), "--seed", str(seed)], env=env, check=True, stdout=out)
            buffers.append(path)
        first = str(buffers[0])
        held_db = str(folder / "held.sqlite")
        subprocess.run([diag, "archive", "add", first, "--db", held_db], env=env, check=True, stdout=subprocess.DEVNULL)
        listing = [diag, "list", first, "--format", "json"]

        work, floor = ratio(lambda: seconds([diag, "archive", "add", first, "--db", held_db], env),
                            lambda: seconds(listing, env), options.rounds)
        report("held", work, floor, 1.5)

        # The same rows, as the archive holds them, for the floor's import.
        rows_csv = folder / "rows.csv"
        with open(rows_csv, "w") as out:
            subprocess.run(["sqlite3", "-csv", held_db, "SELECT * FROM entries"], env=env, check=True, stdout=out)
        schema = subprocess.run(["sqlite3", held_db, ".schema entries"], env=env, check=True, capture_output=True,
                                text=True).stdout

        def insert_floor():
            target = folder / "floor.sqlite"
            target.unlink(missing_ok=True)
            script = f"{schema}\nBEGIN;\n.import --csv {rows_csv} entries\nCOMMIT;\n"
            return seconds(["sqlite3", target], env, input=script.encode())

        def add_new():
            target = folder / "new.sqlite"
            for leftover in folder.glob("new.sqlite*"):
                leftover.unlink()
            return seconds([diag, "archive", "add", first, "--db", str(target)], env)

        work, floor = ratio(add_new, lambda: seconds(listing, env) + insert_floor(), options.rounds)
        report("new", work, floor, 2)

        many_db = str(folder / "many.sqlite")
        for index, path in enumerate(buffers):
            subprocess.run([diag, "archive", "add", str(path), "--db", many_db, "--source", f"line {index + 1}"],
                           env=env, check=True, stdout=subprocess.DEVNULL)
        work, floor = ratio(
            lambda: seconds([diag, "archive", "list", "--db", many_db, "--format", "csv"], env),
            lambda: seconds(["sqlite3", "-csv", many_db, "SELECT * FROM entries ORDER BY instant_ms"], env),
            options.rounds)
        report("list", work, floor, 2)

        if options.postgres:
            url, stop = start_postgres(folder / "pg", env)
            try:
                for index, path in enumerate(buffers):
                    subprocess.run([diag, "archive", "add", str(path), "--db", url, "--source", f"line {index + 1}"],
                                   env=env, check=True, stdout=subprocess.DEVNULL)
                work, floor = ratio(
                    lambda: seconds([diag, "archive", "list", "--db", url, "--format", "csv"], env),
                    lambda: seconds(["psql", url, "-c",
                                     "COPY (SELECT * FROM entries ORDER BY instant_ms) TO STDOUT WITH CSV"], env),
                    options.rounds)
                report("list pg", work, floor, 2)
            finally:
                stop()


if __name__ == "__main__":
    main()
