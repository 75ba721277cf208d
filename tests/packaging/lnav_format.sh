#!/bin/bash
# lnav, with the format the package ships, reads orvo-diag's line-delimited JSON as log entries at
# their instants, every entry once, an alarm as an error: of a module-data file and of a saved
# event log alike.
set -u
bin="$1" source="$2" shared="$3"
. "$source/tests/tools/cli_test_setup.sh"
"$source/packaging/register-component.sh" register --module "$bin/OrvoDiagnosticOCX.so" --shared "$shared" \
  --tools "$bin" || fail "registering the build"
export HOME="$work/home" TZ=UTC
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
lnav -i "$source/packaging/lnav/orvo_diag_ndjson.json" > "$work/install.log" 2>&1 || fail "lnav -i: $(cat "$work/install.log")"

query() { lnav -n -c ";$1" "$2" 2>&1 | tail -n +2 | sed 's/ *$//'; }
"$bin/orvo-diag" list "$source/samples/module-data.json" --format ndjson > "$work/buffer.ndjson" || fail "list --format ndjson"
"$bin/orvo-diag" export "$source/samples/module-data.json" "$work/EventLog.txt" --language GERMAN || fail "export"
"$bin/orvo-diag" list "$work/EventLog.txt" --format ndjson > "$work/log.ndjson" || fail "list of the saved log"
for file in buffer.ndjson log.ndjson; do
  [ "$(query 'SELECT count(*) FROM orvo_diag_ndjson' "$work/$file" | tr -d ' ')" = 40 ] ||
    fail "$file: lnav does not read 40 entries: $(query 'SELECT count(*) FROM orvo_diag_ndjson' "$work/$file")"
done
# The sample's first entry is 06:58:12.410 on 03/02/09 in controller time, an hour ahead of local
# time (timeDiff 2); the fourth is an alarm.
[ "$(query "SELECT log_time, eventId, log_level FROM orvo_diag_ndjson WHERE log_line = 0" "$work/buffer.ndjson")" = \
  "2009-03-02 07:58:12.410 5101    info" ] || fail "the first entry: $(query "SELECT log_time, eventId, log_level FROM orvo_diag_ndjson WHERE log_line = 0" "$work/buffer.ndjson")"
[ "$(query "SELECT count(*) FROM orvo_diag_ndjson WHERE log_level = 'error'" "$work/buffer.ndjson" | tr -d ' ')" = \
  "$(grep -c '"internalError":true\|"externalError":true' "$work/buffer.ndjson")" ] || fail "the alarms are not the errors"
# A saved log holds no time difference: its entries stand at the controller's moments.
[ "$(query "SELECT log_time FROM orvo_diag_ndjson WHERE log_line = 0" "$work/log.ndjson")" = "2009-03-02 06:58:12.410" ] ||
  fail "the saved log's first entry is not at its instant"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
