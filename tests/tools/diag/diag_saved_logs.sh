#!/bin/bash
# Saved event logs read back: every buffer the control lists saves a log that opens and imports
# to the same rows, in whatever language and encoding it was saved; a log cut short says so.
set -u
bin="$1" shared="$2" here="$3"
fixtures="$here/saved"
. "$here/../cli_test_setup.sh"
export TZ=UTC
register_component "$bin" "$shared"
diag="$bin/orvo-diag"

# same NAME FILE_A FILE_B OPTIONS...: both list the same, non-empty rows.
same() {
  local name="$1" a="$2" b="$3"; shift 3
  "$diag" list "$a" "$@" > "$work/a" 2> "$work/err" || { fail "$name: list $a: exit $? ($(cat "$work/err"))"; return; }
  "$diag" list "$b" "$@" > "$work/b" 2> "$work/err" || { fail "$name: list $b: exit $? ($(cat "$work/err"))"; return; }
  [ -s "$work/a" ] || fail "$name: no rows"
  cmp -s "$work/a" "$work/b" || { fail "$name: rows differ"; diff "$work/a" "$work/b" | head -10; }
}

# round_trip NAME SOURCE HOLDS [OPTIONS...]: the source saved as a log; its import lists the rows
# the log opened directly lists, and so does the source where the log HOLDS "all" it shows (the
# Text format leaves out the long text of a record too short for a state).
round_trip() {
  local name="$1" source="$2" holds="$3"; shift 3
  "$diag" export "$source" "$work/saved.txt" "$@" 2> "$work/err" || { fail "$name: export: exit $? ($(cat "$work/err"))"; return; }
  "$diag" import "$work/saved.txt" "$work/imported.json" 2> "$work/err" ||
    { fail "$name: import: exit $? ($(cat "$work/err"))"; return; }
  same "$name: the import" "$work/saved.txt" "$work/imported.json" "$@"
  [ "$holds" = all ] && same "$name: the log opens" "$source" "$work/saved.txt" "$@"
}

# Every kind of buffer the control's export tests save, in both formats.
for fixture in "$fixtures"/*.json; do
  case "$(basename "$fixture")" in
    hex_fields_cut.json|short_hex_text.json) text=some ;;
    *) text=all ;;
  esac
  round_trip "$(basename "$fixture"), Text" "$fixture" "$text"
  round_trip "$(basename "$fixture"), Hex" "$fixture" all --hex
done
# The first of two "Count" attributes is the count, as the control shows it.
"$diag" list "$fixtures/duplicate_count.json" --format json > "$work/out" || fail "duplicate count: exit $?"
[ "$(grep -c '"count": 2,' "$work/out")" -eq 2 ] && ! grep -q '"count": 5' "$work/out" ||
  fail "duplicate count: $(grep count "$work/out")"

# A log in a language the control does not start in opens in that language, unless the user
# chooses another.
seven="$here/events/seven_languages.json"
for language in FRENCH SPANISH ITALIAN JAPANESE CHINESE; do
  "$diag" export "$seven" "$work/$language.txt" --language "$language" || fail "$language: export: exit $?"
  "$diag" list "$seven" --language "$language" > "$work/expected"
  "$diag" list "$work/$language.txt" > "$work/out" 2> "$work/err" || fail "$language: list: exit $?"
  [ -s "$work/out" ] && cmp -s "$work/expected" "$work/out" || fail "$language: the log lists '$(head -c 300 "$work/out")' ($(cat "$work/err"))"
  "$diag" import "$work/$language.txt" "$work/imported.json" || fail "$language: import: exit $?"
  "$diag" list "$work/imported.json" > "$work/out" 2> "$work/err"
  cmp -s "$work/expected" "$work/out" || fail "$language: the import lists '$(head -c 300 "$work/out")' ($(cat "$work/err"))"
done

# The encodings an editor may save the log in again.
"$diag" export "$seven" "$work/log.utf16" --language GERMAN || fail "export: exit $?"
"$diag" export "$seven" "$work/log.utf8" --language GERMAN --utf8 || fail "export --utf8: exit $?"
{ printf '\357\273\277'; cat "$work/log.utf8"; } > "$work/marked.utf8"
{ printf '\377\376'; cat "$work/log.utf16"; } > "$work/marked.utf16"
iconv -f UTF-16LE -t UTF-16BE "$work/log.utf16" > "$work/big.utf16"
{ printf '\376\377'; cat "$work/big.utf16"; } > "$work/marked-big.utf16"
for saved in marked.utf8 marked.utf16 big.utf16 marked-big.utf16; do
  same "$saved" "$work/log.utf16" "$work/$saved" --language GERMAN
  "$diag" import "$work/$saved" > "$work/imported.json" || fail "$saved: import: exit $?"
  "$diag" import "$work/log.utf16" | cmp -s - "$work/imported.json" || fail "$saved: imports otherwise"
done

# Cut short: named as such, nothing imported, nothing listed.
# expect_cut NAME FILE MESSAGE: import and list fail with MESSAGE, and import writes nothing.
expect_cut() {
  local name="$1" file="$2" message="$3"
  "$diag" import "$file" "$work/never.json" > "$work/out" 2> "$work/err"; local status=$?
  [ "$status" -eq 1 ] || fail "$name: import: exit $status"
  [ "$(cat "$work/err")" = "orvo-diag: $file: $message" ] || fail "$name: import says '$(cat "$work/err")'"
  [ ! -e "$work/never.json" ] || fail "$name: import wrote a file"
  "$diag" list "$file" > "$work/out" 2> "$work/err"; status=$?
  [ "$status" -eq 1 ] && [ ! -s "$work/out" ] || fail "$name: list: exit $status, $(head -c 200 "$work/out")"
  grep -q "cut short" "$work/err" || fail "$name: list says '$(cat "$work/err")'"
}
size=$(stat -c %s "$work/log.utf16")
head -c $((size - 1)) "$work/log.utf16" > "$work/odd.utf16"
expect_cut "cut at an odd byte" "$work/odd.utf16" "line 22: the log is cut short: its last line has no line end"
head -n 9 "$work/log.utf8" > "$work/header.utf8"
expect_cut "cut after the header" "$work/header.utf8" "line 10: the log is cut short after its header: it holds no entries"
head -n 15 "$work/log.utf8" > "$work/first.utf8"
expect_cut "cut after the first entry" "$work/first.utf8" "line 16: the log is cut short: it names 2 entries but ends in entry 1"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
