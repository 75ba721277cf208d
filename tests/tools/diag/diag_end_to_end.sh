#!/bin/bash
# orvo-diag end to end: the component registered into a settings root of its own, the built
# language modules as the shared folder, and the command run as a user runs it.
set -u
bin="$1" data="$2" expected="$3" shared="$4" sample="$5"
. "$(dirname "$0")/../cli_test_setup.sh"

# expect_status NAME STATUS PATTERN COMMAND...: the command ends with STATUS and its standard
# error matches PATTERN (an empty pattern: standard output and error are both empty).
expect_status() {
  local name="$1" status="$2" pattern="$3"; shift 3
  "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit $got, expected $status"
  if [ -z "$pattern" ]; then
    [ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "$name: unexpected output: $(cat "$work/out" "$work/err")"
  else
    grep -q -- "$pattern" "$work/err" || fail "$name: standard error lacks '$pattern': $(cat "$work/err")"
  fi
}

register_component "$bin" "$shared"
diag="$bin/orvo-diag"

expect_output "list" "$expected/list_english.txt" "$diag" list "$data/small.json"
expect_output "list in German with the time difference" "$expected/list_german_time_diff.txt" \
  "$diag" list "$data/small.json" --language GERMAN --time-diff
expect_output "list extended, sorted by No." "$expected/list_extended_sorted.txt" \
  "$diag" list "$data/small.json" --extended --sort no
expect_output "show in Hex" "$expected/show_3_hex.txt" "$diag" show "$data/small.json" 3 --hex

"$diag" export "$data/small.json" "$work/text.txt" || fail "export: exit $?"
cmp -s "$work/text.txt" "$expected/export_text.utf16" || fail "export: bytes differ"
"$diag" export "$data/small.json" "$work/hex.txt" --hex --sort event --language GERMAN || fail "export hex: exit $?"
cmp -s "$work/hex.txt" "$expected/export_german_hex.utf16" || fail "export hex: bytes differ"
"$diag" export "$data/small.json" "$work/extended.txt" --extended || fail "export extended: exit $?"
cmp -s "$work/extended.txt" "$expected/export_text.utf16" || fail "export extended: bytes differ from standard"
expect_status "export into a folder that is gone" 1 "could not be saved" \
  "$diag" export "$data/small.json" "$work/gone/log.txt"
mkdir "$work/locked" && chmod 555 "$work/locked"
if [ "$(id -u)" -ne 0 ]; then
  expect_status "export into a read-only folder" 1 "could not be saved" \
    "$diag" export "$data/small.json" "$work/locked/log.txt"
fi

# Bad data is abandoned as a whole: an empty list, and the command says why.
abandoned="the control abandoned the reading"
expect_status "a count above 99,999" 0 "$abandoned" "$diag" list "$data/count_too_large.json"
expect_status "a row out of range" 0 "$abandoned" "$diag" list "$data/row_out_of_range.json"
expect_status "a short extended buffer" 0 "$abandoned" "$diag" list "$data/short_buffer.json" --extended
[ ! -s "$work/out" ] || fail "a short extended buffer: rows were listed"
expect_status "nothing to export" 1 "nothing to save" "$diag" export "$data/count_too_large.json" "$work/none.txt"
[ ! -e "$work/none.txt" ] || fail "nothing to export: a file was written"

# Bad files get one clear line.
expect_status "syntax error" 1 "syntax_error.json:2:32" "$diag" list "$data/syntax_error.json"
expect_status "wrong type" 1 "wrong_type.json:1:15: languages" "$diag" list "$data/wrong_type.json"
expect_status "a line break in a field name" 1 'line_break_in_field.json:1:18: personality: unknown field "Na<U+000A>me"' \
  "$diag" list "$data/line_break_in_field.json"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "a line break in a field name: not one line: $(cat "$work/err")"
expect_status "missing file" 1 "missing.json" "$diag" list "$data/missing.json"
expect_status "usage" 2 "usage:" "$diag" list
expect_status "unknown option" 2 "unknown option --bogus" "$diag" list "$data/small.json" --bogus
"$diag" --help | grep -q "orvo-diag list FILE" || fail "--help"
expect_status "no such row" 1 "there is no row 9" "$diag" show "$data/small.json" 9
expect_status "row -1" 2 "N counts rows from 1" "$diag" show "$data/small.json" -1
expect_status "generate -5" 2 "N must be a number, not '-5'" "$diag" generate -5
expect_status "generate too many" 2 "N is at most 99999" "$diag" generate 100000

# Generated data and the bundled sample.
"$diag" generate 250 --seed 7 > "$work/generated.json" || fail "generate"
[ "$("$diag" list "$work/generated.json" | wc -l)" -eq 250 ] || fail "generate: not 250 rows"
"$diag" generate 250 --seed 7 --texts repeated | cmp -s - "$work/generated.json" || fail "--texts repeated is not the default"
"$diag" generate 250 --seed 7 --texts distinct > "$work/distinct.json" || fail "generate --texts distinct"
[ "$("$diag" list "$work/distinct.json" | cut -f4 | sort -u | wc -l)" -eq 250 ] || fail "distinct: texts repeat"
[ "$("$diag" list "$work/distinct.json" | cut -f1-3)" = "$("$diag" list "$work/generated.json" | cut -f1-3)" ] ||
  fail "distinct: other entries than repeated"
expect_status "generate --texts bad" 2 "--texts takes repeated, varied or distinct, not 'some'" \
  "$diag" generate 5 --texts some
expect_status "--texts on list" 2 "--seed, --scenario and --texts apply to generate only" "$diag" list "$work/generated.json" --texts varied
"$diag" generate 0 > "$work/empty.json" || fail "generate 0"
expect_status "an empty buffer" 0 "" "$diag" list "$work/empty.json"
[ "$("$diag" list "$sample" | wc -l)" -eq 40 ] || fail "sample: not 40 rows"
"$diag" export "$sample" "$work/sample.txt" --language JAPANESE || fail "sample export"

# A missing language module is reported and the command goes on.
"$bin/orvo-settings" set 'HKLM\SOFTWARE\HARVELL\OBRIX\Global' SharedPath "$work/nowhere"
"$diag" list "$data/small.json" --language FRENCH > "$work/out" 2> "$work/err" || fail "missing module: exit $?"
grep -q "Language Resource DLL Error in module VELMIRA" "$work/err" || fail "missing module: not reported"
[ "$(wc -l < "$work/out")" -eq 3 ] || fail "missing module: the list is not shown"

"$bin/orvo-regsvr" --unregister "$bin/OrvoDiagnosticOCX.so" > /dev/null 2>&1 ||
  "$bin/orvo-regsvr" "$bin/OrvoDiagnosticOCX.so" --unregister > /dev/null || fail "unregistration"
expect_status "not registered" 1 "orvo-regsvr" "$diag" list "$data/small.json"
mkdir "$work/corrupt" && printf 'no key here\n' > "$work/corrupt/classes_root.reg"
ORVO_SETTINGS_ROOT="$work/corrupt" expect_status "corrupt store" 1 "classes_root.reg cannot be read: line 1" \
  "$diag" list "$data/small.json"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
