#!/usr/bin/env python3
"""The panel's open, from start to the first painted list, beside a bare Qt program.

`orvo-panel FILE --screenshot OUT.png` starts, opens FILE, shows the list and paints its window
once into OUT.png; the floor, `orvo_bare_list_open FILE OUT.png` (bench/bare_list_open.cpp), reads
the same file with simdjson, fills a four-column QTreeView and paints it once into a PNG of the
same size. Both run offscreen as processes of their own (see process_pairs.py).

    bench/panel_open_bench.py BUILD_DIR [--rounds R] [--sizes N ...] [--texts T ...]
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from process_pairs import run_rounds  # noqa: E402


def commands(bin_dir, data, scratch):
    shot = str(scratch / "shot.png")
    return [("bare Qt program (floor)", [str(bin_dir / "orvo_bare_list_open"), str(data), shot]),
            ("orvo-panel", [str(bin_dir / "orvo-panel"), str(data), "--screenshot", shot])]


if __name__ == "__main__":
    sys.exit(run_rounds(__doc__, commands, {"QT_QPA_PLATFORM": "offscreen"}))
