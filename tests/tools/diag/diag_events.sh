#!/bin/bash
# orvo-diag for the daily job, end to end: filters, formats, statistics, saved logs reopened
# and imported, a buffer followed as it grows, and the command line's errors.
set -u
bin="$1" shared="$2" here="$3"
fixtures="$here/events" expected="$here/events/expected"
. "$here/../cli_test_setup.sh"
# Shifted times do not depend on the machine's zone.
export TZ=UTC

# expect_same NAME COMMAND_A -- COMMAND_B: both succeed and print the same.
expect_same() {
  local name="$1"; shift
  local first=()
  while [ "$1" != "--" ]; do first+=("$1"); shift; done
  shift
  "${first[@]}" > "$work/a" 2> "$work/err" || { fail "$name: first command: exit $? ($(cat "$work/err"))"; return; }
  "$@" > "$work/b" 2> "$work/err" || { fail "$name: second command: exit $? ($(cat "$work/err"))"; return; }
  cmp -s "$work/a" "$work/b" || { fail "$name: outputs differ"; diff "$work/a" "$work/b" | head -10; }
  [ -s "$work/a" ] || fail "$name: no output"
}

register_component "$bin" "$shared"
diag="$bin/orvo-diag"
pumps="$fixtures/pumps.json"

# Filters: every one given must hold, after the sort, and rows keep their own No.
expect_output "grep, any case, in the event text" "$expected/grep_valve.txt" "$diag" list "$pumps" --grep VALVE
expect_output "grep with full case folding, German" "$expected/grep_stoerung_german.txt" \
  "$diag" list "$pumps" --grep störung --language GERMAN
expect_output "grep in the long text" "$expected/grep_end_switch.txt" "$diag" list "$pumps" --grep "END SWITCH"
expect_output "grep in the labelled ID" "$expected/grep_labelled_id.txt" \
  "$diag" list "$pumps" --grep "ereignis-id:16# 4e" --language GERMAN
expect_output "id in any notation" "$expected/id_1101_4e10.txt" "$diag" list "$pumps" --id 1101,16#4e10
expect_output "states external and outgoing" "$expected/state_external_outgoing.txt" \
  "$diag" list "$pumps" --state external --state outgoing
expect_output "state incoming" "$expected/state_incoming.txt" "$diag" list "$pumps" --state incoming
expect_output "since and until" "$expected/since_until.txt" \
  "$diag" list "$pumps" --since 2024-05-02T12:00 --until 2024-05-03
expect_output "since on shifted German times" "$expected/since_shifted_german.txt" \
  "$diag" list "$pumps" --time-diff --language GERMAN --since 2024-05-04
expect_output "limit after the sort" "$expected/limit_after_sort.txt" "$diag" list "$pumps" --sort no --limit 2
expect_output "all filters at once" "$expected/filters_together.txt" \
  "$diag" list "$pumps" --grep pump --state incoming --since 2024-05-03 --limit 5
"$diag" list "$fixtures/unreadable_time.json" --since 2024-01-01 > "$work/out" 2> "$work/err" || fail "unreadable: exit $?"
[ "$(cat "$work/out")" = "$(printf '2\t06:15:00.250 am\t05/02/24\tFeed pump started')" ] || fail "unreadable: $(cat "$work/out")"
[ "$(cat "$work/err")" = "orvo-diag: 1 row(s) left out: their time and date could not be read" ] ||
  fail "unreadable: standard error: $(cat "$work/err")"

# Formats.
expect_output "list as csv" "$expected/list.csv" "$diag" list "$pumps" --format csv
expect_output "list as json, Hex" "$expected/list_hex.json" "$diag" list "$pumps" --format json --hex
expect_output "list as tsv is the default" "$expected/list.tsv" "$diag" list "$pumps" --format tsv
expect_same "tsv is the default" "$diag" list "$pumps" -- "$diag" list "$pumps" --format tsv
expect_output "show as json" "$expected/show_5.json" "$diag" show "$pumps" 5 --format json --language GERMAN
expect_output "export in UTF-8 with a filter" "$expected/export_incoming.utf8" \
  "$diag" export "$pumps" - --utf8 --state incoming --hex
"$diag" export "$pumps" "$work/log.utf16" || fail "export: exit $?"
iconv -f UTF-16LE -t UTF-8 "$work/log.utf16" > "$work/log.iconv"
"$diag" export "$pumps" - --utf8 > "$work/log.utf8" || fail "export --utf8: exit $?"
cmp -s "$work/log.iconv" "$work/log.utf8" || fail "export --utf8: not the control's file in UTF-8"
"$diag" export "$pumps" "$work/log.utf8.txt" --utf8 || fail "export --utf8 to a file: exit $?"
cmp -s "$work/log.iconv" "$work/log.utf8.txt" || fail "export --utf8 to a file: not the control's file in UTF-8"

# Statistics.
expect_output "stats" "$expected/stats.txt" "$diag" stats "$pumps"
expect_output "stats as json, filtered" "$expected/stats_external.json" \
  "$diag" stats "$pumps" --state external --format json --language GERMAN

# Saved logs: each kind exported, imported and opened directly lists the same rows.
round_trip() {
  local name="$1" source="$2"; shift 2
  "$diag" export "$source" "$work/saved.txt" "$@" || { fail "$name: export: exit $?"; return; }
  "$diag" import "$work/saved.txt" "$work/imported.json" || { fail "$name: import: exit $?"; return; }
  local view=("$@")
  expect_same "$name: the import lists the rows" "$diag" list "$source" "${view[@]}" -- \
    "$diag" list "$work/imported.json" "${view[@]}"
  expect_same "$name: the log opens directly" "$diag" list "$source" "${view[@]}" -- \
    "$diag" list "$work/saved.txt" "${view[@]}"
}
# pumps.json offers ENGLISH and GERMAN: the other languages save in the label set all share.
for language in ENGLISH GERMAN FRENCH SPANISH ITALIAN JAPANESE CHINESE; do
  round_trip "Text, shared labels unless $language is offered" "$pumps" --language "$language"
  round_trip "Hex, shared labels unless $language is offered" "$pumps" --language "$language" --hex
  round_trip "Text, $language's own labels" "$fixtures/seven_languages.json" --language "$language"
  "$diag" import "$work/saved.txt" | grep -A1 '"languages"' | grep -q "\"$language\"" ||
    fail "$language's own labels: the import is not in $language"
done
round_trip "Text, extended" "$pumps" --extended
round_trip "Hex, extended, German" "$pumps" --extended --hex --language GERMAN
"$diag" export "$pumps" "$work/english.txt" || fail "export for import"
expect_output "import writes module data" "$expected/import_english.json" "$diag" import "$work/english.txt"
"$diag" export "$pumps" "$work/french.txt" --language FRENCH --hex || fail "export for import"
expect_output "import of a Hex log in the shared labels replays the buffer" "$expected/import_french_hex.json" \
  "$diag" import "$work/french.txt" -
"$diag" export "$pumps" "$work/hex.txt" --hex || fail "export for show"
expect_same "show opens a saved log" "$diag" show "$pumps" 2 --hex -- "$diag" show "$work/hex.txt" 2 --hex
# A log edited so that it stops making sense is refused at its line, and nothing is written.
sed 's/^Incoming event\r$/Arriving event\r/' "$work/log.utf8" > "$work/edited.txt"
expect_error "import of a broken log" 1 "orvo-diag: $work/edited.txt: line 13: expected the entry's state line" \
  "$diag" import "$work/edited.txt" "$work/never.json"
[ ! -e "$work/never.json" ] || fail "import of a broken log: a file was written"
expect_error "list of a broken log" 1 "orvo-diag: $work/edited.txt: line 13: expected the entry's state line" \
  "$diag" list "$work/edited.txt"
expect_error "import of module data" 1 "orvo-diag: $pumps: line 1: not the title of a saved event log" \
  "$diag" import "$pumps"

# The control's language meets none of the file's: an empty list, and why.
expect_error "unmet language" 0 "orvo-diag: the control's language ENGLISH is not among the languages the file offers event texts in (FRENCH, SPANISH), and the file names no fallback language; the list stays empty (try --language)" \
  "$diag" list "$fixtures/unmet_language.json"

# The command line: options anywhere, one-line errors with a hint, output that cannot be written.
expect_same "options before the arguments" "$diag" show "$pumps" 3 --hex -- "$diag" --hex show "$pumps" 3
expect_same "options between the arguments" "$diag" show "$pumps" 3 --hex -- "$diag" show --hex "$pumps" 3
hint="; see orvo-diag --help"
expect_error "unknown language" 2 "orvo-diag: unknown language 'KLINGON' (ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN, JAPANESE or CHINESE)$hint" \
  "$diag" list "$pumps" --language KLINGON
expect_error "negative limit" 2 "orvo-diag: --limit must be a number, not '-3'$hint" "$diag" list "$pumps" --limit -3
expect_error "bad moment" 2 "orvo-diag: '2024-02-30' is not a moment of the form YYYY-MM-DD[Thh[:mm[:ss[.mmm]]]], today, yesterday or -N followed by s, min, h, d or w (-2h)$hint" \
  "$diag" list "$pumps" --since 2024-02-30
expect_error "bad state" 2 "orvo-diag: --state takes incoming, outgoing, internal or external, not 'red'$hint" \
  "$diag" stats "$pumps" --state red
expect_error "bad id" 2 "orvo-diag: --id takes event IDs of up to 8 hexadecimal digits, not 'pump'$hint" \
  "$diag" list "$pumps" --id pump
expect_error "bad format" 2 "orvo-diag: list --format takes tsv, csv, json or ndjson, not 'xml'$hint" \
  "$diag" list "$pumps" --format xml
expect_error "filters on a UTF-16 export" 2 "orvo-diag: export takes filters only with --utf8$hint" \
  "$diag" export "$pumps" "$work/x.txt" --grep pump
expect_error "UTF-16 to standard output" 2 "orvo-diag: export writes to standard output only with --utf8$hint" \
  "$diag" export "$pumps" -
expect_error "missing arguments" 2 "orvo-diag: wrong number of arguments for stats (usage: orvo-diag stats FILE... [options])$hint" \
  "$diag" stats
expect_error "export into a folder" 1 "orvo-diag: $work is a folder; name the file to write" \
  "$diag" export "$pumps" "$work"
expect_error "import into a folder" 1 "orvo-diag: $work is a folder; name the file to write" \
  "$diag" import "$work/english.txt" "$work"
"$diag" list "$pumps" > /dev/full 2> "$work/err"; status=$?
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "orvo-diag: cannot write to standard output: No space left on device" ] ||
  fail "full standard output: exit $status, $(cat "$work/err")"
"$diag" stats "$pumps" >&- 2> "$work/err"; status=$?
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "orvo-diag: cannot write to standard output: Bad file descriptor" ] ||
  fail "closed standard output: exit $status, $(cat "$work/err")"
"$diag" --help > "$work/help" || fail "--help: exit $?"
for synopsis in "list FILE" "show FILE N" "export FILE OUT" "stats FILE" "import LOG" "generate N" EXAMPLES "EXIT STATUS"; do
  grep -q "$synopsis" "$work/help" || fail "--help lacks $synopsis"
done

# Following a buffer: rewritten in place, caught half written, replaced by a rename, removed.
followed="$work/followed.json"
cp "$fixtures/follow_1.json" "$followed"
timeout 20 "$diag" list "$followed" --follow > "$work/follow.out" 2> "$work/follow.err" &
follower=$!
# wait_rows N: until the follower has printed N rows, for at most ten seconds.
wait_rows() {
  for _ in $(seq 100); do [ "$(wc -l < "$work/follow.out")" -ge "$1" ] && return; sleep 0.1; done
  fail "follow: $1 rows not printed: $(cat "$work/follow.out")"
}
wait_rows 2
# In place and half written: the first half, a pause, then the rest.
half=$(( $(wc -c < "$fixtures/follow_2.json") / 2 ))
{ head -c "$half" "$fixtures/follow_2.json"; sleep 0.5; tail -c +"$((half + 1))" "$fixtures/follow_2.json"; } > "$followed"
wait_rows 3
cp "$fixtures/follow_2.json" "$work/next.json" && mv "$work/next.json" "$followed"
sleep 0.3
cp "$fixtures/follow_3.json" "$work/next.json" && mv "$work/next.json" "$followed"
wait_rows 5
rm "$followed"
wait "$follower"; status=$?
[ "$status" -eq 0 ] || fail "follow: exit $status ($(cat "$work/follow.err"))"
cmp -s "$work/follow.out" "$expected/follow.txt" || { fail "follow: output differs"; diff "$expected/follow.txt" "$work/follow.out"; }
[ ! -s "$work/follow.err" ] || fail "follow: reported $(cat "$work/follow.err")"

# Following as line-delimited JSON: the output only ever grows by whole lines, each of which parses
# on its own, and holds each row once.
cp "$fixtures/follow_1.json" "$followed"
# Emptied before the follower starts, which only appends: the watcher never sees it cut back.
: > "$work/follow.out"
timeout 20 "$diag" list "$followed" --follow --format ndjson >> "$work/follow.out" 2> "$work/follow.err" &
follower=$!
# Looks at the output as a reader tailing it would, until the follower ends: it never ends in the
# middle of a line.
( while kill -0 "$follower" 2> /dev/null; do
    [ ! -s "$work/follow.out" ] || [ "$(tail -c 1 "$work/follow.out" | od -An -c | tr -d ' ')" = '\n' ] || echo "torn at $(wc -c < "$work/follow.out") bytes"
  done > "$work/follow.torn" ) &
watcher=$!
wait_rows 2
cp "$fixtures/follow_2.json" "$work/next.json" && mv "$work/next.json" "$followed"
wait_rows 3
cp "$fixtures/follow_3.json" "$work/next.json" && mv "$work/next.json" "$followed"
wait_rows 5
rm "$followed"
wait "$follower"; status=$?
wait "$watcher"
[ "$status" -eq 0 ] || fail "follow ndjson: exit $status ($(cat "$work/follow.err"))"
[ ! -s "$work/follow.torn" ] || fail "follow ndjson: a reader saw a line cut short: $(head -3 "$work/follow.torn")"
got="$(python3 -c '
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    row = json.loads(line)
    print(row["source"], row["no"], row["event"], row["timestamp"], sep="|")
' "$work/follow.out" 2>&1)"
[ "$got" = "Orvo CX-200 controller|1|Tank level low|2024-06-01T08:00:00.000+00:00
Orvo CX-200 controller|2|Tank level normal|2024-06-01T08:10:00.000+00:00
Orvo CX-200 controller|3|Mixer stopped|2024-06-01T08:20:00.000+00:00
Orvo CX-200 controller|4|Mixer started|2024-06-02T08:30:00.000+00:00
Orvo CX-200 controller|5|Door opened|2024-06-02T08:40:00.000+00:00" ] || fail "follow ndjson: $got"

# Without the language modules a saved log cannot be read, and the message says so.
"$bin/orvo-settings" set 'HKLM\SOFTWARE\HARVELL\OBRIX\Global' SharedPath "$work/nowhere"
expect_error "a log without language modules" 1 \
  "orvo-diag: $work/english.txt: no language module could be loaded to read the log's labels" \
  "$diag" import "$work/english.txt"
"$diag" list "$work/english.txt" > "$work/out" 2> "$work/err"
grep -q "^orvo-diag: $work/english.txt: reads as a saved event log, but no language module could be loaded" "$work/err" ||
  fail "a log without language modules: list says $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
