#!/bin/bash
# The archive end to end, the same cases on each database: BACKEND is sqlite (a file) or
# postgresql (a throwaway cluster of the test's own). Also what changed between readings, the
# cursor of list --since-last, several buffers on one timeline and line-delimited JSON.
set -u
bin="$1" shared="$2" here="$3" backend="$4"
fixtures="$here/archive"
. "$here/../cli_test_setup.sh"
. "$here/postgres_cluster.sh"
export TZ=UTC
trap 'stop_postgres; rm -rf "$work"' EXIT

register_component "$bin" "$shared"
diag="$bin/orvo-diag"
r1="$fixtures/reading_1.json" r2="$fixtures/reading_2.json" r3="$fixtures/reading_3.json"

# fresh_db NAME: sets db to a new, empty archive of the backend, and sql to a runner of its SQL.
case "$backend" in
  sqlite)
    fresh_db() { db="$work/$1.sqlite"; }
    sql() { sqlite3 -batch -noheader "$db" "$1"; }
    ;;
  postgresql)
    start_postgres "$work/pg" || exit 1
    createdb="$postgres_bin/createdb"
    [ -x "$createdb" ] || createdb="$(command -v createdb)"
    fresh_db() {
      "$createdb" -h "$work/pg" -U orvo "$1" || fail "createdb $1"
      db="postgresql:///$1?host=$work/pg&user=orvo"
    }
    sql() { psql -X -q -A -t -v ON_ERROR_STOP=1 "$db" -c "$1"; }
    ;;
  *) echo "unknown backend $backend"; exit 2 ;;
esac

# expect_lines NAME EXPECTED COMMAND...: the command succeeds and prints exactly EXPECTED (CSV's
# carriage returns aside).
expect_lines() {
  local name="$1" expected="$2"; shift 2
  if ! "$@" > "$work/out" 2> "$work/err"; then fail "$name: exit $? ($(cat "$work/err"))"; return; fi
  [ "$(tr -d '\r' < "$work/out")" = "$expected" ] || { fail "$name: output differs"; diff <(echo "$expected") "$work/out" | head -20; }
}

# Three overlapping readings: each entry once, the one repeated within a millisecond twice.
fresh_db overlap
expect_lines "first reading" "$r1: read 5, added 5, already held 0" "$diag" archive add "$r1" --db "$db"
expect_lines "two more readings, one add each" "$r2: read 6, added 2, already held 4
$r3: read 4, added 1, already held 3" "$diag" archive add "$r2" "$r3" --db "$db"
expect_lines "the first again" "$r1: read 5, added 0, already held 5" "$diag" archive add "$r1" --db "$db"
expect_lines "a third repeat in the same millisecond is kept" \
  "$fixtures/reading_2_thrice.json: read 7, added 1, already held 6" \
  "$diag" archive add "$fixtures/reading_2_thrice.json" --db "$db"
[ "$(sql "SELECT COUNT(*) FROM entries")" = 9 ] || fail "overlap: the archive holds $(sql "SELECT COUNT(*) FROM entries") entries, not 9"
[ "$(sql "SELECT COUNT(*) || ' ' || SUM(added_count) FROM adds")" = "5 9" ] || fail "overlap: the adds are not recorded"
expect_lines "archive list, oldest first, with the source" \
"Orvo CX-240 (rack 0, slot 2)	5	06:15:00.250 am	05/02/24	Feed pump started
Orvo CX-240 (rack 0, slot 2)	3	06:20:41.000 am	05/02/24	Valve fault, line 2
Orvo CX-240 (rack 0, slot 2)	4	06:20:41.000 am	05/02/24	Valve fault, line 2
Orvo CX-240 (rack 0, slot 2)	7	06:20:41.000 am	05/02/24	Valve fault, line 2
Orvo CX-240 (rack 0, slot 2)	2	12:00:00.000 pm	05/02/24	Valve fault cleared
Orvo CX-240 (rack 0, slot 2)	1	12:05:30.999 am	05/03/24	Feed pump started
Orvo CX-240 (rack 0, slot 2)	2	01:45:10.500 pm	05/03/24	Cabinet temperature high
Orvo CX-240 (rack 0, slot 2)	1	11:59:59.000 pm	05/03/24	Watchdog expired
Orvo CX-240 (rack 0, slot 2)	1	08:00:00.000 am	05/04/24	Feed pump started" "$diag" archive list --db "$db"
expect_lines "archive list as CSV, filtered" \
'source,no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp
"Orvo CX-240 (rack 0, slot 2)",5,06:15:00.250 am,05/02/24,Feed pump started,1101,Incoming event,true,false,false,2024-05-02T07:15:00.250+00:00
"Orvo CX-240 (rack 0, slot 2)",1,12:05:30.999 am,05/03/24,Feed pump started,1101,Incoming event,true,false,false,2024-05-03T01:05:30.999+00:00' \
  "$diag" archive list --db "$db" --id 1101 --until 2024-05-03 --format csv
"$diag" archive add "$fixtures/line_2.json" --db "$db" --source "line 2; DROP TABLE entries" > /dev/null || fail "add line 2"
expect_lines "archive sources" \
"Orvo CX-240 (rack 0, slot 2)	9 entries	first 2024-05-02T07:15:00.250+00:00	last 2024-05-04T09:00:00.000+00:00	last add NOW
line 2; DROP TABLE entries	2 entries	first 2024-05-02T13:00:00.000+00:00	last 2024-05-03T14:45:10.500+00:00	last add NOW" \
  bash -c '"$@" | sed "s/last add 20[0-9-]*T[0-9:.]*+00:00$/last add NOW/"' - "$diag" archive sources --db "$db"
"$diag" archive sources --db "$db" --format json > "$work/sources.json" || fail "sources as json"
grep -q '"source": "line 2; DROP TABLE entries",' "$work/sources.json" && grep -q '"entries": 2,' "$work/sources.json" &&
  grep -q '"lastAdd": "' "$work/sources.json" || fail "sources as json: $(cat "$work/sources.json")"
expect_lines "archive list of one source" \
"line 2; DROP TABLE entries	2	12:00:00.000 pm	05/02/24	Valve fault cleared
line 2; DROP TABLE entries	1	01:45:10.500 pm	05/03/24	Cabinet temperature high" \
  "$diag" archive list --db "$db" --source "line 2; DROP TABLE entries"
"$diag" archive stats --db "$db" --format json > "$work/stats.json" || fail "archive stats"
grep -q '"overall": {' "$work/stats.json" && [ "$(grep -c '"entries": ' "$work/stats.json")" -eq 3 ] ||
  fail "archive stats: no figures per source and overall"
grep -q '"entries": 11,' "$work/stats.json" || fail "archive stats: the overall count is not 11"

# Every line of the line-delimited JSON parses on its own and carries its source and timestamp.
"$diag" archive list --db "$db" --format ndjson > "$work/rows.ndjson" || fail "archive list as ndjson"
[ "$(wc -l < "$work/rows.ndjson")" -eq 11 ] || fail "ndjson: not 11 lines"
split -l 1 "$work/rows.ndjson" "$work/line."
for line in "$work"/line.*; do
  got="$(sqlite3 :memory: "SELECT json_valid(readfile('$line')) || ' ' || (json_extract(readfile('$line'), '\$.source') IS NOT NULL) || ' ' || (json_extract(readfile('$line'), '\$.timestamp') LIKE '2024-05-0_T__:__:__.___+00:00')")"
  [ "$got" = "1 1 1" ] || fail "ndjson: $(basename "$line") does not parse with its source and timestamp: $(cat "$line")"
done

# Rows of one instant in several sources: in the order the database sorts their names (SQLite by
# their bytes, PostgreSQL by the collation of the database, here one that puts "alpha" before
# "Beta"), or in the order of --source, a source named twice listed twice; --limit counts the
# merged rows.
overlap_db="$db"
if [ "$backend" = sqlite ]; then
  fresh_db ties
  first=Beta second=alpha
else
  "$createdb" -h "$work/pg" -U orvo -T template0 --locale-provider=icu --icu-locale=und --locale=C ties || fail "createdb ties"
  db="postgresql:///ties?host=$work/pg&user=orvo"
  first=alpha second=Beta
fi
for name in alpha Beta; do
  "$diag" archive add "$fixtures/line_2.json" --db "$db" --source "$name" > /dev/null || fail "ties: add $name"
done
expect_lines "one instant in two sources" \
"$first	2	12:00:00.000 pm	05/02/24	Valve fault cleared
$second	2	12:00:00.000 pm	05/02/24	Valve fault cleared
$first	1	01:45:10.500 pm	05/03/24	Cabinet temperature high
$second	1	01:45:10.500 pm	05/03/24	Cabinet temperature high" "$diag" archive list --db "$db"
expect_lines "one instant in the sources named, one of them twice, limited" \
'source,no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp
alpha,2,12:00:00.000 pm,05/02/24,Valve fault cleared,2D41,"External error, Internal error, Incoming event",true,true,true,2024-05-02T13:00:00.000+00:00
Beta,2,12:00:00.000 pm,05/02/24,Valve fault cleared,2D41,"External error, Internal error, Incoming event",true,true,true,2024-05-02T13:00:00.000+00:00
alpha,2,12:00:00.000 pm,05/02/24,Valve fault cleared,2D41,"External error, Internal error, Incoming event",true,true,true,2024-05-02T13:00:00.000+00:00
alpha,1,01:45:10.500 pm,05/03/24,Cabinet temperature high,0802AB10,"External error, Outgoing event",false,false,true,2024-05-03T14:45:10.500+00:00' \
  "$diag" archive list --db "$db" --source alpha --source Beta --source alpha --limit 4 --format csv
expect_lines "an empty listing as JSON" "[]" "$diag" archive list --db "$db" --grep "no such text" --format json

# A listing longer than a batch, written as it is read: the same text, in another zone than the
# adds', as the listing of the last rows of each source, which takes the whole of them at once.
"$diag" generate 12000 --seed 21 > "$work/batch_1.json" && "$diag" generate 12000 --seed 22 > "$work/batch_2.json" ||
  fail "generate batches"
for n in 1 2; do
  "$diag" archive add "$work/batch_$n.json" --db "$db" --source "batch $n" > /dev/null || fail "batches: add $n"
done
for format in csv json ndjson tsv; do
  TZ=Europe/Berlin "$diag" archive list --db "$db" --format "$format" > "$work/streamed" || fail "batches: list $format"
  TZ=Europe/Berlin "$diag" archive list --db "$db" --format "$format" --tail 99999 > "$work/whole" || fail "batches: --tail $format"
  cmp -s "$work/streamed" "$work/whole" || fail "batches: the $format listing differs from the whole one"
  [ "$format" != json ] || python3 -c 'import json, sys; assert len(json.load(open(sys.argv[1]))) == 24004' "$work/streamed" ||
    fail "batches: the JSON listing is no array of 24004 rows"
done
# A listing that standard output cannot take ends at the batch that met the failure, with that
# one failure said.
for format in tsv json; do
  "$diag" archive list --db "$db" --format "$format" > /dev/full 2> "$work/err"; status=$?
  [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "orvo-diag: cannot write to standard output: No space left on device" ] ||
    fail "batches: $format listing into a full output: exit $status, $(cat "$work/err")"
done
# --db names the archive where no home folder is known; only without it is one needed.
expect_lines "the archive --db names, without a home folder" "alpha	2	12:00:00.000 pm	05/02/24	Valve fault cleared
alpha	1	01:45:10.500 pm	05/03/24	Cabinet temperature high" \
  env -u HOME -u XDG_DATA_HOME "$diag" archive list --db "$db" --source alpha
expect_error "no --db and no home folder" 1 "orvo-diag: neither XDG_DATA_HOME nor HOME is set: name the archive with --db" \
  env -u HOME -u XDG_DATA_HOME "$diag" archive sources
# Rows whose moment does not read are counted over the whole listing, limit or not, and said once
# the rows are written.
"$diag" archive add "$here/events/impossible_dates.json" --db "$db" --source dates > /dev/null || fail "dates: add"
expect_lines "moments that do not read, said after the rows" "dates	2	10:00:00.000 am	03/02/24	Feed pump stopped
orvo-diag: 2 row(s) left out: their time and date could not be read" \
  bash -c '"$@" 2>&1' - "$diag" archive list --db "$db" --source dates --since 2024-03-01 --limit 1
db="$overlap_db"

# A newer schema is refused, by reading and by adding commands, and the archive stays as it is.
sql "UPDATE orvo_archive SET version = 99"
for command in "list" "add $r1"; do
  $diag archive $command --db "$db" > "$work/out" 2> "$work/err"
  [ $? -eq 1 ] && grep -q "the archive was written by a newer orvo-diag (schema version 99; this one reads up to version 1)" "$work/err" ||
    fail "newer schema, archive $command: $(cat "$work/err")"
done
[ "$(sql "SELECT COUNT(*) FROM adds")" = 6 ] || fail "newer schema: an add was recorded"

# Eight adders at once, of overlapping readings: nothing lost, nothing twice.
fresh_db crowd
"$diag" generate 3000 --seed 11 > "$work/generated.json" || fail "generate"
pids=()
for i in 1 2 3 4 5 6 7 8; do
  case $((i % 4)) in
    0) files=("$work/generated.json") ;;
    1) files=("$r1" "$r2") ;;
    2) files=("$r3" "$work/generated.json" "$r1") ;;
    3) files=("$r2" "$fixtures/reading_2_thrice.json") ;;
  esac
  "$diag" archive add "${files[@]}" --db "$db" > "$work/crowd.$i" 2> "$work/crowd.$i.err" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || fail "a concurrent adder failed: $(cat "$work"/crowd.*.err)"; done
[ "$(sql "SELECT COUNT(*) FROM entries WHERE source = 'Orvo CX-240 (rack 0, slot 2)'")" = 9 ] ||
  fail "crowd: the readings' source holds $(sql "SELECT COUNT(*) FROM entries WHERE source = 'Orvo CX-240 (rack 0, slot 2)'") entries, not 9"
total=$(sql "SELECT COUNT(*) FROM entries")
[ "$total" = 3009 ] || fail "crowd: the archive holds $total entries, not 3009"
[ "$(sql "SELECT SUM(added_count) FROM adds")" = "$total" ] || fail "crowd: the adds' counts do not add up"
added=$(cat "$work"/crowd.[1-8] | sed -n 's/.*added \([0-9]*\),.*/\1/p' | awk '{ sum += $1 } END { print sum }')
[ "$added" = "$total" ] || fail "crowd: the printed adds sum to $added, not $total"

# An adder killed in the middle leaves the archive as it was before its add; the next add works.
fresh_db killed
"$diag" generate 99999 --seed 3 > "$work/large.json" || fail "generate large"
"$diag" archive add "$r1" --db "$db" > /dev/null || fail "killed: first add"
in_transaction() {
  if [ "$backend" = sqlite ]; then
    ! sqlite3 -batch "$db" ".timeout 0" "BEGIN IMMEDIATE; ROLLBACK;" > /dev/null 2>&1
  else
    [ "$(sql "SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'orvo-diag' AND datname = 'killed' AND (query LIKE 'COPY%' OR query LIKE 'INSERT INTO entries%' OR query LIKE 'CREATE TEMP%')")" != 0 ]
  fi
}
landed=0
for attempt in 1 2 3 4 5; do
  "$diag" archive add "$work/large.json" --db "$db" > /dev/null 2>&1 &
  adder=$!
  while kill -0 "$adder" 2> /dev/null && ! in_transaction; do sleep 0.01; done
  kill -9 "$adder" 2> /dev/null
  { wait "$adder"; } 2> /dev/null
  status=$?
  [ "$status" -eq 137 ] || { sql "DELETE FROM entries WHERE source <> 'Orvo CX-240 (rack 0, slot 2)'" > /dev/null; continue; }
  landed=1
  break
done
[ "$landed" -eq 1 ] || fail "killed: no kill landed during the add in five tries"
[ "$(sql "SELECT COUNT(*) || ' ' || (SELECT COUNT(*) FROM adds) FROM entries")" = "5 1" ] ||
  fail "killed: the archive changed: $(sql "SELECT COUNT(*) FROM entries") entries, $(sql "SELECT COUNT(*) FROM adds") adds"
"$diag" archive add "$work/large.json" --db "$db" > "$work/out" 2> "$work/err" || fail "killed: the next add: $(cat "$work/err")"
grep -q "read 99999, added 99999, already held 0" "$work/out" || fail "killed: the next add: $(cat "$work/out")"

if [ "$backend" = postgresql ]; then
  # A password in the URL never reaches the terminal.
  "$diag" archive list --db "postgresql://orvo:s3cr3t@/postgres?host=$work/nowhere&password=s3cr3t" > /dev/null 2> "$work/err"
  grep -q s3cr3t "$work/err" && fail "the password was printed: $(cat "$work/err")"
  grep -q "postgresql://orvo:\*\*\*@/postgres?host=$work/nowhere&password=\*\*\*" "$work/err" || fail "the masked URL: $(cat "$work/err")"
fi

# What changed between two readings of a buffer that grew and lost its oldest entry.
expect_lines "diff" "new: 2
  1	11:59:59.000 pm	05/03/24	Watchdog expired
  2	01:45:10.500 pm	05/03/24	Cabinet temperature high
overwritten: 1
  5	06:15:00.250 am	05/02/24	Feed pump started
activated: 0
cleared: 0" "$diag" diff "$r1" "$r2"
# A door that closed and a hatch that opened since the first reading.
expect_lines "diff of conditions" "new: 2
  1	10:10:00.000 am	05/02/24	Hatch H2 open
  2	10:05:00.000 am	05/02/24	Door D1 closed
overwritten: 0
activated: 1
  1	10:10:00.000 am	05/02/24	Hatch H2 open
cleared: 1
  2	10:05:00.000 am	05/02/24	Door D1 closed" \
  "$diag" diff "$fixtures/doors_before.json" "$fixtures/doors_after.json" --condition 3971,5B21
"$diag" diff "$r1" "$r2" --format json > "$work/diff.json" || fail "diff as json"
[ "$(sqlite3 :memory: "SELECT json_array_length(readfile('$work/diff.json'), '\$.new') || ' ' || json_array_length(readfile('$work/diff.json'), '\$.overwritten') || ' ' || json_extract(readfile('$work/diff.json'), '\$.overwritten[0].timestamp')")" = "2 1 2024-05-02T07:15:00.250+00:00" ] &&
  grep -q '"activated": \[\]' "$work/diff.json" && grep -q '"cleared": \[\]' "$work/diff.json" ||
  fail "diff as json: $(head -c 300 "$work/diff.json")"

# The cursor: the first run prints all, the next only what is new, a third nothing.
cursor="$work/cursor"
"$diag" list "$r1" --since-last "$cursor" > "$work/out" || fail "since-last, first run"
[ "$(wc -l < "$work/out")" -eq 5 ] || fail "since-last: the first run printed $(wc -l < "$work/out") rows, not 5"
expect_lines "since-last after the buffer grew" "1	11:59:59.000 pm	05/03/24	Watchdog expired
2	01:45:10.500 pm	05/03/24	Cabinet temperature high" "$diag" list "$r2" --since-last "$cursor"
expect_lines "since-last with nothing new" "" "$diag" list "$r2" --since-last "$cursor"
expect_lines "since-last, the third repeat" "7	06:20:41.000 am	05/02/24	Valve fault, line 2" \
  "$diag" list "$fixtures/reading_2_thrice.json" --since-last "$cursor"
echo "not a cursor" > "$work/not_cursor"
"$diag" list "$r1" --since-last "$work/not_cursor" > /dev/null 2> "$work/err" && fail "since-last: a foreign file was taken"
[ "$(cat "$work/not_cursor")" = "not a cursor" ] || fail "since-last: a foreign file was overwritten"
expect_error "since-last: a foreign file, said" 1 \
  "orvo-diag: $work/not_cursor: not a cursor file of list --since-last; it is left as it is" \
  "$diag" list "$r1" --since-last "$work/not_cursor"
printf 'orvo-diag since-last 1\n0123abcd many\n' > "$work/damaged_cursor"
expect_error "since-last: a damaged cursor" 1 "orvo-diag: $work/damaged_cursor: the cursor file is damaged; it is left as it is" \
  "$diag" list "$r1" --since-last "$work/damaged_cursor"
# Rows that standard output could not take are not counted printed: the next run prints them.
"$diag" list "$r1" --since-last "$work/unprinted_cursor" > /dev/null || fail "since-last, unprinted: first run"
cp "$work/unprinted_cursor" "$work/cursor_before"
"$diag" list "$r2" --since-last "$work/unprinted_cursor" > /dev/full 2> "$work/err"; status=$?
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "orvo-diag: cannot write to standard output: No space left on device" ] ||
  fail "since-last into a full output: exit $status, $(cat "$work/err")"
cmp -s "$work/unprinted_cursor" "$work/cursor_before" || fail "since-last into a full output: the cursor changed"
expect_lines "since-last after a full output" "1	11:59:59.000 pm	05/03/24	Watchdog expired
2	01:45:10.500 pm	05/03/24	Cabinet temperature high" "$diag" list "$r2" --since-last "$work/unprinted_cursor"

# Several files on one timeline, oldest first, each row with its source.
expect_lines "several files merged" \
"Orvo CX-240 (rack 0, slot 2)	5	06:15:00.250 am	05/02/24	Feed pump started
Orvo CX-240 (rack 0, slot 2)	3	06:20:41.000 am	05/02/24	Valve fault, line 2
Orvo CX-240 (rack 0, slot 2)	4	06:20:41.000 am	05/02/24	Valve fault, line 2
Orvo CX-240 (rack 0, slot 2)	2	12:00:00.000 pm	05/02/24	Valve fault cleared
Orvo CX-120 (rack 1, slot 4)	2	12:00:00.000 pm	05/02/24	Valve fault cleared
Orvo CX-240 (rack 0, slot 2)	1	12:05:30.999 am	05/03/24	Feed pump started
Orvo CX-120 (rack 1, slot 4)	1	01:45:10.500 pm	05/03/24	Cabinet temperature high" "$diag" list "$r1" "$fixtures/line_2.json"
mkdir "$work/folder" && cp "$r3" "$fixtures/line_2.json" "$work/folder/"
expect_lines "a folder" \
"Orvo CX-120 (rack 1, slot 4)	2	12:00:00.000 pm	05/02/24	Valve fault cleared
Orvo CX-240 (rack 0, slot 2)	4	12:05:30.999 am	05/03/24	Feed pump started
Orvo CX-120 (rack 1, slot 4)	1	01:45:10.500 pm	05/03/24	Cabinet temperature high
Orvo CX-240 (rack 0, slot 2)	3	01:45:10.500 pm	05/03/24	Cabinet temperature high" "$diag" list "$work/folder" --limit 4
"$diag" stats "$r1" "$fixtures/line_2.json" > "$work/out" || fail "stats of two files"
grep -q "^source: Orvo CX-120 (rack 1, slot 4)$" "$work/out" && grep -q "^overall:$" "$work/out" &&
  [ "$(grep -c "entries: " "$work/out")" -eq 3 ] && grep -q "^  entries: 7$" "$work/out" || fail "stats of two files: $(cat "$work/out")"

# Conditions and figures of several buffers: each paired on its own, the intervals merged by their
# instant with their source; one buffer's output stays without one.
station="$here/conditions/station.json" doors="$fixtures/doors_after.json"
expect_lines "conditions of two files" \
"Orvo CX-200 controller (rack 0, slot 3)	2870	Remote station S1 back	unpaired		7		2024-05-02T08:00:00.000		0
Orvo CX-200 controller (rack 0, slot 3)	2870	Remote station S1 lost	closed	6	4	2024-05-02T08:05:00.000	2024-05-02T08:07:30.500	150500	1
Orvo CX-240 (rack 0, slot 2)	3871	Door D1 open	closed	3	2	2024-05-02T10:00:00.000	2024-05-02T10:05:00.000	300000	0
Orvo CX-240 (rack 0, slot 2)	5A21	Hatch H2 open	active	1		2024-05-02T10:10:00.000		0	0" \
  "$diag" conditions "$doors" "$station" --condition 5B21
expect_lines "conditions of two files as CSV, filtered" \
'source,condition_key,event,status,incoming_no,outgoing_no,incoming,outgoing,duration_ms,repeats
"Orvo CX-200 controller (rack 0, slot 3)",2870,Remote station S1 lost,closed,6,4,2024-05-02T08:05:00.000,2024-05-02T08:07:30.500,150500,1
"Orvo CX-240 (rack 0, slot 2)",3871,Door D1 open,closed,3,2,2024-05-02T10:00:00.000,2024-05-02T10:05:00.000,300000,0' \
  "$diag" conditions "$station" "$doors" --state incoming --format csv
expect_lines "conditions of one file keep their columns" \
"2870	Remote station S1 back	unpaired		7		2024-05-02T08:00:00.000		0
2870	Remote station S1 lost	closed	6	4	2024-05-02T08:05:00.000	2024-05-02T08:07:30.500	150500	1" \
  "$diag" conditions "$station"
"$diag" kpi "$station" "$doors" > "$work/out" || fail "kpi of two files"
grep -q "^source: Orvo CX-240 (rack 0, slot 2)$" "$work/out" && grep -q "^overall:$" "$work/out" &&
  grep -q "^  alarms                         6$" "$work/out" &&
  grep -q "^    Orvo CX-200 controller (rack 0, slot 3)  2870  Remote station S1 lost  2 alarms, 33.333 %$" "$work/out" ||
  fail "kpi of two files: $(cat "$work/out")"
"$diag" generate 2500 --scenario realistic --seed 5 > "$work/scenario.json" || fail "generate a scenario"
for options in "" "--condition 5B21 --alarms incoming" "--state incoming --limit 400 --fleeting-ms 30000"; do
  # shellcheck disable=SC2086
  "$here/alarm_figures_check.py" "$diag" --files "$work/scenario.json" "$station" "$doors" -- $options > "$work/check" 2>&1 ||
    fail "figures of three files ($options): $(cat "$work/check")"
done

# The same over the archive: each source's entries, of all its readings, paired as one buffer and
# numbered from 1 oldest first.
fresh_db conditions
"$diag" archive add "$fixtures/doors_before.json" "$doors" "$station" --db "$db" > /dev/null || fail "conditions: add"
"$diag" archive add "$fixtures/line_2.json" --db "$db" --source "line 2" > /dev/null || fail "conditions: add line 2"
expect_lines "archive conditions" \
"Orvo CX-200 controller (rack 0, slot 3)	2870	Remote station S1 back	unpaired		1		2024-05-02T08:00:00.000		0
Orvo CX-200 controller (rack 0, slot 3)	2870	Remote station S1 lost	closed	2	4	2024-05-02T08:05:00.000	2024-05-02T08:07:30.500	150500	1
Orvo CX-240 (rack 0, slot 2)	3871	Door D1 open	closed	1	2	2024-05-02T10:00:00.000	2024-05-02T10:05:00.000	300000	0
Orvo CX-240 (rack 0, slot 2)	5A21	Hatch H2 open	active	3		2024-05-02T10:10:00.000		0	0
line 2	0802AB10	Cabinet temperature high	unpaired		2		2024-05-03T13:45:10.500		0" \
  "$diag" archive conditions --db "$db" --condition 5B21
expect_lines "archive conditions of one source as JSON" '[
  {
    "source": "line 2",
    "conditionKey": "0802AB10",
    "event": "Cabinet temperature high",
    "status": "unpaired",
    "incomingNo": null,
    "outgoingNo": 2,
    "incoming": null,
    "outgoing": "2024-05-03T13:45:10.500",
    "durationMs": null,
    "repeats": 0
  }
]' "$diag" archive conditions --db "$db" --source "line 2" --format json
"$diag" archive add "$work/scenario.json" "$r1" "$r2" "$r3" --db "$db" > /dev/null || fail "conditions: add the scenario"
for options in "" "--condition 3971,5B21 --alarms incoming" "--since 2024-05-02T09:00 --limit 5" "--state incoming --fleeting-ms 30000"; do
  # shellcheck disable=SC2086
  "$here/alarm_figures_check.py" "$diag" --archive "$db" $options > "$work/check" 2>&1 ||
    fail "archive figures ($options): $(cat "$work/check")"
done

[ "$failures" -eq 0 ] && echo "archive on $backend: all passed"
exit $((failures > 0))
