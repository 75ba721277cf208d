#!/bin/bash
# orvo-settings: values written, read back, replaced and deleted in a settings root of its own,
# and the exit status and message of each kind of misuse.
set -u
tool="$1"
. "$(dirname "$0")/../cli_test_setup.sh"

# expect NAME STATUS STDOUT STDERR_PATTERN COMMAND_ARGS...: exit status, exact standard output and a
# pattern for standard error (empty: no error output).
expect() {
  local name="$1" status="$2" out="$3" pattern="$4"; shift 4
  "$tool" "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit $got, expected $status"
  [ "$(cat "$work/out")" = "$out" ] || fail "$name: printed '$(cat "$work/out")', expected '$out'"
  if [ -z "$pattern" ]; then
    [ ! -s "$work/err" ] || fail "$name: unexpected error output: $(cat "$work/err")"
  else
    grep -q -- "$pattern" "$work/err" || fail "$name: error output '$(cat "$work/err")' lacks '$pattern'"
  fi
}

key='HKLM\SOFTWARE\HARVELL\OBRIX\Global'
expect "set" 0 "" "" set "$key" SharedPath "/opt/orvo/shared"
expect "get" 0 "/opt/orvo/shared" "" get "$key" SharedPath
expect "replace" 0 "" "" set "$key" SharedPath "/srv/ü und ß"
expect "get replaced" 0 "/srv/ü und ß" "" get "$key" SharedPath
expect "long root name" 0 "/srv/ü und ß" "" get 'HKEY_LOCAL_MACHINE\SOFTWARE\HARVELL\OBRIX\Global' SharedPath
expect "other root" 1 "" "no value 'SharedPath'" get 'HKCU\SOFTWARE\HARVELL\OBRIX\Global' SharedPath
expect "delete" 0 "" "" delete "$key" SharedPath
expect "get deleted" 1 "" "no value 'SharedPath'" get "$key" SharedPath
expect "delete again" 1 "" "no value 'SharedPath' to delete" delete "$key" SharedPath
# A key goes only while it holds nothing; the keys above it stay.
expect "set beside" 0 "" "" set "$key" Other "kept"
expect "delete a key with a value" 1 "" "is not empty" delete-key "$key"
expect "delete a key with a sub-key" 1 "" "is not empty" delete-key 'HKLM\SOFTWARE\HARVELL'
expect "delete the value" 0 "" "" delete "$key" Other
expect "delete the empty key" 0 "" "" delete-key "$key"
expect "the key is gone" 1 "" "no key" delete-key "$key"
expect "the key above stayed, and goes once empty" 0 "" "" delete-key 'HKLM\SOFTWARE\HARVELL\OBRIX'
expect "no key named" 1 "" "names no key" delete-key 'HKLM'
expect "unknown root" 2 "" "unknown root in 'HKXX" get 'HKXX\SOFTWARE' SharedPath
# A bad command line is one line: the reason and where the usage is.
expect_line() {
  local name="$1" line="$2"; shift 2
  "$tool" "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq 2 ] || fail "$name: exit $got, expected 2"
  [ "$(cat "$work/err")" = "$line" ] || fail "$name: said '$(cat "$work/err")', expected '$line'"
  [ ! -s "$work/out" ] || fail "$name: printed '$(cat "$work/out")'"
}
expect_line "nothing" "orvo-settings: no command given; see orvo-settings --help"
expect_line "too few arguments" "orvo-settings: get takes KEY NAME; see orvo-settings --help" get "$key"
expect_line "unknown command" "orvo-settings: unknown command 'list'; see orvo-settings --help" list "$key" SharedPath
expect_line "set without value" "orvo-settings: set takes KEY NAME VALUE; see orvo-settings --help" set "$key" SharedPath
expect_line "delete-key with a name" "orvo-settings: delete-key takes KEY; see orvo-settings --help" delete-key "$key" x
"$tool" --help > "$work/out" 2>&1 && grep -q "usage: orvo-settings get KEY NAME" "$work/out" || fail "--help"
grep -q "orvo-settings --help" "$work/out" || fail "--help does not list itself"

# A store that cannot be written (its folder lies below a file) is said so, with the system's reason.
touch "$work/plain-file"
ORVO_SETTINGS_ROOT="$work/plain-file/settings" expect "unwritable store" 1 "" \
  "cannot write '.*Global': the settings store $work/plain-file/settings cannot be written: Not a directory" \
  set "$key" Other "x"

# A damaged store file is named with its line, by every command, and is never rewritten.
mkdir "$work/damaged"
printf '[SOFTWARE\\HARVELL\\OBRIX\\Global]\n"SharedPath"=sz:"/opt/orvo"\nno value here\n' > "$work/damaged/local_machine.reg"
cp "$work/damaged/local_machine.reg" "$work/damaged.before"
damaged="the settings store $work/damaged/local_machine.reg cannot be read: line 3"
ORVO_SETTINGS_ROOT="$work/damaged" expect "get from a damaged store" 1 "" "$damaged" get "$key" SharedPath
ORVO_SETTINGS_ROOT="$work/damaged" expect "get what is absent from a damaged store" 1 "" "$damaged" get "$key" Absent
ORVO_SETTINGS_ROOT="$work/damaged" expect "set in a damaged store" 1 "" \
  "cannot write '.*Global': the settings store $work/damaged/local_machine.reg cannot be written: it cannot be read, and is kept as it is: line 3" \
  set "$key" SharedPath "/srv"
ORVO_SETTINGS_ROOT="$work/damaged" expect "delete in a damaged store" 1 "" "line 3" delete "$key" SharedPath
ORVO_SETTINGS_ROOT="$work/damaged" expect "delete-key in a damaged store" 1 "" "line 3" delete-key "$key"
cmp -s "$work/damaged/local_machine.reg" "$work/damaged.before" || fail "the damaged store was rewritten"

# A relative ORVO_SETTINGS_ROOT names no store: it is ignored, and said so.
mkdir -p "$work/elsewhere/home/.local/share/orvo/settings"
(cd "$work/elsewhere" && HOME="$work/elsewhere/home" XDG_DATA_HOME= ORVO_SETTINGS_ROOT=settings \
  "$tool" set "$key" SharedPath "/relative" 2> "$work/err") || fail "relative root: set failed"
grep -q "ORVO_SETTINGS_ROOT=settings is not a full path: ignored" "$work/err" || fail "relative root: not said"
[ ! -e "$work/elsewhere/settings" ] || fail "relative root: a store was made below the current folder"
grep -q '"SharedPath"=sz:"/relative"' "$work/elsewhere/home/.local/share/orvo/settings/local_machine.reg" ||
  fail "relative root: the user's store was not the one written"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "orvo-settings: all cases passed"
