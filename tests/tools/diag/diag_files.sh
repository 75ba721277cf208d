#!/bin/bash
# The files orvo-diag writes: saved through the one safe save (a pipe nobody reads, a link,
# permissions), and no temporary file or folder left behind by a run that is ended or killed.
set -u
bin="$1" shared="$2" sample="$3"
here="$(dirname "$0")"
. "$here/../cli_test_setup.sh"
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
register_component "$bin" "$shared"
diag="$bin/orvo-diag"
"$diag" export "$sample" "$work/saved.txt" || fail "export for import: exit $?"

# leftovers FOLDER: the names of what a save or a scratch folder of ours left in FOLDER.
leftovers() { find "$1" -mindepth 1 -maxdepth 1 \( -name '.orvo-save-*' -o -name 'orvo-scratch-*' \) -printf '%f\n'; }
# ended_process: the id of a process that has ended.
ended_process() { sh -c 'echo $$'; }

for command in import export; do
  if [ "$command" = import ]; then run=("$diag" import "$work/saved.txt"); else run=("$diag" export "$sample" --utf8); fi
  # A pipe nobody reads is refused at once instead of blocking.
  mkfifo "$work/pipe"
  timeout 10 "${run[@]}" "$work/pipe" > /dev/null 2> "$work/err"; status=$?
  [ "$status" -eq 1 ] || fail "$command into a pipe nobody reads: exit $status, expected 1"
  [ "$(cat "$work/err")" = "orvo-diag: cannot write to $work/pipe: No such device or address" ] ||
    fail "$command into a pipe nobody reads: standard error is '$(cat "$work/err")'"
  rm "$work/pipe"

  # A link stays a link and leads to the new file; the file keeps its permissions.
  echo "earlier" > "$work/target"
  chmod 600 "$work/target"
  ln -s target "$work/link"
  "${run[@]}" "$work/link" || fail "$command through a link: exit $?"
  [ -L "$work/link" ] || fail "$command through a link: the link was replaced"
  [ "$(head -c 7 "$work/target")" != "earlier" ] && [ -s "$work/target" ] ||
    fail "$command through a link: the target keeps its earlier text"
  [ "$(stat -c %a "$work/target")" = 600 ] || fail "$command: permissions 600 became $(stat -c %a "$work/target")"
  [ -z "$(leftovers "$work")" ] || fail "$command: left $(leftovers "$work")"
  rm "$work/link" "$work/target"

  # What a killed run left, a save's temporary file beside OUT and a scratch folder, goes with
  # the next run; another live process's stays.
  dead="$(ended_process)"
  mkdir "$work/out"
  echo half > "$work/out/.orvo-save-$dead-0123456789abcdef.tmp"
  echo live > "$work/out/.orvo-save-$$-0123456789abcdef.tmp"
  mkdir "$TMPDIR/orvo-scratch-$dead-0123456789abcdef"
  echo half > "$TMPDIR/orvo-scratch-$dead-0123456789abcdef/EventLog.txt"
  "${run[@]}" "$work/out/result" || fail "$command after a killed run: exit $?"
  [ "$(leftovers "$work/out")" = ".orvo-save-$$-0123456789abcdef.tmp" ] ||
    fail "$command after a killed run: beside OUT: $(leftovers "$work/out")"
  if [ "$command" = export ]; then
    [ -z "$(leftovers "$TMPDIR")" ] || fail "$command after a killed run: in the temporary folder: $(leftovers "$TMPDIR")"
  fi
  rm -rf "$work/out" "$TMPDIR"/orvo-scratch-*
done

# Ended by SIGTERM while the control's log is in its scratch folder: the folder goes with it.
"$diag" generate 99999 > "$work/large.json" || fail "generate: exit $?"
"$diag" export "$work/large.json" "$work/large.txt" --utf8 2> "$work/err" &
runner=$!
for _ in $(seq 4000); do
  [ -n "$(leftovers "$TMPDIR")" ] && break
  kill -0 "$runner" 2> /dev/null || break
  sleep 0.005
done
if [ -z "$(leftovers "$TMPDIR")" ]; then
  fail "SIGTERM: the scratch folder was never seen"
else
  kill -TERM "$runner"
fi
wait "$runner"; status=$?
[ "$status" -eq 143 ] || fail "SIGTERM: exit $status, expected 143 (ended by the signal)"
[ -z "$(leftovers "$TMPDIR")" ] || fail "SIGTERM: left $(leftovers "$TMPDIR")"
[ -z "$(leftovers "$work")" ] || fail "SIGTERM: left $(leftovers "$work") beside OUT"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
