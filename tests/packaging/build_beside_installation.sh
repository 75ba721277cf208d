#!/bin/bash
# A build registered in its own prefix's store, as scripts/run-panel.sh registers one, serves the
# build's programs from any shell with nothing set, and never changes what an installation
# elsewhere runs: the installation keeps its own registration, and keeps working when the build
# is moved away.
set -u
cmake="$1" build="$2" source="$3"
. "$source/tests/tools/cli_test_setup.sh"
register="$source/packaging/register-component.sh"
global='HKLM\SOFTWARE\HARVELL\OBRIX\Global'
sample="$source/samples/module-data.json"

# The installation's store is the user's own here, which the system's store would be for a
# package: a store the installed programs find with nothing set.
export HOME="$work/home"
unset XDG_DATA_HOME
user_store="$HOME/.local/share/orvo/settings"
installed="$work/installed"
clone="$work/clone"
for prefix in "$installed" "$clone"; do
  "$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
done
ORVO_SETTINGS_ROOT="$user_store" "$installed/lib/orvo/register-component" register || fail "registering the installation"
ORVO_SETTINGS_ROOT="$clone/var/lib/orvo/settings" "$register" register --module "$clone/lib/orvo/OrvoDiagnosticOCX.so" \
  --shared "$clone/lib/orvo" --tools "$clone/bin" || fail "registering the build"
unset ORVO_SETTINGS_ROOT

[ "$("$clone/bin/orvo-settings" get "$global" SharedPath)" = "$clone/lib/orvo" ] ||
  fail "the build's programs do not find the build's registration"
[ "$("$installed/bin/orvo-settings" get "$global" SharedPath)" = "$installed/lib/orvo" ] ||
  fail "the installation's programs find the build's registration"
"$clone/bin/orvo-diag" list "$sample" --language GERMAN > "$work/clone.list" || fail "the build's orvo-diag"
"$installed/bin/orvo-diag" list "$sample" --language GERMAN > "$work/installed.list" || fail "the installed orvo-diag"
cmp -s "$work/clone.list" "$work/installed.list" || fail "the two lists differ"

# Moving the build away leaves the installation as it was.
mv "$clone" "$work/moved"
"$installed/bin/orvo-diag" list "$sample" --language GERMAN > "$work/after-move.list" 2> "$work/after-move.err" ||
  fail "the installation fails once the build is moved: $(cat "$work/after-move.err")"
cmp -s "$work/installed.list" "$work/after-move.list" || fail "the installation lists otherwise once the build is moved"
[ ! -s "$work/after-move.err" ] || fail "the installation said: $(cat "$work/after-move.err")"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
