# Sourced by the command-line tests: a work folder removed at exit, with a settings root of its
# own in it; fail, which reports a failed case and counts it in $failures; expect_output and expect_error.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ORVO_SETTINGS_ROOT="$work/settings"
mkdir -p "$ORVO_SETTINGS_ROOT"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# register_component BIN SHARED: registers the built component and points the language modules'
# shared path at SHARED, in the settings root above.
register_component() {
  "$1/orvo-regsvr" "$1/OrvoDiagnosticOCX.so" > /dev/null || fail "registration"
  "$1/orvo-settings" set 'HKLM\SOFTWARE\HARVELL\OBRIX\Global' SharedPath "$2" || fail "SharedPath"
}

# expect_output NAME EXPECTED_FILE COMMAND...: the command succeeds and prints exactly the file.
expect_output() {
  local name="$1" file="$2"; shift 2
  if ! "$@" > "$work/out" 2> "$work/err"; then fail "$name: exit $? ($(cat "$work/err"))"; return; fi
  cmp -s "$work/out" "$file" || { fail "$name: output differs"; diff "$file" "$work/out" | head -20; }
}

# expect_error NAME STATUS MESSAGE COMMAND...: the command ends with STATUS, prints nothing on
# standard output and exactly the one line MESSAGE on standard error.
expect_error() {
  local name="$1" status="$2" message="$3"; shift 3
  "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit $got, expected $status"
  [ "$(cat "$work/err")" = "$message" ] || fail "$name: standard error is '$(cat "$work/err")', expected '$message'"
  [ ! -s "$work/out" ] || fail "$name: printed $(head -c 200 "$work/out")"
}
