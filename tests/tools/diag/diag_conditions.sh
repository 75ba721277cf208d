#!/bin/bash
# orvo-diag conditions and kpi end to end: hand-made buffers at the edges of each rule, with the
# outputs pinned, and generated buffers whose figures a second, independent computation
# (alarm_figures_check.py) must agree with.
set -u
bin="$1" shared="$2" here="$3" sample="$4"
fixtures="$here/conditions" expected="$here/conditions/expected"
. "$here/../cli_test_setup.sh"
export TZ=UTC

# usage_error NAME MESSAGE COMMAND...: a bad command line, refused with MESSAGE and the hint.
usage_error() {
  local name="$1" message="$2"; shift 2
  expect_error "$name" 2 "orvo-diag: $message; see orvo-diag --help" "$@"
}

# agree NAME FILE OPTIONS...: conditions and kpi agree with the figures worked out another way.
agree() {
  local name="$1"; shift
  "$here/alarm_figures_check.py" "$diag" "$@" > "$work/check" 2>&1 || { fail "$name: $(cat "$work/check")"; return; }
  grep -q " agree$" "$work/check" || fail "$name: $(cat "$work/check")"
}

register_component "$bin" "$shared"
diag="$bin/orvo-diag"
station="$fixtures/station.json"

# Pairing: an outgoing entry whose incoming one is gone, a repeat, the buffer newest first.
expect_output "conditions, tsv" "$expected/station.tsv" "$diag" conditions "$station"
expect_output "conditions, csv" "$expected/station.csv" "$diag" conditions "$station" --format csv
expect_output "conditions, json, a named condition still active" "$expected/station_named.json" \
  "$diag" conditions "$station" --format json --condition C952
expect_output "conditions whose opening entry passes" "$expected/station_incoming.tsv" \
  "$diag" conditions "$station" --state incoming
expect_output "list as json with key, partner and status" "$expected/list_station.json" \
  "$diag" list "$station" --format json --condition C952
expect_output "show as json with key, partner and status" "$expected/show_station_4.json" \
  "$diag" show "$station" 4 --format json
# CSV and TSV stay as they were.
"$diag" list "$station" --format csv --condition C952 > "$work/a" && "$diag" list "$station" --format csv > "$work/b" &&
  cmp -s "$work/a" "$work/b" || fail "list csv: --condition changed it"
head -1 "$work/b" | grep -qx $'no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp\r' ||
  fail "list csv: header $(head -1 "$work/b")"

# The figures beside their references, and at the edge of each rule.
expect_output "kpi, text" "$expected/kpi_station.txt" "$diag" kpi "$station" --condition C952
expect_output "kpi, every incoming entry an alarm" "$expected/kpi_station_incoming.json" \
  "$diag" kpi "$station" --condition C952 --alarms incoming --format json
for edge in ten_in_interval eleven_in_interval flood_ends_at_4 flood_goes_on_at_5 chatter_59999 chatter_60000; do
  expect_output "kpi at the edge: $edge" "$expected/kpi_$edge.json" "$diag" kpi "$fixtures/$edge.json" --format json
done

# The sample as text: its conditions and its figures beside their references.
expect_output "conditions of the sample" "$expected/sample.tsv" "$diag" conditions "$sample"
expect_output "kpi of the sample" "$expected/kpi_sample.txt" "$diag" kpi "$sample"

# Worked out another way: on the sample, on generated buffers, with filters and options.
agree "the sample" "$sample"
agree "the station" "$station" --condition C952
agree "the station, read with extended access" "$station" --condition C952 --extended
"$diag" generate 3000 --seed 1 --scenario realistic > "$work/realistic.json" || fail "generate realistic"
"$diag" generate 3000 --seed 1 --scenario realistic | cmp -s - "$work/realistic.json" || fail "generate realistic: not the same twice"
"$diag" generate 1500 --seed 2 > "$work/uniform.json" || fail "generate"
agree "a realistic buffer" "$work/realistic.json"
agree "a realistic buffer, extended access" "$work/realistic.json" --extended
agree "a realistic buffer, external errors, fleeting under 300 ms" "$work/realistic.json" --state external --fleeting-ms 300
agree "a realistic buffer, every incoming entry" "$work/realistic.json" --alarms incoming --since 2009-01-20
agree "a uniform buffer" "$work/uniform.json"
agree "a uniform buffer, named conditions" "$work/uniform.json" --condition 6D25,16#5101 --grep station
"$diag" kpi "$work/realistic.json" --format json > "$work/kpi.json" || fail "kpi realistic"
for figure in '"floods": \[$' '"conditionKey": "A8100003"' '"standing": \[$'; do
  grep -q "$figure" "$work/kpi.json" || fail "a realistic buffer lacks $figure"
done
grep -q '"floods": \[\]' "$work/kpi.json" && fail "a realistic buffer without a flood"

# The command line.
usage_error "bad --alarms" "--alarms takes errors or incoming, not 'loud'" "$diag" kpi "$station" --alarms loud
usage_error "--fleeting-ms on list" "--alarms and --fleeting-ms apply to kpi and archive kpi only" "$diag" list "$station" --fleeting-ms 5
usage_error "--condition on stats" "--condition applies to list, show, diff, conditions, kpi, archive conditions and archive kpi" \
  "$diag" stats "$station" --condition 2970
usage_error "a key of one digit" "--condition takes event IDs of 2 to 8 hexadecimal digits, not '7'" \
  "$diag" conditions "$station" --condition 7
usage_error "conditions as text" "conditions --format takes tsv, csv or json, not 'text'" \
  "$diag" conditions "$station" --format text
usage_error "kpi as csv" "kpi --format takes text or json, not 'csv'" "$diag" kpi "$station" --format csv
usage_error "bad --scenario" "--scenario takes realistic, not 'calm'" "$diag" generate 5 --scenario calm
usage_error "--scenario on list" "--seed, --scenario and --texts apply to generate only" "$diag" list "$station" --scenario realistic

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all cases passed"
