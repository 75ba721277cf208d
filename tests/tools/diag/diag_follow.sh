#!/bin/bash
# orvo-diag list --follow when the file is hard to follow: a writer that never pauses, a file that
# stays unreadable, a link to a file elsewhere, a file removed and put back at once, a flood of
# other changes in the folder, and a first list cut short by --limit.
set -u
bin="$1" shared="$2" here="$3"
fixtures="$here/events"
. "$here/../cli_test_setup.sh"
export TZ=UTC

register_component "$bin" "$shared"
diag="$bin/orvo-diag"
row3="$(printf '3\t08:20:00.000 am\t06/01/24\tMixer stopped')"
row5="$(printf '5\t08:40:00.000 am\t06/02/24\tDoor opened')"

# start_follow NAME FILE [OPTIONS]: follows FILE in the background into $work/NAME.out and .err.
start_follow() {
  local name="$1" file="$2"; shift 2
  timeout 300 "$diag" list "$file" --follow "$@" > "$work/$name.out" 2> "$work/$name.err" &
  follower=$!
}
# wait_for NAME WHAT CONDITION...: until CONDITION holds, for at most $patience tenths of a
# second (a minute unless set).
patience=600
wait_for() {
  local name="$1" what="$2"; shift 2
  for _ in $(seq "$patience"); do "$@" && return 0; sleep 0.1; done
  fail "$name: $what did not come: $(cat "$work/$name.out") $(cat "$work/$name.err")"
  return 1
}
printed() { grep -qxF "$2" "$work/$1.out"; }
rows_printed() { [ "$(wc -l < "$work/$1.out")" -ge "$2" ]; }
# stop_follow NAME: ends the follower as Ctrl+C does; it exits 0.
stop_follow() {
  kill -INT "$follower"; wait "$follower"; local status=$?
  [ "$status" -eq 0 ] || fail "$1: exit $status ($(cat "$work/$1.err"))"
}

# A writer that rewrites the file without a pause is read all the same, while it goes on.
busy="$work/busy/buffer.json"; mkdir -p "$work/busy"
cp "$fixtures/follow_1.json" "$busy"
start_follow busy "$busy"
wait_for busy "the first list" rows_printed busy 2
# Each rewrite follows the last within a few milliseconds, far below the 50 ms a pause must last.
( while [ ! -e "$work/busy/stop" ]; do cat "$fixtures/follow_2.json" > "$busy"; sleep 0.001; done ) &
writer=$!
wait_for busy "the new row while the writer is busy" printed busy "$row3"
kill -0 "$writer" 2> /dev/null || fail "busy: the writer stopped before the row was printed"
touch "$work/busy/stop"; wait "$writer"
stop_follow busy
[ "$(wc -l < "$work/busy.out")" -eq 3 ] || fail "busy: printed $(cat "$work/busy.out")"
[ ! -s "$work/busy.err" ] || fail "busy: reported $(cat "$work/busy.err")"

# A file that stays unreadable is said to be so once, and its return is said too.
broken="$work/broken/buffer.json"; mkdir -p "$work/broken"
cp "$fixtures/follow_1.json" "$broken"
start_follow broken "$broken"
wait_for broken "the first list" rows_printed broken 2
mkfifo "$work/broken/fifo" && mv "$work/broken/fifo" "$broken"
said="orvo-diag: $broken: cannot be read: it is a FIFO, not a regular file; trying again when it changes"
wait_for broken "the word that it cannot be read" grep -qxF "$said" "$work/broken.err"
# Retried ever less often, and never said again.
sleep 3
[ "$(cat "$work/broken.err")" = "$said" ] || fail "broken: standard error is '$(cat "$work/broken.err")'"
cp "$fixtures/follow_2.json" "$work/broken/next.json" && mv "$work/broken/next.json" "$broken"
wait_for broken "the row after the file came back" printed broken "$row3"
stop_follow broken
[ "$(cat "$work/broken.err")" = "$(printf '%s\n%s' "$said" "orvo-diag: $broken reads again")" ] ||
  fail "broken: standard error is '$(cat "$work/broken.err")'"

# A link to a file in another folder: the file it names is watched, rewritten in place or replaced.
mkdir -p "$work/plant" "$work/view"
cp "$fixtures/follow_1.json" "$work/plant/buffer.json"
ln -s "$work/plant/buffer.json" "$work/view/buffer.json"
start_follow link "$work/view/buffer.json"
wait_for link "the first list" rows_printed link 2
cat "$fixtures/follow_2.json" > "$work/plant/buffer.json"
wait_for link "the row of the target rewritten in place" printed link "$row3"
cp "$fixtures/follow_3.json" "$work/plant/next.json" && mv "$work/plant/next.json" "$work/plant/buffer.json"
wait_for link "the rows of the target replaced" printed link "$row5"
# The link pointed at a file in a third folder: that file is watched from then on.
mkdir -p "$work/spare"
sed 's/T08:40:00/T08:45:00/' "$fixtures/follow_3.json" > "$work/spare/buffer.json"
ln -sfn "$work/spare/buffer.json" "$work/view/buffer.json"
wait_for link "the row of the new target" printed link "$(printf '5\t08:45:00.000 am\t06/02/24\tDoor opened')"
sed 's/T08:40:00/T08:50:00/' "$fixtures/follow_3.json" > "$work/spare/buffer.json"
wait_for link "the row of the new target rewritten" printed link "$(printf '5\t08:50:00.000 am\t06/02/24\tDoor opened')"
stop_follow link

# A file removed and put back at once was replaced; removed for good, it ends the follow.
again="$work/again/buffer.json"; mkdir -p "$work/again"
cp "$fixtures/follow_1.json" "$again"
start_follow again "$again"
wait_for again "the first list" rows_printed again 2
rm "$again"; cp "$fixtures/follow_2.json" "$again"
wait_for again "the row of the file put back" printed again "$row3"
kill -0 "$follower" 2> /dev/null || fail "again: the follow ended"
rm "$again"
wait "$follower"; status=$?
[ "$status" -eq 0 ] || fail "again: exit $status after the removal"

# The rows --limit held back from the first list are not new when the file changes.
limited="$work/limited/buffer.json"; mkdir -p "$work/limited"
cp "$fixtures/follow_2.json" "$limited"
start_follow limited "$limited" --limit 1
wait_for limited "the first list" rows_printed limited 1
cp "$fixtures/follow_3.json" "$work/limited/next.json" && mv "$work/limited/next.json" "$limited"
wait_for limited "the rows added" printed limited "$row5"
stop_follow limited
[ "$(cut -f1 "$work/limited.out" | tr '\n' ' ')" = "1 4 5 " ] || fail "limited: printed $(cat "$work/limited.out")"

# A flood of changes in the folder may overflow the kernel's queue of events; the change of the
# file lost in it is read all the same. A large buffer keeps the follower busy while the flood comes.
flood="$work/flood"; mkdir -p "$flood"
"$diag" generate 50000 --seed 3 > "$work/big.json" || fail "generate"
cp "$fixtures/follow_1.json" "$flood/buffer.json"
start_follow flood "$flood/buffer.json"
wait_for flood "the first list" rows_printed flood 2
cp "$work/big.json" "$flood/buffer.json"
python3 - "$flood" <<'PYTHON'
import os, sys
folder = sys.argv[1]
for i in range(20000):
    name = os.path.join(folder, "noise%d" % (i % 50))
    with open(name, "w") as noise:
        noise.write("x")
PYTHON
cp "$fixtures/follow_3.json" "$flood/next.json" && mv "$flood/next.json" "$flood/buffer.json"
wait_for flood "the rows after the flood" printed flood "$row5"
stop_follow flood

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
