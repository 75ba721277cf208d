#!/bin/bash
# `cmake --install` into a fresh prefix gives a working tree: every file in its place, nothing
# that names the build or source tree, the component registered from the installed files, and
# the installed orvo-diag and orvo-panel doing on the installed sample exactly what the built
# ones do on the source tree's sample. Unregistering takes away what registering added.
set -u
cmake="$1" build="$2" source="$3" shared="$4" with_panel="$5" sanitized="${6:-0}"
. "$source/tests/tools/cli_test_setup.sh"
register="$source/packaging/register-component.sh"
built_module="$(cd "$build/bin" && pwd -P)/OrvoDiagnosticOCX.so"
global='HKLM\SOFTWARE\HARVELL\OBRIX\Global'

# Debugging information names the source files; an installation is stripped, as the package
# ships it, and must name neither tree anywhere.
prefix="$work/prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAILED: cmake --install"
  exit 1
fi
installed="bin/orvo-diag bin/orvo-regsvr bin/orvo-settings lib/orvo/OrvoDiagnosticOCX.so
  lib/orvo/register-component share/orvo/samples/module-data.json share/doc/orvo/README.md
  share/doc/orvo/NEWS.md share/doc/orvo/LICENSE share/doc/orvo/copyright share/doc/orvo/changelog.Debian.gz"
for code in a b c d e j z; do installed="$installed lib/orvo/OCX/VELMIRA$code.dll"; done
for program in orvo-diag orvo-panel orvo-regsvr orvo-settings; do
  installed="$installed share/man/man1/$program.1.gz"
done
if [ "$with_panel" = 1 ]; then
  installed="$installed bin/orvo-panel share/applications/orvo-panel.desktop"
  for size in 16 32 48 64 128 256; do installed="$installed share/icons/hicolor/${size}x$size/apps/orvo-panel.png"; done
fi
for file in $installed; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for file in "$prefix"/bin/* "$prefix"/lib/orvo/*.so; do
  file -b "$file" | grep -q ", stripped" || fail "not stripped: ${file#"$prefix/"}"
done
gzip -dc "$prefix/share/doc/orvo/changelog.Debian.gz" | head -1 | grep -q "^orvo (1.0.0) " ||
  fail "the changelog does not begin with this version"
grep -q "^License: Apache-2.0$" "$prefix/share/doc/orvo/copyright" || fail "the copyright file names no Apache-2.0"
cmp -s "$prefix/share/doc/orvo/LICENSE" /usr/share/common-licenses/Apache-2.0 || fail "LICENSE is not the Apache-2.0 text"
# A sanitized build is never installed: its instrumentation names every source file in the code
# itself, where stripping cannot reach. Its installation is checked for everything else.
if [ "$sanitized" != 1 ]; then
  find "$prefix" -type f | while read -r file; do
    if { strings -a "$file"; strings -a -el "$file"; } | grep -q -F -e "$source" -e "$build"; then
      echo "${file#"$prefix/"}"
    fi
  done > "$work/tree-paths"
  [ -s "$work/tree-paths" ] && fail "these name the build or source tree:" $(cat "$work/tree-paths")
fi

# The icons are the sizes their folders say: width and height in a PNG's header.
if [ "$with_panel" = 1 ]; then
  for size in 16 32 48 64 128 256; do
    header="$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x$size/apps/orvo-panel.png" | tr -s ' ')"
    [ "$header" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
      fail "the ${size}x$size icon has the header$header"
  done
fi
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings="$(gzip -dc "$page" | groff -man -ww -z 2>&1)"
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The built programs on the source tree's sample, registered in a store of their own: what the
# installed ones must do alike.
reference="$work/reference"
mkdir -p "$reference"
ORVO_SETTINGS_ROOT="$work/build-settings" "$register" register --module "$build/bin/OrvoDiagnosticOCX.so" \
  --shared "$shared" --tools "$build/bin" || fail "registering the build tree"
# same_as_built NAME ARGUMENTS...: the installed and the built orvo-diag print the same, each on
# its own sample, which stands where an argument says @sample.
same_as_built() {
  local name="$1" argument; shift
  local built=() installed=()
  for argument in "$@"; do
    if [ "$argument" = @sample ]; then
      built+=("$source/samples/module-data.json") installed+=("$prefix/share/orvo/samples/module-data.json")
    else
      built+=("$argument") installed+=("$argument")
    fi
  done
  ORVO_SETTINGS_ROOT="$work/build-settings" "$build/bin/orvo-diag" "${built[@]}" > "$reference/$name" 2>&1 ||
    fail "$name: the built orvo-diag failed"
  "$prefix/bin/orvo-diag" "${installed[@]}" > "$work/$name" 2>&1 ||
    fail "$name: the installed orvo-diag failed: $(cat "$work/$name")"
  cmp -s "$reference/$name" "$work/$name" || { fail "$name differs"; diff "$reference/$name" "$work/$name" | head; }
}

# A store with a value of someone else's: registering and unregistering leave it alone.
"$prefix/bin/orvo-settings" set 'HKLM\SOFTWARE\Elsewhere' Kept "a value of its own" || fail "the other value"
"$prefix/lib/orvo/register-component" register || fail "register"
modules="$(cd "$prefix/lib/orvo" && pwd -P)"
[ "$("$prefix/bin/orvo-settings" get "$global" SharedPath)" = "$modules" ] || fail "SharedPath is not $modules"
clsid="$("$prefix/bin/orvo-settings" get 'HKCR\OrvoDiagnosticOCX.OrvoDiagnosticControl\CLSID' '')"
[ "$("$prefix/bin/orvo-settings" get "HKCR\\CLSID\\$clsid\\InprocServer32" '')" = "$modules/OrvoDiagnosticOCX.so" ] ||
  fail "the class is not registered for the installed module"
cat "$ORVO_SETTINGS_ROOT"/*.reg > "$work/registered-once"
"$prefix/lib/orvo/register-component" register || fail "register again"
cat "$ORVO_SETTINGS_ROOT"/*.reg | cmp -s - "$work/registered-once" || fail "registering twice changed the store"

# What list and show print comes from the language modules, so one the installed control cannot
# find shows as a difference.
same_as_built list list @sample
same_as_built list-german list @sample --language GERMAN --time-diff
same_as_built show-japanese show @sample 2 --language JAPANESE
same_as_built show-french-hex show @sample 3 --hex --language FRENCH

# The panel opens its bundled sample from its own share folder, as the built one does from the
# build tree's, and renders the same window without a message box.
if [ "$with_panel" = 1 ]; then
  for language in GERMAN CHINESE; do
    ORVO_SETTINGS_ROOT="$work/build-settings" XDG_CONFIG_HOME="$work/config" "$build/bin/orvo-panel" \
      --language "$language" --screenshot "$reference/$language.png" 2> "$reference/$language.err" ||
      fail "the built panel in $language: exit $?"
    XDG_CONFIG_HOME="$work/config" "$prefix/bin/orvo-panel" --language "$language" \
      --screenshot "$work/$language.png" 2> "$work/$language.err" || fail "the installed panel in $language: exit $?"
    cmp -s "$reference/$language.png" "$work/$language.png" || fail "the installed panel in $language looks different"
    cmp -s "$reference/$language.err" "$work/$language.err" ||
      fail "the installed panel in $language said: $(cat "$work/$language.err")"
  done
fi

# A class registered for another module file is not the installation's to take away.
other="$work/other-settings"
ORVO_SETTINGS_ROOT="$other" "$register" register --module "$build/bin/OrvoDiagnosticOCX.so" --shared "$shared" \
  --tools "$build/bin" || fail "registering the build tree"
ORVO_SETTINGS_ROOT="$other" "$prefix/lib/orvo/register-component" unregister 2> "$work/other.err" ||
  fail "unregistering from a store that names another module"
grep -q "left as it is" "$work/other.err" || fail "no word of the other module's registration"
[ "$(ORVO_SETTINGS_ROOT="$other" "$prefix/bin/orvo-settings" get "HKCR\\CLSID\\$clsid\\InprocServer32" '')" = \
  "$built_module" ] || fail "the other module's registration was taken away"

# Registering as the package does notes what it replaces, and unregistering puts it back: the
# class registered for another module file and another SharedPath.
replaced="$work/replaced-settings"
ORVO_SETTINGS_ROOT="$replaced" "$register" register --module "$build/bin/OrvoDiagnosticOCX.so" --shared "$shared" \
  --tools "$build/bin" || fail "registering the build tree"
ORVO_SETTINGS_ROOT="$replaced" "$prefix/bin/orvo-settings" set "$global" SharedPath /opt/elsewhere
for round in 1 2; do  # the second as an upgrade registers again
  ORVO_SETTINGS_ROOT="$replaced" "$prefix/lib/orvo/register-component" register --keep-previous ||
    fail "registering over another registration, round $round"
done
[ "$(ORVO_SETTINGS_ROOT="$replaced" "$prefix/bin/orvo-settings" get "HKCR\\CLSID\\$clsid\\InprocServer32" '')" = \
  "$modules/OrvoDiagnosticOCX.so" ] || fail "the installation did not register over the other module"
ORVO_SETTINGS_ROOT="$replaced" "$prefix/lib/orvo/register-component" unregister --keep-previous ||
  fail "unregistering what replaced another registration"
[ "$(ORVO_SETTINGS_ROOT="$replaced" "$prefix/bin/orvo-settings" get "HKCR\\CLSID\\$clsid\\InprocServer32" '')" = \
  "$built_module" ] || fail "the other module's registration was not put back"
[ "$(ORVO_SETTINGS_ROOT="$replaced" "$prefix/bin/orvo-settings" get "$global" SharedPath)" = /opt/elsewhere ] ||
  fail "the earlier SharedPath was not put back"
grep -q ReplacedRegistration "$replaced"/*.reg && fail "the note of what was replaced is left"

# A damaged store: unregistering does every step it can, says what it could not undo and why,
# and fails; the damaged file stays as it was.
damaged="$work/damaged-settings"
ORVO_SETTINGS_ROOT="$damaged" "$prefix/lib/orvo/register-component" register --keep-previous || fail "register"
printf 'no key here\n' >> "$damaged/local_machine.reg"
cp "$damaged/local_machine.reg" "$work/damaged-before"
ORVO_SETTINGS_ROOT="$damaged" "$prefix/lib/orvo/register-component" unregister --keep-previous 2> "$work/damaged.err" &&
  fail "unregistering from a damaged store claimed success"
grep -q "could not read SharedPath" "$work/damaged.err" || fail "no word of what was not undone: $(cat "$work/damaged.err")"
grep -q "local_machine.reg cannot be read: line " "$work/damaged.err" || fail "no reason given: $(cat "$work/damaged.err")"
cmp -s "$damaged/local_machine.reg" "$work/damaged-before" || fail "the damaged store was rewritten"
ORVO_SETTINGS_ROOT=relative "$prefix/lib/orvo/register-component" register 2> "$work/relative.err" &&
  fail "a relative store was taken"
grep -q "by its full path" "$work/relative.err" || fail "a relative store: $(cat "$work/relative.err")"

# Unregistering, twice: only the other value is left, in a file of its own; the store of
# nothing but the component is gone with its folder.
for round in 1 2; do
  "$prefix/lib/orvo/register-component" unregister || fail "unregister, round $round"
done
[ "$("$prefix/bin/orvo-settings" get 'HKLM\SOFTWARE\Elsewhere' Kept)" = "a value of its own" ] || fail "the other value is lost"
grep -l -e OrvoDiagnostic -e SharedPath -e HARVELL -e "$clsid" "$ORVO_SETTINGS_ROOT"/* && fail "keys of the component are left"
ls "$ORVO_SETTINGS_ROOT" | sort | tr '\n' ' ' | grep -qx "local_machine.reg local_machine.reg.lock " ||
  fail "the store holds more files than the other value's: $(ls "$ORVO_SETTINGS_ROOT")"
ORVO_SETTINGS_ROOT="$work/build-settings" "$register" unregister --module "$build/bin/OrvoDiagnosticOCX.so" \
  --shared "$shared" --tools "$build/bin" || fail "unregistering the build tree"
[ ! -e "$work/build-settings" ] || fail "the store of nothing but the component is left: $(ls -a "$work/build-settings")"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
