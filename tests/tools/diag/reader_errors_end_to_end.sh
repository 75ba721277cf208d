#!/bin/bash
# orvo-diag on module-data files that cannot be used: each gets one line naming the file and,
# where the fault has a place in the text, its line and column; the command ends with status 1
# and never with the JSON library's own words or a crash.
set -u
bin="$1"
. "$(dirname "$0")/../cli_test_setup.sh"

"$bin/orvo-regsvr" "$bin/OrvoDiagnosticOCX.so" > /dev/null || fail "registration"
diag="$bin/orvo-diag"

# expect_refused NAME FILE MESSAGE [OPTION...]: `orvo-diag list FILE [OPTION...]` says exactly
# "orvo-diag: MESSAGE".
expect_refused() {
  local name="$1" file="$2" message="$3"
  shift 3
  timeout 20 "$diag" list "$file" "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq 1 ] || fail "$name: exit $got, expected 1"
  [ ! -s "$work/out" ] || fail "$name: rows were listed"
  [ "$(cat "$work/err")" = "orvo-diag: $message" ] || fail "$name: standard error is '$(cat "$work/err")'"
}

entry='"timestamp": "2011-05-04T08:15:00.250", "eventId": "5A10", "hex": "5A10C2000000000000000000"'
texts='"texts": {"ENGLISH": {"short": "Feed pump started"}}'
write() { printf '%s\n' "$2" > "$work/$1"; }

write huge.json '{"personality": {"Name": "Orvo CX-200 controller"}, "timeDiff": 1e400}'
expect_refused "a number too large for any type" "$work/huge.json" \
  "$work/huge.json:1:65: timeDiff: expected an integer, found a number with a fraction"

write twice.json "{\"entries\": [{$entry, $texts,
  \"eventId\": \"5A11\"}]}"
expect_refused "a key given twice" "$work/twice.json" "$work/twice.json:2:3: entries[0].eventId: is given more than once"

write year.json '{"entries": [{"timestamp": "0000-01-01T00:00:00.000", "eventId": "5A10", "hex": "5A10C2000000000000000000"}]}'
expect_refused "year 0000" "$work/year.json" \
  "$work/year.json:1:28: entries[0].timestamp: \"0000-01-01T00:00:00.000\" is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)"

write short.json '{"entries": [{"timestamp": "2011-05-04T08:15:00.250", "eventId": "5A10", "hex": "5A10C2"}]}'
expect_refused "a short record" "$work/short.json" \
  "$work/short.json:1:81: entries[0].hex: \"5A10C2\" has 6 digits; a record has 24 (a 4-digit event ID) or 28 (an 8-digit one)"

write language.json "{\"entries\": [{$entry, \"texts\": {\"ESPERANTO\": {\"short\": \"Pumpilo\"}}}]}"
expect_refused "an unknown language" "$work/language.json" \
  "$work/language.json:1:119: entries[0].texts: unknown language \"ESPERANTO\" (the languages are ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN, JAPANESE and CHINESE)"

write truncated.json "{\"entries\": [{$entry"
expect_refused "a truncated file" "$work/truncated.json" \
  "$work/truncated.json:2:1: neither module data nor an event log the control saved: its JSON text ends early (cut short, or caught half written): syntax error while parsing object - unexpected end of input; expected '}'"
expect_refused "a truncated file, in German" "$work/truncated.json" \
  "$work/truncated.json:2:1: weder Moduldaten noch ein vom Steuerelement gespeichertes Ereignisprotokoll: der JSON-Text endet vorzeitig (abgeschnitten oder halb geschrieben)" \
  --language GERMAN

# A file that is neither module data nor a saved log says so in the control's language.
write words.json 'no module data here'
expect_refused "a text that is not JSON" "$work/words.json" \
  "$work/words.json:1:2: neither module data nor an event log the control saved: its text is not JSON: syntax error while parsing value - invalid literal; last read: 'no'"
expect_refused "a text that is not JSON, in Japanese" "$work/words.json" \
  "$work/words.json:1:2: モジュール データでも、コントロールが保存したイベント ログでもありません: テキストが JSON ではありません" \
  --language JAPANESE
write array.json '[1, 2]'
expect_refused "an array" "$work/array.json" \
  "$work/array.json:1:1: neither module data nor an event log the control saved: its JSON text is not an object: expected an object at the top level, found an array"
write empty.json '{}'
expect_refused "an object without a buffer" "$work/empty.json" \
  "$work/empty.json:1:1: neither module data nor an event log the control saved: its JSON object holds no diagnostic buffer (neither \"entries\" nor a \"Diagnostic\" or \"Diagnostic_Ex\" data object)"
expect_refused "an object without a buffer, in Chinese" "$work/empty.json" \
  "$work/empty.json:1:1: 既不是模块数据，也不是控件保存的事件日志: 其 JSON 对象不含诊断缓冲区（既没有 \"entries\"，也没有 \"Diagnostic\" 或 \"Diagnostic_Ex\" 数据对象）" \
  --language CHINESE
# A buffer without entries is a buffer: listed as empty.
write no_entries.json '{"entries": []}'
"$diag" list "$work/no_entries.json" > "$work/out" 2> "$work/err" || fail "an empty buffer: exit $? ($(cat "$work/err"))"

mkfifo "$work/fifo.json"
expect_refused "a FIFO" "$work/fifo.json" "$work/fifo.json: cannot be read: it is a FIFO, not a regular file"
expect_refused "a device" /dev/zero "/dev/zero: cannot be read: it is a character device, not a regular file"
# A saved log to import is read the same way: a FIFO named as the log is refused at once.
timeout 20 "$diag" import "$work/fifo.json" "$work/imported.json" > "$work/out" 2> "$work/err"
status=$?
[ "$status" -eq 1 ] || fail "import of a FIFO: exit $status, expected 1"
[ "$(cat "$work/err")" = "orvo-diag: $work/fifo.json: cannot be read: it is a FIFO, not a regular file" ] ||
  fail "import of a FIFO: standard error is '$(cat "$work/err")'"
[ ! -e "$work/imported.json" ] || fail "import of a FIFO: wrote its output"
# list and stats read the files in a folder; the commands of one buffer refuse it.
mkdir "$work/folder"
timeout 20 "$diag" show "$work/folder" 1 > "$work/out" 2> "$work/err"
[ $? -eq 1 ] && [ "$(cat "$work/err")" = "orvo-diag: $work/folder: cannot be read: Is a directory" ] ||
  fail "a folder for show: standard error is '$(cat "$work/err")'"
truncate -s 1073741825 "$work/large.json"
expect_refused "a file above 1 GiB" "$work/large.json" \
  "$work/large.json: cannot be read: it has 1073741825 bytes, more than the 1 GiB a module-data file may have"

# The same file made good is listed.
write good.json "{\"entries\": [{$entry, $texts}]}"
"$diag" list "$work/good.json" > "$work/out" 2> "$work/err" || fail "a good file: exit $? ($(cat "$work/err"))"
grep -q "Feed pump started" "$work/out" || fail "a good file: the row is missing: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
