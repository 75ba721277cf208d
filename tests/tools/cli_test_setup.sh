# Sourced by the command-line tests: a work folder removed at exit, with a settings root of its
# own in it, and fail, which reports a failed case and counts it in $failures.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ORVO_SETTINGS_ROOT="$work/settings"
mkdir -p "$ORVO_SETTINGS_ROOT"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
