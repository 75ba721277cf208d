#!/usr/bin/env python3
"""`orvo-diag list` and its kin end to end beside `python3 -c json.load` of the same file.

Every round runs, as processes of their own and in turn: the floor, python3's json.load of the
file; `orvo-diag list FILE`; `list --grep`, `stats`, `kpi` and `list --format json` of the same file (see
process_pairs.py). `ratio` is each over the floor, `to_first` each over `list`.

    bench/diag_list_bench.py BUILD_DIR [--rounds R] [--sizes N ...] [--texts T ...]
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from process_pairs import run_rounds  # noqa: E402

FLOOR = ["python3", "-c", "import json,sys; json.load(open(sys.argv[1]))"]


def commands(bin_dir, data, scratch):
    diag = str(bin_dir / "orvo-diag")
    return [("python3 json.load (floor)", FLOOR + [str(data)]),
            ("list", [diag, "list", str(data)]),
            ("list --grep pump", [diag, "list", str(data), "--grep", "pump"]),
            ("stats", [diag, "stats", str(data)]),
            ("kpi", [diag, "kpi", str(data)]),
            ("list --format json", [diag, "list", str(data), "--format", "json"])]


if __name__ == "__main__":
    sys.exit(run_rounds(__doc__, commands))
