#!/usr/bin/env python3
"""Works out `orvo-diag conditions` and `kpi` a second way and compares.

From the CSV that `orvo-diag list` writes (the whole buffer, and the rows that pass the
filters), this script pairs the conditions and computes every figure with plain, slow
algorithms of its own (every 10-minute interval from the first to the last, every window counted
by brute force), then compares them with the JSON of `conditions` and `kpi`.

    alarm_figures_check.py ORVO_DIAG FILE [filters and options...]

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


def figures(entries, intervals, passing, every_incoming, fleeting_ms):
    alarms = sorted((e for e in entries.values() if e["no"] in passing and e["incoming"] and
                     (every_incoming or e["error"])), key=lambda e: (e["ms"], e["no"]))
    result = {"alarms": len(alarms)}
    if not alarms:
        lists = ("floods", "chattering", "fleeting", "stale", "standing", "top")
        return result | {name: [] if name in lists else None for name in FIELDS[1:]}
    times = [a["ms"] for a in alarms]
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
    sources = {}
    for a in alarms:
        source = a["key"] if a["condition"] else a["id"]
        sources.setdefault(source, {"event": a["event"], "times": []})["times"].append(a["ms"])
    rows = []
    for source, s in sources.items():
        most = max(sum(t <= u < t + MINUTE for u in s["times"]) for t in s["times"])
        rows.append({"conditionKey": source, "event": s["event"], "alarms": len(s["times"]), "max60s": most})
    chattering = sorted((r for r in rows if r["max60s"] >= 3),
                        key=lambda r: (-r["max60s"], -r["alarms"], int(r["conditionKey"], 16), len(r["conditionKey"])))
    result["chattering"] = chattering
    alarm_nos = {a["no"] for a in alarms}
    opened = [i for i in intervals if i["incomingNo"] in alarm_nos]
    result["fleeting"] = [{"conditionKey": i["conditionKey"], "incomingNo": i["incomingNo"], "outgoingNo": i["outgoingNo"],
                           "durationMs": i["durationMs"]}
                          for i in opened if i["status"] == "closed" and i["durationMs"] < fleeting_ms]
    result["stale"] = [{"conditionKey": i["conditionKey"], "incomingNo": i["incomingNo"], "durationMs": i["durationMs"]}
                       for i in opened if i["durationMs"] > DAY]
    result["standing"] = [{"conditionKey": i["conditionKey"], "incomingNo": i["incomingNo"], "durationMs": i["durationMs"]}
                          for i in opened if i["status"] == "active"]
    top = sorted(rows, key=lambda r: (-r["alarms"], int(r["conditionKey"], 16), len(r["conditionKey"])))[:10]
    result["top"] = [{"conditionKey": r["conditionKey"], "event": r["event"], "alarms": r["alarms"],
                      "sharePct": 100 * r["alarms"] / len(alarms)} for r in top]
    result["top10SharePct"] = 100 * sum(r["alarms"] for r in top) / len(alarms)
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


def main():
    diag, file, options = sys.argv[1], sys.argv[2], sys.argv[3:]
    list_options, kpi_options = [], []
    i = 0
    while i < len(options):
        width = 2 if options[i] in WITH_VALUE else 1
        (kpi_options if options[i] in KPI_ONLY else list_options).extend(options[i:i + width])
        i += width
    whole = list(csv.DictReader(io.StringIO(run(diag, "list", file, "--format", "csv"), newline="")))
    passing = {int(r["no"]) for r in csv.DictReader(io.StringIO(run(diag, "list", file, "--format", "csv",
                                                                      *list_options), newline=""))}
    named = set()
    if "--condition" in list_options:
        ids = list_options[list_options.index("--condition") + 1].split(",")
        named = {key_of(i.strip().removeprefix("16#").strip()) for i in ids}
    entries, intervals = pair(whole, named)
    expected_intervals = [dict(i, incoming=stamp(i["incoming"]) if i["incoming"] is not None else None,
                               outgoing=stamp(i["outgoing"]) if i["outgoing"] is not None else None)
                          for i in intervals if (i["incomingNo"] or i["outgoingNo"]) in passing]
    every_incoming = "incoming" in kpi_options
    fleeting_ms = int(kpi_options[kpi_options.index("--fleeting-ms") + 1]) if "--fleeting-ms" in kpi_options else 1000
    expected_figures = figures(entries, intervals, passing, every_incoming, fleeting_ms)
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
