#!/bin/bash
# orvo-diag's filters and outputs as people who live in journalctl use them: moments in its forms
# and nothing else, states in any case and as lists, regular expressions, the last rows, standard
# input, and texts that would take over a spreadsheet or a terminal.
set -u
bin="$1" shared="$2" here="$3"
fixtures="$here/events"
. "$here/../cli_test_setup.sh"
export TZ=UTC

# expect_lines NAME EXPECTED COMMAND...: the command succeeds and prints exactly EXPECTED.
expect_lines() {
  local name="$1" expected="$2"; shift 2
  if ! "$@" > "$work/out" 2> "$work/err"; then fail "$name: exit $? ($(cat "$work/err"))"; return; fi
  [ "$(cat "$work/out")" = "$expected" ] || fail "$name: printed '$(cat "$work/out")', expected '$expected'"
}

# expect_refused NAME MESSAGE COMMAND...: a bad command line, exactly the one line MESSAGE.
expect_refused() {
  local name="$1" message="$2"; shift 2
  "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq 2 ] || fail "$name: exit $got, expected 2"
  [ "$(cat "$work/err")" = "orvo-diag: $message; see orvo-diag --help" ] ||
    fail "$name: standard error is '$(cat "$work/err")'"
  [ ! -s "$work/out" ] || fail "$name: printed $(head -c 200 "$work/out")"
}

# numbers: the No. column of what list printed.
numbers() { cut -f1 "$work/out" | tr '\n' ' ' | sed 's/ $//'; }
expect_numbers() {
  local name="$1" expected="$2"; shift 2
  if ! "$@" > "$work/out" 2> "$work/err"; then fail "$name: exit $? ($(cat "$work/err"))"; return; fi
  [ "$(numbers)" = "$expected" ] || fail "$name: rows '$(numbers)', expected '$expected'"
}

register_component "$bin" "$shared"
diag="$bin/orvo-diag"
pumps="$fixtures/pumps.json"

# Moments in the forms of journalctl. pumps.json runs from 2024-05-02 06:15 to 2024-05-03 23:59.
expect_numbers "an hour alone" "1 2" "$diag" list "$pumps" --since 2024-05-02T06 --until 2024-05-02T06
expect_numbers "a blank for the T, seconds" "2 3" "$diag" list "$pumps" --since "2024-05-02 06:20:41" --until "2024-05-02 12:00"
expect_numbers "until the end of the second" "1 2" "$diag" list "$pumps" --until "2024-05-02 06:20:41"
# Relative moments and the days named by their names, on a buffer made around now.
moment() { date -u -d "$1" +%Y-%m-%dT%H:%M:%S.000; }
entry() {
  printf '{"timestamp": "%s", "eventId": "%s", "hex": "%sA0120000000000000000", "texts": {"ENGLISH": {"short": "%s", "long": "%s"}}}' \
    "$1" "$2" "$2" "$3" "$3"
}
today=$(date -u +%Y-%m-%d) yesterday=$(date -u -d yesterday +%Y-%m-%d)
{
  printf '{"languages": ["ENGLISH"], "entries": [\n'
  entry "$(moment '-8 days')" 1001 "Eight days ago"; printf ',\n'
  entry "$(moment '-3 hours')" 1002 "Three hours ago"; printf ',\n'
  entry "$(moment '-20 minutes')" 1003 "Twenty minutes ago"; printf ',\n'
  entry "${yesterday}T12:00:00.000" 1004 "Yesterday noon"; printf ',\n'
  entry "${today}T00:00:00.000" 1005 "Today midnight"
  printf ']}\n'
} > "$work/recent.json"
expect_numbers "since -7d" "2 3 4 5" "$diag" list "$work/recent.json" --since -7d
expect_numbers "since -2h" "3" "$diag" list "$work/recent.json" --since -2h --id 1001,1002,1003
expect_numbers "since -30min" "3" "$diag" list "$work/recent.json" --since -30min --id 1001,1002,1003
expect_numbers "until -1h" "1 2" "$diag" list "$work/recent.json" --until -1h --id 1001,1002,1003
expect_numbers "yesterday" "4" "$diag" list "$work/recent.json" --since yesterday --until yesterday --id 1004,1005
expect_numbers "today" "5" "$diag" list "$work/recent.json" --since today --id 1004,1005

# Signs and impossible dates are refused; rows dated on a day no month has are left out and counted.
forms="YYYY-MM-DD[Thh[:mm[:ss[.mmm]]]], today, yesterday or -N followed by s, min, h, d or w (-2h)"
for bad in 2024-05-02T12:-1 2024-05-02T-1:00 -001-01-01 2024-02-30 2023-02-29 2024-04-31 tomorrow -2hours; do
  expect_refused "moment $bad" "'$bad' is not a moment of the form $forms" "$diag" list "$pumps" --until "$bad"
done
dates="$fixtures/impossible_dates.json"
expect_numbers "a date no calendar has" "2" "$diag" list "$dates" --since 2024-03-01
[ "$(cat "$work/err")" = "orvo-diag: 2 row(s) left out: their time and date could not be read" ] ||
  fail "a date no calendar has: standard error '$(cat "$work/err")'"
"$diag" stats "$dates" > "$work/out" 2> "$work/err" || fail "stats of impossible dates: exit $?"
grep -qx "first: 2024-02-29T10:00:00.000" "$work/out" || fail "stats of impossible dates: $(head -3 "$work/out")"
[ "$(cat "$work/err")" = "orvo-diag: 2 row(s) counted without a moment: their time and date could not be read; first and last leave them out" ] ||
  fail "stats of impossible dates: standard error '$(cat "$work/err")'"

# States: any case, a comma list means any of them, repeated options all of them.
expect_numbers "a state in capitals" "1 4" "$diag" list "$pumps" --state INCOMING --grep pump
expect_numbers "any of a list" "2 3 5 6" "$diag" list "$pumps" --state Outgoing,INTERNAL
expect_numbers "a list and a repeat" "2 3 6" "$diag" list "$pumps" --state outgoing,external --state Internal
expect_refused "a list with a bad state" "--state takes incoming, outgoing, internal or external, not 'red'" \
  "$diag" list "$pumps" --state incoming,red

# --grep as a regular expression, and the short options.
expect_numbers "regex" "2 3" "$diag" list "$pumps" --grep 'valve.*(2|V2)' --regex
expect_numbers "regex, any case, -g" "1 4 5" "$diag" list "$pumps" -g '^(FEED|cabinet) ' --regex
expect_numbers "grep without --regex takes the text as it is" "" "$diag" list "$pumps" --grep 'valve.*2'
"$diag" list "$pumps" --grep 'valve(' --regex > "$work/out" 2> "$work/err"; status=$?
[ "$status" -eq 2 ] && grep -qx "orvo-diag: --regex: 'valve(' is not a regular expression: ..*; see orvo-diag --help" "$work/err" ||
  fail "a bad regex: exit $status, '$(cat "$work/err")'"
expect_refused "regex alone" "--regex says how to read --grep's TEXT; give --grep too" "$diag" list "$pumps" --regex
expect_numbers "-n keeps the last rows" "5 6" "$diag" list "$pumps" -n 2
expect_numbers "--tail after the other filters" "3 4" "$diag" list "$pumps" --tail 2 --state incoming --until 2024-05-03T12
expect_refused "limit and tail" "--limit and --tail do not go together" "$diag" list "$pumps" --limit 1 -n 1
expect_refused "-n takes a number" "-n must be a number, not 'x'" "$diag" list "$pumps" -n x
expect_refused "-x is no option" "unknown option -x" "$diag" list "$pumps" -x

# A FILE of - is standard input.
"$diag" list "$pumps" --format csv > "$work/expected"
"$diag" list - --format csv < "$pumps" > "$work/out" 2> "$work/err" || fail "list -: exit $? ($(cat "$work/err"))"
cmp -s "$work/out" "$work/expected" || fail "list -: not the file's rows"
"$diag" export "$pumps" "$work/saved.txt" --hex || fail "export for import -"
"$diag" import "$work/saved.txt" > "$work/expected" || fail "import of the file"
cat "$work/saved.txt" | "$diag" import - > "$work/out" 2> "$work/err" || fail "import -: exit $? ($(cat "$work/err"))"
cmp -s "$work/out" "$work/expected" || fail "import -: not the file's module data"
expect_lines "show - of a saved log" "$("$diag" show "$pumps" 2 --hex)" sh -c "\"$diag\" show - 2 --hex < \"$work/saved.txt\""
echo '{"languages": [' | "$diag" list - > "$work/out" 2> "$work/err"
[ $? -eq 1 ] && grep -q "^orvo-diag: standard input:" "$work/err" || fail "broken standard input: $(cat "$work/err")"
expect_refused "follow standard input" "--follow watches a file, not standard input" "$diag" list - --follow

# The view options: --time-diff with --extended, and a reading abandoned once the box is checked.
"$diag" list "$pumps" --extended --time-diff > "$work/out" 2> "$work/err" || fail "extended time-diff: exit $?"
[ "$(cat "$work/err")" = "orvo-diag: the extended reading never shifts times; --time-diff changes nothing with --extended" ] ||
  fail "extended time-diff: standard error '$(cat "$work/err")'"
cmp -s "$work/out" <("$diag" list "$pumps" --extended) || fail "extended time-diff: the list changed"
"$diag" list "$fixtures/before_1970.json" --time-diff > "$work/out" 2> "$work/err"; status=$?
[ "$status" -eq 0 ] && [ ! -s "$work/out" ] || fail "abandoned under --time-diff: exit $status, printed $(cat "$work/out")"
[ "$(cat "$work/err")" = "orvo-diag: the control abandoned the reading when it applied the time difference: an entry's time is no moment it can shift (before 1970 in the local time zone, or out of range); the list stays empty" ] ||
  fail "abandoned under --time-diff: standard error '$(cat "$work/err")'"

# Texts that would take over a spreadsheet or a terminal.
hostile="$fixtures/hostile_texts.json"
expect_lines "CSV cells that look like formulas" "$(printf '%s\r\n' \
  'no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp' \
  '1,06:15:00.250 am,05/02/24,"'"'"'=HYPERLINK(""http://example.invalid"",""open"")",1101,Incoming event,true,false,false,2024-05-02T06:15:00.250+00:00' \
  "2,06:20:41.000 am,05/02/24,'-5 V on	line 2$(printf '\033')[31m,2C40,\"External error, Internal error, Outgoing event\",false,true,true,2024-05-02T06:20:41.000+00:00")" \
  "$diag" list "$hostile" --format csv
"$diag" list "$hostile" --format csv --raw-csv > "$work/out" || fail "--raw-csv: exit $?"
grep -q '^1,06:15:00.250 am,05/02/24,"=HYPERLINK' "$work/out" && grep -q '^2,06:20:41.000 am,05/02/24,-5 V' "$work/out" ||
  fail "--raw-csv: $(cat "$work/out")"
expect_refused "--raw-csv without csv" "--raw-csv applies to --format csv only" "$diag" list "$hostile" --raw-csv
tsv="$(printf '1\t06:15:00.250 am\t05/02/24\t=HYPERLINK("http://example.invalid","open")\n2\t06:20:41.000 am\t05/02/24\t-5 V on\\tline 2\\x1B[31m')"
expect_lines "TSV spells out control characters" "$tsv" "$diag" list "$hostile"
expect_lines "TSV through the filters too" "$tsv" "$diag" list "$hostile" --format tsv --grep o
# On a terminal the detail box's escape sequences are spelled out; into a pipe they go as they are.
script -qec "\"$diag\" show \"$hostile\" 1" /dev/null > "$work/out" 2>&1 || fail "show on a terminal: exit $?"
grep -qF '\x1B]0;owned\x07\x1B[2Jcleared' "$work/out" || fail "show on a terminal: $(od -c "$work/out" | head -5)"
! grep -q "$(printf '\033')" "$work/out" || fail "show on a terminal: an escape reached the terminal"
"$diag" show "$hostile" 1 | grep -q "$(printf '\033')]0;owned" || fail "show into a pipe: the text was changed"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
