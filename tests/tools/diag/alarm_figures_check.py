#!/usr/bin/env python3
"""Works out `orvo-diag conditions` and `kpi` a second way and compares.

From the CSV that `orvo-diag list` writes (the whole buffer, and the rows that pass the
filters), this script pairs the conditions and computes every figure with plain, slow
algorithms of its own (every 10-minute interval from the first to the last, every window counted
by brute force), then compares them with the JSON of `conditions` and `kpi`.

    alarm_figures_check.py ORVO_DIAG FILE [filters and options...]
    alarm_figures_check.py ORVO_DIAG --files FILE... -- [filters and options...]
    alarm_figures_check.py ORVO_DIAG --archive DB [filters and options...]

With several FILEs, or over an archive, each source is paired on its own (an archived source's
entries numbered from 1 in the order `archive list` gives them), the intervals are merged by the
instant of their first entry, and the figures are checked per source and over all sources
together (an alarm's source there being its buffer's source with its key).

The buffer must be shown in English, as the host gave it (no --time-diff), so that the list's
Time and Date are the host's own texts.
"""
import csv
import io
import json
import subprocess
import sys
from datetime import datetime, timezone

TEN = 600_000
MINUTE = 60_000
DAY = 86_400_000
KPI_ONLY = ("--alarms", "--fleeting-ms")
FIELDS = ("alarms", "first", "last", "spanMinutes", "averagePer10Min", "averagePerHour", "averagePerDay", "intervals",
          "peak10Min", "intervalsOver10Pct", "peakSliding10Min", "floods", "timeInFloodPct", "chattering", "fleeting",
          "stale", "standing", "top", "top10SharePct")
WITH_VALUE = KPI_ONLY + ("--state", "--grep", "--id", "--since", "--until", "--limit", "--sort", "--condition")


def run(diag, *arguments):
    return subprocess.run([diag, *arguments], check=True, capture_output=True, text=True).stdout


def moment(time, date):
    """Milliseconds since 1970 of an English host's "02:05:09.123 pm" and "03/07/09"."""
    hour, minute, second = int(time[0:2]), int(time[3:5]), int(time[6:8])
    millisecond = int(time[9:12]) if len(time) > 8 and time[8] == "." else 0
    if "pm" in time and hour != 12:
        hour += 12
    elif "pm" not in time and hour == 12:
        hour = 0
    year = int(date[6:8])
    year += 2000 if year <= 50 else 1900
    at = datetime(year, int(date[0:2]), int(date[3:5]), hour, minute, second, tzinfo=timezone.utc)
    return int(at.timestamp()) * 1000 + millisecond


def key_of(event_id):
    digits = event_id.upper()
    return digits[0] + "0123456789ABCDEF"[int(digits[1], 16) & ~1] + digits[2:]


def stamp(ms):
    return datetime.fromtimestamp(ms / 1000, tz=timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.") + f"{ms % 1000:03d}"


def pair(rows, named):
    entries = {}
    for row in rows:
        if row["incoming"] == "":
            continue
        entries[int(row["no"])] = {
            "no": int(row["no"]), "key": key_of(row["event_id"]), "id": row["event_id"].upper(),
            "event": row["event"], "incoming": row["incoming"] == "true",
            "error": row["internal_error"] == "true" or row["external_error"] == "true",
            "ms": moment(row["time"], row["date"]),
        }
    last = max((e["ms"] for e in entries.values()), default=None)
    condition_keys = {e["key"] for e in entries.values() if not e["incoming"]} | named
    intervals, open_ = [], {}
    for e in sorted(entries.values(), key=lambda e: (e["ms"], e["no"])):
        e["condition"] = e["key"] in condition_keys
        if not e["condition"]:
            continue
        current = open_.get(e["key"])
        if e["incoming"] and current:
            current["repeats"] += 1
        elif e["incoming"]:
            current = {"conditionKey": e["key"], "event": e["event"], "status": "active", "incomingNo": e["no"],
                       "outgoingNo": None, "incoming": e["ms"], "outgoing": None, "durationMs": None, "repeats": 0}
            open_[e["key"]] = current
            intervals.append(current)
        elif current:
            current.update(status="closed", outgoingNo=e["no"], outgoing=e["ms"], durationMs=e["ms"] - current["incoming"])
            del open_[e["key"]]
        else:
            intervals.append({"conditionKey": e["key"], "event": e["event"], "status": "unpaired", "incomingNo": None,
                              "outgoingNo": e["no"], "incoming": None, "outgoing": e["ms"], "durationMs": None,
                              "repeats": 0})
    for interval in open_.values():
        interval["durationMs"] = last - interval["incoming"]
    return entries, intervals


def figures(parts, every_incoming, fleeting_ms):
    """The figures over the alarms of `parts`, each (source, entries, intervals, passing Nos.); a
    source of None is a buffer counted alone, whose listed items carry no source."""
    alarms = sorted(((p, e) for p, (_, entries, _, passing) in enumerate(parts) for e in entries.values()
                     if e["no"] in passing and e["incoming"] and (every_incoming or e["error"])),
                    key=lambda a: (a[1]["ms"], a[0], a[1]["no"]))
    result = {"alarms": len(alarms)}
    if not alarms:
        lists = ("floods", "chattering", "fleeting", "stale", "standing", "top")
        return result | {name: [] if name in lists else None for name in FIELDS[1:]}
    times = [a["ms"] for _, a in alarms]
    span = times[-1] - times[0]
    result |= {"first": stamp(times[0]), "last": stamp(times[-1]), "spanMinutes": span / MINUTE,
               "averagePer10Min": len(times) * TEN / span if span else None,
               "averagePerHour": len(times) * 3_600_000 / span if span else None,
               "averagePerDay": len(times) * DAY / span if span else None}
    first, last = times[0] // TEN, times[-1] // TEN
    counts = {b: 0 for b in range(first, last + 1)}
    for t in times:
        counts[t // TEN] += 1
    result |= {"intervals": len(counts), "peak10Min": max(counts.values()),
               "intervalsOver10Pct": 100 * sum(c > 10 for c in counts.values()) / len(counts),
               "peakSliding10Min": max(sum(t <= u < t + TEN for u in times) for t in times)}
    floods, flood = [], None
    for b in range(first, last + 1):
        c = counts[b]
        if flood and c < 5:
            floods.append(flood)
            flood = None
        if flood:
            flood["intervals"] += 1
            flood["alarms"] += c
            flood["peak10Min"] = max(flood["peak10Min"], c)
            flood["end"] = stamp((b + 1) * TEN)
        elif c > 10:
            flood = {"start": stamp(b * TEN), "end": stamp((b + 1) * TEN), "alarms": c, "peak10Min": c, "intervals": 1}
    if flood:
        floods.append(flood)
    result["floods"] = floods
    result["timeInFloodPct"] = 100 * sum(f.pop("intervals") for f in floods) / len(counts)

    def sourced(source, item):
        return item if source is None else {"source": source} | item

    sources = {}
    for p, a in alarms:
        source = (parts[p][0] or "", a["key"] if a["condition"] else a["id"])
        sources.setdefault(source, {"event": a["event"], "times": []})["times"].append(a["ms"])
    rows = []
    for (name, key), s in sources.items():
        most = max(sum(t <= u < t + MINUTE for u in s["times"]) for t in s["times"])
        rows.append((name, {"conditionKey": key, "event": s["event"], "alarms": len(s["times"]), "max60s": most}))
    named = parts[0][0] is not None

    def by_key(r):
        return (r[0].encode(), int(r[1]["conditionKey"], 16), len(r[1]["conditionKey"]))

    chattering = sorted((r for r in rows if r[1]["max60s"] >= 3),
                        key=lambda r: (-r[1]["max60s"], -r[1]["alarms"]) + by_key(r))
    result["chattering"] = [sourced(name if named else None, r) for name, r in chattering]
    result["fleeting"], result["stale"], result["standing"] = [], [], []
    for p, (name, _, intervals, _) in enumerate(parts):
        alarm_nos = {a["no"] for q, a in alarms if q == p}
        for i in intervals:
            if i["incomingNo"] not in alarm_nos:
                continue
            short = {"conditionKey": i["conditionKey"], "incomingNo": i["incomingNo"], "durationMs": i["durationMs"]}
            if i["status"] == "closed" and i["durationMs"] < fleeting_ms:
                result["fleeting"].append(sourced(name, {"conditionKey": i["conditionKey"], "incomingNo": i["incomingNo"],
                                                         "outgoingNo": i["outgoingNo"], "durationMs": i["durationMs"]}))
            if i["durationMs"] > DAY:
                result["stale"].append(sourced(name, short))
            if i["status"] == "active":
                result["standing"].append(sourced(name, short))
    top = sorted(rows, key=lambda r: (-r[1]["alarms"],) + by_key(r))[:10]
    result["top"] = [sourced(name if named else None, {"conditionKey": r["conditionKey"], "event": r["event"],
                                                      "alarms": r["alarms"], "sharePct": 100 * r["alarms"] / len(alarms)})
                     for name, r in top]
    result["top10SharePct"] = 100 * sum(r["alarms"] for _, r in top) / len(alarms)
    return result


def differences(path, expected, got):
    if isinstance(expected, dict) and isinstance(got, dict):
        if list(expected) != list(got):
            return [f"{path}: fields {list(got)}, expected {list(expected)}"]
        return [d for k in expected for d in differences(f"{path}.{k}", expected[k], got[k])]
    if isinstance(expected, list) and isinstance(got, list):
        if len(expected) != len(got):
            return [f"{path}: {len(got)} items, expected {len(expected)}"]
        return [d for i, (e, g) in enumerate(zip(expected, got)) for d in differences(f"{path}[{i}]", e, g)]
    if isinstance(expected, float) or isinstance(got, float):
        if expected is None or got is None or abs(expected - got) > 0.0011:
            return [f"{path}: {got}, expected {expected}"]
        return []
    return [] if expected == got else [f"{path}: {got!r}, expected {expected!r}"]


def split_options(options):
    list_options, kpi_options = [], []
    i = 0
    while i < len(options):
        width = 2 if options[i] in WITH_VALUE else 1
        (kpi_options if options[i] in KPI_ONLY else list_options).extend(options[i:i + width])
        i += width
    return list_options, kpi_options


def named_keys(list_options):
    if "--condition" not in list_options:
        return set()
    ids = list_options[list_options.index("--condition") + 1].split(",")
    return {key_of(i.strip().removeprefix("16#").strip()) for i in ids}


def csv_rows(text):
    return list(csv.DictReader(io.StringIO(text, newline="")))


def instant(text):
    return int(datetime.fromisoformat(text).timestamp() * 1000) if text else None


def report(name, found, detail):
    for line in found[:20]:
        print(f"{name}: {line}")
    print(f"{name}: {detail}, {'agree' if not found else f'{len(found)} difference(s)'}")
    return 1 if found else 0


def several(diag, sources, passing, options, commands):
    """`sources`: [(source, whole rows numbered by "no")]; `passing`: {source: set of Nos.}."""
    list_options, kpi_options = split_options(options)
    named = named_keys(list_options)
    parts, placed = [], []
    for name, whole in sources:
        entries, intervals = pair(whole, named)
        at = {int(r["no"]): instant(r["timestamp"]) for r in whole}
        parts.append((name, entries, intervals, passing.get(name, set())))
        for i in intervals:
            first = i["incomingNo"] or i["outgoingNo"]
            if first in passing.get(name, set()):
                placed.append((at[first], len(placed), {"source": name} | dict(
                    i, incoming=stamp(i["incoming"]) if i["incoming"] is not None else None,
                    outgoing=stamp(i["outgoing"]) if i["outgoing"] is not None else None)))
    placed.sort(key=lambda p: (p[0] is None, p[0] or 0, p[1]))
    every_incoming = "incoming" in kpi_options
    fleeting_ms = int(kpi_options[kpi_options.index("--fleeting-ms") + 1]) if "--fleeting-ms" in kpi_options else 1000
    expected_kpi = {"sources": [{"source": name} | figures([(None, e, i, p)], every_incoming, fleeting_ms)
                                for name, e, i, p in parts],
                    "overall": figures(parts, every_incoming, fleeting_ms)}
    found = differences("conditions", [p[2] for p in placed],
                        json.loads(run(diag, *commands[0], "--format", "json", *list_options)))
    found += differences("kpi", expected_kpi, json.loads(run(diag, *commands[1], "--format", "json", *options)))
    return found, f"{len(placed)} intervals, {expected_kpi['overall']['alarms']} alarms"


def files_main(diag, arguments):
    end = arguments.index("--") if "--" in arguments else len(arguments)
    files, options = arguments[:end], arguments[end + 1:]
    list_options, _ = split_options(options)
    sources = []
    for file in files:
        lines = run(diag, "list", file, "--format", "ndjson").splitlines()
        sources.append((json.loads(lines[0])["source"] if lines else file,
                        csv_rows(run(diag, "list", file, "--format", "csv"))))
    passing = {}
    for row in csv_rows(run(diag, "list", *files, "--format", "csv", *list_options)):
        passing.setdefault(row["source"], set()).add(int(row["no"]))
    found, detail = several(diag, sources, passing, options, (("conditions", *files), ("kpi", *files)))
    return report(f"{' '.join(files)} {' '.join(options)}", found, detail)


def archive_main(diag, db, options):
    list_options, _ = split_options(options)
    # archive list takes no --condition: it names conditions, and picks no rows.
    row_options = [o for i, o in enumerate(list_options) if "--condition" not in list_options[max(i - 1, 0):i + 1]]
    by_source = {}
    for row in csv_rows(run(diag, "archive", "list", "--db", db, "--format", "csv")):
        rows = by_source.setdefault(row["source"], [])
        rows.append((row, dict(row, no=str(len(rows) + 1))))
    # The rows that pass are those of the whole listing, in its order, that the filtered one holds.
    passing = {}
    cursor = {name: 0 for name in by_source}
    for row in csv_rows(run(diag, "archive", "list", "--db", db, "--format", "csv", *row_options)):
        rows = by_source[row["source"]]
        while rows[cursor[row["source"]]][0] != row:
            cursor[row["source"]] += 1
        passing.setdefault(row["source"], set()).add(cursor[row["source"]] + 1)
        cursor[row["source"]] += 1
    order = [s["source"] for s in json.loads(run(diag, "archive", "sources", "--db", db, "--format", "json"))]
    sources = [(name, [numbered for _, numbered in by_source[name]]) for name in order if name in by_source]
    found, detail = several(diag, sources, passing, options,
                            (("archive", "conditions", "--db", db), ("archive", "kpi", "--db", db)))
    return report(f"archive {' '.join(options)}", found, detail)


def main():
    diag = sys.argv[1]
    if sys.argv[2] == "--files":
        return files_main(diag, sys.argv[3:])
    if sys.argv[2] == "--archive":
        return archive_main(diag, sys.argv[3], sys.argv[4:])
    file, options = sys.argv[2], sys.argv[3:]
    list_options, kpi_options = split_options(options)
    whole = list(csv.DictReader(io.StringIO(run(diag, "list", file, "--format", "csv"), newline="")))
    passing = {int(r["no"]) for r in csv.DictReader(io.StringIO(run(diag, "list", file, "--format", "csv",
                                                                      *list_options), newline=""))}
    named = named_keys(list_options)
    entries, intervals = pair(whole, named)
    expected_intervals = [dict(i, incoming=stamp(i["incoming"]) if i["incoming"] is not None else None,
                               outgoing=stamp(i["outgoing"]) if i["outgoing"] is not None else None)
                          for i in intervals if (i["incomingNo"] or i["outgoingNo"]) in passing]
    every_incoming = "incoming" in kpi_options
    fleeting_ms = int(kpi_options[kpi_options.index("--fleeting-ms") + 1]) if "--fleeting-ms" in kpi_options else 1000
    expected_figures = figures([(None, entries, intervals, passing)], every_incoming, fleeting_ms)
    found = differences("conditions", expected_intervals,
                        json.loads(run(diag, "conditions", file, "--format", "json", *list_options)))
    found += differences("kpi", expected_figures, json.loads(run(diag, "kpi", file, "--format", "json", *options)))
    for line in found[:20]:
        print(f"{file} {' '.join(options)}: {line}")
    print(f"{file} {' '.join(options)}: {len(intervals)} intervals, {expected_figures['alarms']} alarms, "
          f"{'agree' if not found else f'{len(found)} difference(s)'}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
